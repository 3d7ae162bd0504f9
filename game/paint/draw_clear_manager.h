#pragma once

#include "game/paint/draw_image_manager.h"

// The 40 % blend: each rectangle of the step lays the paint over the working picture again, so
// overlapping rectangles deepen the colour where they meet.
class DrawClearManager : public DrawImageManager {
protected:
    DrawClearManager() = default;
    ~DrawClearManager() = default;

    void onClearPass();
};
