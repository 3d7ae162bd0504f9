/*
 * Offers scale factors for fitting a design size to the window, and one shared instance that
 * remembers the current scene and switches to another.
 */
#pragma once
// Fitting to the window (the artwork is drawn for 680 × 1024) and switching screens.

#include "engine/core/node.h"
#include "game/app/current_scene.h"

class ScreenManager {
public:
    static ScreenManager* getInstance();

    static float getScreenBigScale(float w, float h);
    static float getScreenSmallScale(float w, float h);
    static float getScreenFullScaleX(float w);
    static float getScreenFullScaleY(float h);
    static float getScreenBigScale680_1024() { return getScreenBigScale(680, 1024); }
    static float getScreenSmallScale680_1024() { return getScreenSmallScale(680, 1024); }
    static float getScreenFullScaleX680_1024() { return getScreenFullScaleX(680); }
    static float getScreenFullScaleY680_1024() { return getScreenFullScaleY(1024); }
    // The product of the node's own scale and those of all its ancestors.
    static float getScreenNodeScaleX(const engine::Node* node);
    static float getScreenNodeScaleY(const engine::Node* node);
    static bool getScreenNodeVisible(const engine::Node* node);

    // With a curtain the call returns before the new screen exists. The switch may also be held
    // back, so check getCurrentScene rather than assume it happened.
    void changeScene(int scene, bool curtain);
    // The building half of changeScene, which empties the old layers first.
    void loadingCallBack();
    int getCurrentScene() const { return currentScene_; }
    // Back to the state before the first switch; it touches no layer or view.
    void reset() { currentScene_ = SCENE_NONE; }

private:
    ScreenManager() = default;
    int currentScene_ = SCENE_NONE;
};
