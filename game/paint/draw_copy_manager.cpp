#include "game/paint/draw_copy_manager.h"

#include <algorithm>
#include <cstring>

void DrawCopyManager::onCopyPass() {
    changed_ = false;
    if (!isPaintable()) return;
    engine::Image* init = getInitImage();
    engine::Image* paint = getDrawImage();
    auto copyRun = [init, paint, this](int32_t y, int32_t x0, int32_t x1) {
        std::memcpy(row(init, y) + size_t(x0) * 4, row(paint, y) + size_t(x0) * 4, size_t(x1 - x0 + 1) * 4);
        changed_ = true;
    };
    if (!isStrokeShaped()) {
        // Any other set of rectangles: every row of each is copied, overlaps again.
        for (const DrawRect& rect : rects_) {
            int32_t y0, y1, x0, x1;
            if (!rowRange(rect, y0, y1)) continue;
            for (int32_t y = y0; y <= y1; ++y)
                if (rowSpan(rect, y, x0, x1)) copyRun(y, x0, x1);
        }
        return;
    }
    const DrawRect& disc = rects_.front();
    const int32_t width = init->width(), height = init->height();
    const int32_t radius = getRadius();
    // Equal bands whose rows rise and whose columns slide one way only: the bands that reach a
    // row follow each other, and the run they cover there goes from one end's columns to the
    // other's. The bands move a pixel at a time and are wider than that, so the run has no gap.
    const size_t bandCount = bandCorners_.size();
    const int32_t bandRows = bands_.empty() ? 0 : bands_.front()->maxY - bands_.front()->minY;
    const int32_t bandCols = bands_.empty() ? 0 : bands_.front()->maxX - bands_.front()->minX;
    int32_t y0 = height, y1 = -1;
    // Rows of the disc with pixels in the picture: strictly inside the circle, so |dy| < radius.
    int32_t discY0, discY1;
    if (rowRange(disc, discY0, discY1)) {
        discY0 = int32_t(std::max(int64_t(discY0), int64_t(disc.centreY) - radius + 1));
        discY1 = int32_t(std::min(int64_t(discY1), int64_t(disc.centreY) + radius - 1));
        y0 = discY0, y1 = discY1;
    } else {
        discY0 = 0, discY1 = -1;
    }
    if (bandCount) {
        y0 = std::min(y0, std::max(bandCorners_.front().minY, int32_t(0)));
        y1 = std::max(y1, std::min(bandCorners_.back().minY + bandRows, height - 1));
    }
    const int64_t discLeft = std::max(int64_t(disc.minX), int64_t(0)), discRight = std::min(int64_t(disc.maxX), int64_t(width) - 1);
    const ptrdiff_t stride = ptrdiff_t(init->stride());
    // Rows are stored top first: picture row y starts (height - 1 - y) rows down.
    uint8_t* const workBottom = init->data() + (height - 1) * stride;
    const uint8_t* const paintBottom = paint->data() + (height - 1) * stride;
    const BandCorner* corners = bandCorners_.data();
    bool copied = false;
    auto copyRow = [&](int32_t y, int32_t x0, int32_t x1) {
        const ptrdiff_t at = x0 * ptrdiff_t(4) - y * stride;
        std::memcpy(workBottom + at, paintBottom + at, size_t(x1 - x0 + 1) * 4);
        copied = true;
    };
    size_t low = 0, high = 0;  // the bands reaching row y are low .. high - 1
    for (int32_t y = y0; y <= y1; ++y) {
        while (low < bandCount && corners[low].minY + bandRows < y) ++low;
        while (high < bandCount && corners[high].minY <= y) ++high;
        int32_t lo = 0, hi = -1;
        if (low < high) {
            const int32_t a = corners[low].minX, b = corners[high - 1].minX;
            lo = std::max(std::min(a, b), int32_t(0));
            hi = std::min(std::max(a, b) + bandCols, width - 1);
        }
        if (y >= discY0 && y <= discY1) {
            const int64_t half = discHalfWidth(y - disc.centreY);
            const auto x0 = int32_t(std::max(discLeft, int64_t(disc.centreX) - half));
            const auto x1 = int32_t(std::min(discRight, int64_t(disc.centreX) + half));
            // A disc row that touches the bands' run joins it; one apart from it goes alone.
            if (x0 > x1) {
            } else if (lo > hi) {
                lo = x0, hi = x1;
            } else if (x0 <= hi + 1 && x1 + 1 >= lo) {
                lo = std::min(lo, x0), hi = std::max(hi, x1);
            } else {
                copyRow(y, x0, x1);
            }
        }
        if (lo <= hi) copyRow(y, lo, hi);
    }
    changed_ = changed_ || copied;
}
