#pragma once

#include <cstdint>
#include <vector>

#include "game/paint/draw_clear_manager.h"
#include "game/paint/blend_runs.h"
#include "game/paint/pixel_runs.h"

// The soft brush: the paint's share falls from all at a rectangle's centre to none at the
// brush radius.
class DrawCoverManager : public DrawClearManager {
protected:
    DrawCoverManager() = default;
    ~DrawCoverManager() = default;

    void onCoverPass();

private:
    // The weights of every pixel of the brush for the vector form, when the radius has one.
    void tablePairs();
    // The pass as runs blended by the vector form; false, having blended nothing, when there is
    // none to run.
    bool coverRuns();

    // Brushes up to this radius have every pixel's distance from the centre tabled.
    static constexpr int32_t kTabledRadius = 255;
    // distances_[|dy| * (radius + 1) + |dx|]: the truncated distance, at most the radius.
    std::vector<uint16_t> distances_;
    int32_t distancesRadius_ = 0;
    paint_runs::Divisor divisor_;       // division by the radius of distances_
    std::vector<uint16_t> pairs_;       // see tablePairs
    BlendRuns runs_;
};
