#pragma once
// What each screen asks of the host on entry and which music it plays.

#include <string_view>

#include "game/app/current_scene.h"

struct SceneEntry {
    int scene;
    bool banner;
    bool interstitial;
    std::string_view music;
};

inline constexpr SceneEntry kSceneTable[] = {
    {SCENE_LOGO, false, false, "sound/bg.mp3"},     {SCENE_HOME, false, false, "sound/bg.mp3"},
    {3, false, false, "sound/bg.mp3"},              {SCENE_MAP, true, false, "sound/bg.mp3"},
    {SCENE_FACE_CARE, true, true, "sound/bg.mp3"},  {SCENE_TRAINING, true, false, "sound/bg.mp3"},
    {SCENE_PRACTICE, true, true, "sound/bg1.mp3"},  {SCENE_MAKEUP, true, false, "sound/bg.mp3"},
    {SCENE_DRESSUP, true, false, "sound/bg.mp3"},   {SCENE_SHOW, true, false, "sound/bg.mp3"},
    {SCENE_TROPHY, true, false, "sound/bg.mp3"},
};

inline constexpr std::string_view kDefaultMusic = "sound/bg.mp3";

inline const SceneEntry* sceneEntry(int scene) {
    for (const SceneEntry& e : kSceneTable)
        if (e.scene == scene) return &e;
    return nullptr;
}
