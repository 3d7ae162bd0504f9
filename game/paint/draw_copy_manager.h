#pragma once

#include <vector>

#include "game/paint/draw_cover_manager.h"

// Copying the paint in: a pixel's result does not depend on how often it is written, so the
// rectangles of a step are merged row by row and each row is copied once.
class DrawCopyManager : public DrawCoverManager {
protected:
    DrawCopyManager() = default;
    ~DrawCopyManager() = default;

    void onCopyPass();

private:
    // Per picture row, the columns the step's bands cover; kEmpty when none. Kept between steps
    // so a step allocates nothing.
    std::vector<int32_t> rowLo_, rowHi_;
};
