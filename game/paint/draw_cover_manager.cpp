#include "game/paint/draw_cover_manager.h"

#include <algorithm>

void DrawCoverManager::onCoverPass() {
    changed_ = false;
    if (!isPaintable()) return;
    engine::Image* init = getInitImage();
    engine::Image* paint = getDrawImage();
    const int64_t r = getRadius();
    const bool tabled = r <= kTabledRadius;
    if (tabled && distancesRadius_ != r) {
        distances_.resize(size_t((r + 1) * (r + 1)));
        for (int64_t dy = 0; dy <= r; ++dy)
            for (int64_t dx = 0; dx <= r; ++dx)
                distances_[size_t(dy * (r + 1) + dx)] = uint16_t(std::min(floorSqrt(dx * dx + dy * dy), r));
        distancesRadius_ = int32_t(r);
        tablePairs();
    }
    if (tabled && divisor_.vectorised && paint_runs::vectorBits() && coverRuns()) return;
    // Dividing by the radius as a multiplication: exact for every numerator up to 255 r while
    // 255 r r stays below 2^40, far past any brush a picture can hold.
    const bool reciprocal = r <= 65535;
    const uint64_t inverse = ((uint64_t(1) << 40) + uint64_t(r) - 1) / uint64_t(r);
    auto divide = [&](uint64_t n) { return reciprocal ? (n * inverse) >> 40 : n / uint64_t(r); };
    auto blend = [&](int32_t y, int32_t x0, int32_t x1, int32_t centreX, int32_t centreY, bool) {
        uint8_t* w = row(init, y);
        const uint8_t* p = row(paint, y);
        const int64_t dy = int64_t(y) - centreY, ady = dy < 0 ? -dy : dy;
        const uint16_t* distanceRow = tabled && ady <= r ? distances_.data() + size_t(ady * (r + 1)) : nullptr;
        for (int32_t x = x0; x <= x1; ++x) {
            const int64_t dx = int64_t(x) - centreX, adx = dx < 0 ? -dx : dx;
            // The paint's share is (r - d) / r; kept as a ratio of whole numbers so that a
            // colour laid over itself stays exactly that colour.
            const int64_t d = !tabled ? std::min(floorSqrt(dx * dx + dy * dy), r)
                              : distanceRow && adx <= r ? distanceRow[adx]
                                                         : r;
            if (d >= r) continue;  // at the rim and past it the working pixel stays
            const uint64_t keep = uint64_t(d), take = uint64_t(r - d);
            for (size_t c = size_t(x) * 4; c < size_t(x) * 4 + 4; ++c) w[c] = uint8_t(divide(keep * w[c] + take * p[c]));
        }
        changed_ = true;
    };
    walkInOrder(blend, [&](int32_t y, int32_t x0, int32_t x1, int32_t centreY) {
        for (int32_t x = x0; x <= x1; ++x) blend(y, x, x, x, centreY, true);
    });
}

void DrawCoverManager::tablePairs() {
    const int64_t r = distancesRadius_;
    divisor_ = paint_runs::divisorFor(uint32_t(r));
    if (!divisor_.vectorised) return;
    // pairs_[|dy| * (2r + 1) + r + dx]: a disc row's weights side by side, so that a run of the
    // row reads its pixels' weights in one go.
    const int64_t side = 2 * r + 1;
    pairs_.resize(size_t(r * side));
    for (int64_t dy = 0; dy < r; ++dy)
        for (int64_t dx = -r; dx <= r; ++dx) {
            const uint32_t d = distances_[size_t(dy * (r + 1) + (dx < 0 ? -dx : dx))];
            pairs_[size_t(dy * side + r + dx)] = paint_runs::weightPair(d, uint32_t(r) - d);
        }
}

bool DrawCoverManager::coverRuns() {
    engine::Image* init = getInitImage();
    const int64_t r = getRadius(), side = 2 * r + 1;
    const ptrdiff_t stride = ptrdiff_t(init->stride());
    const int32_t height = init->height();
    auto at = [&](int32_t y, int32_t x) { return (height - 1 - y) * stride + x * ptrdiff_t(4); };
    runs_.begin(strokeShaped_ && bandsDisjoint_);
    walkInOrder(
        [&](int32_t y, int32_t x0, int32_t x1, int32_t centreX, int32_t centreY, bool band) {
            changed_ = true;
            const int64_t dy = int64_t(y) - centreY, ady = dy < 0 ? -dy : dy;
            // Pixels a radius or more from the centre keep their colour.
            const auto lo = int32_t(std::max<int64_t>(x0, centreX - r + 1));
            const auto hi = int32_t(std::min<int64_t>(x1, centreX + r - 1));
            if (ady >= r || lo > hi) return;
            runs_.add(band, at(y, lo), y, lo, hi, 0, pairs_.data() + ady * side + r + (lo - centreX));
        },
        [&](int32_t y, int32_t x0, int32_t x1, int32_t centreY) {
            changed_ = true;
            // Each pixel is on its own band's centre column: its distance is the rows between.
            const int64_t dy = int64_t(y) - centreY, d = dy < 0 ? -dy : dy;
            if (d >= r) return;
            runs_.addBandColumns(at(y, x0), y, x0, x1, paint_runs::weightPair(uint32_t(d), uint32_t(r - d)));
        });
    if (runs_.blend(init->data(), getDrawImage()->data(), divisor_)) return true;
    changed_ = false;
    return false;
}
