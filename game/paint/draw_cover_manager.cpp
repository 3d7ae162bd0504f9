#include "game/paint/draw_cover_manager.h"

#include <algorithm>

void DrawCoverManager::onCoverPass() {
    changed_ = false;
    if (!isPaintable()) return;
    engine::Image* init = getInitImage();
    engine::Image* paint = getDrawImage();
    const int64_t r = getRadius();
    for (const DrawRect& rect : rects_) {
        int32_t y0, y1, x0, x1;
        if (!rowRange(rect, y0, y1)) continue;
        for (int32_t y = y0; y <= y1; ++y) {
            if (!rowSpan(rect, y, x0, x1)) continue;
            uint8_t* w = row(init, y);
            const uint8_t* p = row(paint, y);
            const int64_t dy = int64_t(y) - rect.centreY;
            for (int32_t x = x0; x <= x1; ++x) {
                // The paint's share is (r - d) / r; kept as a ratio of whole numbers so that a
                // colour laid over itself stays exactly that colour.
                const int64_t dx = int64_t(x) - rect.centreX;
                const int64_t d = std::min(floorSqrt(dx * dx + dy * dy), r);
                for (size_t c = size_t(x) * 4; c < size_t(x) * 4 + 4; ++c)
                    w[c] = uint8_t((d * w[c] + (r - d) * p[c]) / r);
            }
            changed_ = true;
        }
    }
}
