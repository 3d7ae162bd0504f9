#include "game/paint/draw_copy_manager.h"

#include <algorithm>
#include <cstring>

void DrawCopyManager::copyRun(int32_t y, int32_t x0, int32_t x1) {
    std::memcpy(row(getInitImage(), y) + size_t(x0) * 4, row(getDrawImage(), y) + size_t(x0) * 4,
                size_t(x1 - x0 + 1) * 4);
    changed_ = true;
}

bool DrawCopyManager::isStrokeShaped() {
    if (rects_.empty() || !rects_.front().disc) return false;
    bands_.clear();
    const DrawRect* first = rects_.size() > 1 ? &rects_[1] : nullptr;
    int rise = 0, slide = 0;  // the sign of the bands' moves up and along, once one is seen
    for (size_t i = 1; i < rects_.size(); ++i) {
        const DrawRect& band = rects_[i];
        if (band.disc || band.maxX - band.minX != first->maxX - first->minX ||
            band.maxY - band.minY != first->maxY - first->minY)
            return false;
        if (i > 1) {
            const DrawRect& before = rects_[i - 1];
            const int up = band.minY > before.minY ? 1 : band.minY < before.minY ? -1 : 0;
            const int along = band.minX > before.minX ? 1 : band.minX < before.minX ? -1 : 0;
            if ((up && rise && up != rise) || (along && slide && along != slide)) return false;
            rise = up ? up : rise;
            slide = along ? along : slide;
        }
        bands_.push_back(&band);
    }
    if (rise < 0) std::reverse(bands_.begin(), bands_.end());
    return true;
}

void DrawCopyManager::onCopyPass() {
    changed_ = false;
    if (!isPaintable()) return;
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
    const int32_t width = getInitImage()->width(), height = getInitImage()->height();
    // Equal bands whose rows rise and whose columns slide one way only: the bands that reach a
    // row follow each other, and the run they cover there goes from one end's columns to the
    // other's. The bands move a pixel at a time and are wider than that, so the run has no gap.
    const int32_t bandRows = bands_.empty() ? 0 : bands_.front()->maxY - bands_.front()->minY;
    const int32_t bandCols = bands_.empty() ? 0 : bands_.front()->maxX - bands_.front()->minX;
    int32_t discY0, discY1, bandY0 = 0, bandY1 = -1;
    const bool hasDisc = rowRange(disc, discY0, discY1);
    if (!bands_.empty()) {
        bandY0 = std::max(bands_.front()->minY, int32_t(0));
        bandY1 = std::min(bands_.back()->maxY, height - 1);
    }
    int32_t y0 = bandY0, y1 = bandY1;
    if (hasDisc) {
        y0 = bandY0 <= bandY1 ? std::min(y0, discY0) : discY0;
        y1 = bandY0 <= bandY1 ? std::max(y1, discY1) : discY1;
    }
    size_t low = 0, high = 0;  // the bands reaching row y are low .. high - 1
    for (int32_t y = y0; y <= y1; ++y) {
        while (low < bands_.size() && bands_[low]->minY + bandRows < y) ++low;
        while (high < bands_.size() && bands_[high]->minY <= y) ++high;
        int32_t lo = 0, hi = -1;
        if (low < high) {
            const DrawRect* a = bands_[low];
            const DrawRect* b = bands_[high - 1];
            lo = std::max(std::min(a->minX, b->minX), int32_t(0));
            hi = std::min(std::max(a->minX, b->minX) + bandCols, width - 1);
        }
        int32_t x0, x1;
        if (hasDisc && y >= discY0 && y <= discY1 && rowSpan(disc, y, x0, x1)) {
            // A disc row that touches the bands' run joins it; one apart from it goes alone.
            if (lo > hi) {
                lo = x0, hi = x1;
            } else if (x0 <= hi + 1 && x1 + 1 >= lo) {
                lo = std::min(lo, x0), hi = std::max(hi, x1);
            } else {
                copyRun(y, x0, x1);
            }
        }
        if (lo <= hi) copyRun(y, lo, hi);
    }
}
