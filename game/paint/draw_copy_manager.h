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
    // The disc's runs for the current radius on pictures of this width, as offsets from the centre.
    void tablePattern(int32_t width);

    // The runs of one step, kept between steps so that a step allocates nothing.
    std::vector<paint_runs::Run> runs_;
    // The disc's run of each row dy (|dy| < radius), entry radius - 1 + dy, from its centre pixel.
    std::vector<paint_runs::Run> pattern_;
    // rowsHalfAtLeast_[h]: the largest |dy| whose disc row reaches h columns either side (-1: none).
    std::vector<int32_t> rowsHalfAtLeast_;
    int32_t patternRadius_ = 0, patternWidth_ = 0;
};
