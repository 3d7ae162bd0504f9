#pragma once

#include <vector>

#include "game/paint/draw_cover_manager.h"

// Copying the paint in: a pixel's result does not depend on how often it is written, so the
// rectangles of a step are merged row by row and each row's run is copied once.
class DrawCopyManager : public DrawCoverManager {
protected:
    DrawCopyManager() = default;
    ~DrawCopyManager() = default;

    void onCopyPass();

private:
    // The bands of the step in the order their bottom rows rise; kept between steps so a step
    // allocates nothing.
    std::vector<const DrawRect*> bands_;
    // Whether the step is the disc at the finger and then the bands of a path, as strokes are
    // built: only then can each row be worked out from the bands at its two ends.
    bool isStrokeShaped();
    void copyRun(int32_t y, int32_t x0, int32_t x1);
};
