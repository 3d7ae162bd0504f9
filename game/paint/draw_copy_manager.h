#pragma once

#include <vector>

#include "game/paint/draw_cover_manager.h"
#include "game/paint/pixel_runs.h"

// Copying the paint in: a pixel's result does not depend on how often it is written, so the
// rectangles of a step are merged row by row and each row's run is copied once.
class DrawCopyManager : public DrawCoverManager {
protected:
    DrawCopyManager() = default;
    ~DrawCopyManager() = default;

    void onCopyPass();

private:
    // The runs of one step, kept between steps so that a step allocates nothing.
    std::vector<paint_runs::Run> runs_;
};
