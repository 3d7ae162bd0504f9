/*
 * Blends the paint into the working picture, run by run, as walkInOrder yields the step's
 * rectangles. Runs are first gathered in runs_ for the vector form; where that cannot be used, a
 * byte loop walks the step again. Either way changed_ ends true only if a run was visited.
 */
#include "game/paint/draw_clear_manager.h"

namespace {

// 40 % of the paint over 60 % of what is there, as whole numbers: a colour laid over itself
// stays exactly that colour.
constexpr uint32_t kKeep = 6, kTake = 4;

}  // namespace

void DrawClearManager::onClearPass() {
    changed_ = false;
    if (!isPaintable()) return;
    engine::Image* init = getInitImage();
    engine::Image* paint = getDrawImage();
    if (paint_runs::vectorBits()) {
        static const paint_runs::Divisor tenths = paint_runs::divisorFor(kKeep + kTake);
        const ptrdiff_t stride = ptrdiff_t(init->stride());
        const int32_t height = init->height();
        const uint16_t pair = paint_runs::weightPair(kKeep, kTake);
        // Rows are stored top first: in a picture 100 high, y = 99 starts at byte 0.
        auto at = [&](int32_t y, int32_t x) { return (height - 1 - y) * stride + x * ptrdiff_t(4); };
        runs_.begin(strokeShaped_ && bandsDisjoint_);
        walkInOrder(
            [&](int32_t y, int32_t x0, int32_t x1, int32_t, int32_t, bool band) {
                runs_.add(band, at(y, x0), y, x0, x1, pair, nullptr);
                changed_ = true;
            },
            [&](int32_t y, int32_t x0, int32_t x1, int32_t) {
                runs_.addBandColumns(at(y, x0), y, x0, x1, pair);
                changed_ = true;
            });
        if (runs_.blend(init->data(), paint->data(), tenths)) return;
        // Nothing was blended, only gathered, so the flag starts over for the walk below.
        changed_ = false;
    }
    auto blend = [&](int32_t y, int32_t x0, int32_t x1) {
        uint8_t* w = row(init, y) + size_t(x0) * 4;
        const uint8_t* p = row(paint, y) + size_t(x0) * 4;
        const size_t n = size_t(x1 - x0 + 1) * 4;
        // The division truncates: 100 under 201 gives (600 + 804) / 10 = 140, and 77 under 77
        // stays 77.
        for (size_t i = 0; i < n; ++i) w[i] = uint8_t((kKeep * w[i] + kTake * p[i]) / (kKeep + kTake));
        changed_ = true;
    };
    walkInOrder([&](int32_t y, int32_t x0, int32_t x1, int32_t, int32_t, bool) { blend(y, x0, x1); },
                [&](int32_t y, int32_t x0, int32_t x1, int32_t) { blend(y, x0, x1); });
}
