#include "game/paint/draw_copy_manager.h"

#include <algorithm>
#include <cstring>
#include <vector>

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
    const int64_t radius = getRadius();
    // Equal bands whose rows rise and whose columns slide one way only, each touching the one
    // before: the bands that reach a row follow each other, and the run they cover there goes from
    // one end's columns to the other's.
    const size_t bandCount = bandCorners_.size();
    const BandCorner* const corners = bandCorners_.data();
    const int32_t bandCols = bandCols_;
    int32_t y0 = height, y1 = -1;
    // Rows of the disc with pixels in the picture: strictly inside the circle, so |dy| < radius.
    int32_t discY0, discY1;
    if (rowRange(disc, discY0, discY1)) {
        discY0 = int32_t(std::max(int64_t(discY0), disc.centreY - radius + 1));
        discY1 = int32_t(std::min(int64_t(discY1), disc.centreY + radius - 1));
        y0 = discY0, y1 = discY1;
    } else {
        discY0 = 0, discY1 = -1;
    }
    // Rows every band reaches share one run of the bands; the few rows at either end, which only
    // some bands reach, look theirs up.
    int64_t allY0 = 1, allY1 = 0;
    int32_t allLo = 0, allHi = -1;
    if (bandCount) {
        y0 = std::min(y0, std::max(corners[0].minY, int32_t(0)));
        y1 = std::max(y1, int32_t(std::min(int64_t(corners[bandCount - 1].minY) + bandRows_, int64_t(height) - 1)));
        allY0 = corners[bandCount - 1].minY, allY1 = int64_t(corners[0].minY) + bandRows_;
        const int32_t a = corners[0].minX, b = corners[bandCount - 1].minX;
        allLo = std::max(std::min(a, b), int32_t(0));
        allHi = std::min(std::max(a, b) + bandCols, width - 1);
    }
    const int64_t discLeft = std::max(int64_t(disc.minX), int64_t(0)), discRight = std::min(int64_t(disc.maxX), int64_t(width) - 1);
    const int64_t centreX = disc.centreX, centreY = disc.centreY;
    const ptrdiff_t stride = ptrdiff_t(init->stride());
    const size_t most = size_t(std::max(y1 - y0 + 1, int32_t(0))) * 2;
    if (runs_.size() < most) runs_.resize(most);
    paint_runs::Run* run = runs_.data();
    auto emit = [&run, stride, height](int32_t y, int32_t lo, int32_t hi) {
        // Rows are stored top first: picture row y starts (height - 1 - y) rows down.
        *run++ = {(height - 1 - y) * stride + lo * ptrdiff_t(4), uint32_t(hi - lo + 1)};
    };
    // A disc row that touches the bands' run joins it; one apart from it goes alone.
    auto join = [&emit](int32_t y, int32_t lo, int32_t hi, int32_t x0, int32_t x1) {
        if (x0 > x1) {
        } else if (lo > hi) {
            lo = x0, hi = x1;
        } else if (x0 <= hi + 1 && x1 + 1 >= lo) {
            lo = std::min(lo, x0), hi = std::max(hi, x1);
        } else {
            emit(y, x0, x1);
        }
        if (lo <= hi) emit(y, lo, hi);
    };
    auto anyRow = [&](int32_t y) {
        int32_t lo = allLo, hi = allHi;
        if (y < allY0 || y > allY1) {
            size_t low, high;
            bandsReaching(y, low, high);
            lo = 0, hi = -1;
            if (low < high) {
                const int32_t a = corners[low].minX, b = corners[high - 1].minX;
                lo = std::max(std::min(a, b), int32_t(0));
                hi = std::min(std::max(a, b) + bandCols, width - 1);
            }
        }
        int32_t x0 = 0, x1 = -1;
        if (y >= discY0 && y <= discY1) {
            const int64_t half = discHalfWidth(int32_t(y - centreY));
            x0 = int32_t(std::max(discLeft, centreX - half));
            x1 = int32_t(std::min(discRight, centreX + half));
        }
        join(y, lo, hi, x0, x1);
    };
    // Most rows of a step hold both the disc, wholly inside the picture's columns, and every
    // band: those take the short way, the rest the general one.
    int64_t fastY0 = std::max<int64_t>(discY0, allY0), fastY1 = std::min<int64_t>(discY1, allY1);
    if (centreX - radius < 0 || centreX + radius > width - 1 || !bandCount || allLo > allHi ||
        size_t(radius) > discHalfWidths().size())
        fastY0 = int64_t(y1) + 1, fastY1 = y1;
    int32_t y = y0;
    for (; y <= y1 && y < fastY0; ++y) anyRow(y);
    // Of those, the rows whose disc run holds the bands' whole run are the disc's own runs: the
    // radius's pattern of them, placed at the centre, with nothing to work out.
    int64_t patternY0 = fastY1 + 1, patternY1 = fastY1;
    if (y <= fastY1) {
        tablePattern(init->width());
        const int64_t need = std::max(centreX - allLo, allHi - centreX);
        if (need < radius) {
            const int64_t reach = rowsHalfAtLeast_[size_t(need)];
            patternY0 = std::max<int64_t>(fastY0, centreY - reach), patternY1 = std::min<int64_t>(fastY1, centreY + reach);
        }
        const int32_t* halves = discHalfWidths().data();
        const auto cx = int32_t(centreX);
        for (; y <= fastY1; ++y) {
            if (y == patternY0) y = int32_t(std::max<int64_t>(patternY1, patternY0 - 1)) + 1;
            if (y > fastY1) break;
            const int32_t dy = int32_t(y - centreY), half = halves[dy < 0 ? -dy : dy];
            join(y, allLo, allHi, cx - half, cx + half);
        }
    }
    for (; y <= y1; ++y) anyRow(y);
    const size_t count = size_t(run - runs_.data());
    uint8_t* const work = init->data();
    const uint8_t* const from = paint->data();
    paint_runs::copy(work, from, runs_.data(), count);
    if (patternY0 <= patternY1) {
        // The pattern's offsets are from the centre pixel; its row for dy is entry radius - 1 + dy.
        const ptrdiff_t centre = (height - 1 - centreY) * stride + centreX * 4;
        paint_runs::copy(work + centre, from + centre, pattern_.data() + (radius - 1 + patternY0 - centreY),
                         size_t(patternY1 - patternY0 + 1));
    }
    changed_ = changed_ || count || patternY0 <= patternY1;
}

void DrawCopyManager::tablePattern(int32_t width) {
    const int32_t radius = getRadius();
    if (patternRadius_ == radius && patternWidth_ == width) return;
    const std::vector<int32_t>& halves = discHalfWidths();
    const ptrdiff_t stride = ptrdiff_t(width) * 4;
    pattern_.resize(size_t(2 * radius - 1));
    for (int32_t dy = 1 - radius; dy < radius; ++dy) {
        const int32_t half = halves[size_t(dy < 0 ? -dy : dy)];
        // Row dy is dy rows above the centre: rows are stored top first.
        pattern_[size_t(radius - 1 + dy)] = {-dy * stride - half * ptrdiff_t(4), uint32_t(2 * half + 1)};
    }
    // The disc's half widths shrink away from the centre row: those of at least h reach this far.
    rowsHalfAtLeast_.assign(size_t(radius), -1);
    for (int32_t d = 0; d < radius; ++d)
        for (int32_t h = 0; h <= halves[size_t(d)] && h < radius; ++h) rowsHalfAtLeast_[size_t(h)] = d;
    patternRadius_ = radius, patternWidth_ = width;
}
