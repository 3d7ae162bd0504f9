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
        runs_.clear();
        bandRuns_.clear();
        // A band's run blended right after the disc's on the same pixels would wait for the
        // disc's stores; where the bands cannot meet, the disc goes first whole and the bands after.
        std::vector<paint_runs::BlendRun>& bandRuns = strokeShaped_ && bandsDisjoint_ ? bandRuns_ : runs_;
        // Better still, a band's columns inside the disc's run of the row are blended with it.
        const bool joinBands = strokeShaped_ && bandsDisjoint_ && paint_runs::blendsAgain();
        const uint16_t pair = paint_runs::weightPair(kKeep, kTake);
        int32_t discY = -1, discX0 = 0, discX1 = -1;
        auto run = [&](std::vector<paint_runs::BlendRun>& to, int32_t y, int32_t x0, int32_t x1) {
            paint_runs::addRun(to, (height - 1 - y) * stride + x0 * ptrdiff_t(4), uint32_t(x1 - x0 + 1), pair, nullptr);
            changed_ = true;
        };
        walkInOrder(
            [&](int32_t y, int32_t x0, int32_t x1, int32_t, int32_t, bool band) {
                run(band ? bandRuns : runs_, y, x0, x1);
                if (!band) discY = y, discX0 = x0, discX1 = x1;
            },
            [&](int32_t y, int32_t x0, int32_t x1, int32_t) {
                if (joinBands && discY == y && x0 >= discX0 && x1 <= discX1 && runs_.back().agains < 2) {
                    runs_.back().again[runs_.back().agains++] = {uint16_t(x0 - discX0), uint16_t(x1 - discX0 + 1), pair};
                    changed_ = true;
                    return;
                }
                run(bandRuns, y, x0, x1);
            });
        uint8_t* const work = init->data();
        if (paint_runs::blend(work, paint->data(), runs_.data(), runs_.size(), tenths)) {
            paint_runs::blend(work, paint->data(), bandRuns_.data(), bandRuns_.size(), tenths);
            return;
        }
        changed_ = false;
    }
    auto blend = [&](int32_t y, int32_t x0, int32_t x1) {
        uint8_t* w = row(init, y) + size_t(x0) * 4;
        const uint8_t* p = row(paint, y) + size_t(x0) * 4;
        const size_t n = size_t(x1 - x0 + 1) * 4;
        for (size_t i = 0; i < n; ++i) w[i] = uint8_t((kKeep * w[i] + kTake * p[i]) / (kKeep + kTake));
        changed_ = true;
    };
    walkInOrder([&](int32_t y, int32_t x0, int32_t x1, int32_t, int32_t, bool) { blend(y, x0, x1); },
                [&](int32_t y, int32_t x0, int32_t x1, int32_t) { blend(y, x0, x1); });
}
