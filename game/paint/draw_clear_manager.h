#pragma once

#include <vector>

#include "game/paint/draw_image_manager.h"
#include "game/paint/blend_runs.h"

// The 40 % blend: each rectangle of the step lays the paint over the working picture again, so
// overlapping rectangles deepen the colour where they meet.
class DrawClearManager : public DrawImageManager {
protected:
    DrawClearManager() = default;
    ~DrawClearManager() = default;

    void onClearPass();

private:
    BlendRuns runs_;
};
