#pragma once
// One row per screen of the game: everything the switch, the button bar and the host are told
// about it. Nothing else in the game looks at a scene number to decide what a screen is; adding a
// screen is its class and its row (docs/screens.md).

#include <string_view>

#include "game/app/current_scene.h"

class BaseView;

struct SceneRow {
    CURRENTSCENE scene;
    // Builds the screen's view; none leaves the screen empty (a step still to be written).
    BaseView* (*create)();
    bool bar;           // the button bar shows on this screen
    bool mapButton;     // the bar's map button shows
    bool nextAtStart;   // the next button shows from the start; else the step shows it when done
    std::string_view music;
    bool banner;        // the host shows its banner on arrival
    bool interstitial;  // and, after the banner, an interstitial
    // Leaving this screen lets a newly won trophy be announced first (and the switch wait).
    bool trophyGate;
    // A switch to this screen is the announcement's own answer and never waits for it.
    bool trophyRoom;
};

// The row of a scene; none for a number that names no screen (0 before the first switch, 3).
const SceneRow* sceneRow(int scene);

inline constexpr std::string_view kDefaultMusic = "sound/bg.mp3";
