#include "game/paint/draw_copy_manager.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int32_t kNoLo = INT32_MAX;
constexpr int32_t kNoHi = INT32_MIN;

}  // namespace

void DrawCopyManager::onCopyPass() {
    changed_ = false;
    if (!isPaintable()) return;
    engine::Image* init = getInitImage();
    engine::Image* paint = getDrawImage();
    const auto height = size_t(init->height());
    if (rowLo_.size() != height) {
        rowLo_.assign(height, kNoLo);
        rowHi_.assign(height, kNoHi);
    }
    auto copy = [&](int32_t y, int32_t x0, int32_t x1) {
        std::memcpy(row(init, y) + size_t(x0) * 4, row(paint, y) + size_t(x0) * 4, size_t(x1 - x0 + 1) * 4);
        changed_ = true;
    };

    // The bands of a path follow each other a pixel at a time and are wider than that step, so
    // in every row the bands that reach it cover one run of columns.
    int32_t top = -1, bottom = int32_t(height);
    for (const DrawRect& rect : rects_) {
        int32_t y0, y1, x0, x1;
        if (rect.disc || !rowRange(rect, y0, y1) || !rowSpan(rect, y0, x0, x1)) continue;
        bottom = std::min(bottom, y0);
        top = std::max(top, y1);
        for (int32_t y = y0; y <= y1; ++y) {
            rowLo_[y] = std::min(rowLo_[y], x0);
            rowHi_[y] = std::max(rowHi_[y], x1);
        }
    }
    // A disc row that touches the bands' run joins it; one apart from it is copied on its own.
    for (const DrawRect& rect : rects_) {
        int32_t y0, y1, x0, x1;
        if (!rect.disc || !rowRange(rect, y0, y1)) continue;
        for (int32_t y = y0; y <= y1; ++y) {
            if (!rowSpan(rect, y, x0, x1)) continue;
            if (rowLo_[y] != kNoLo && x0 <= rowHi_[y] + 1 && x1 + 1 >= rowLo_[y]) {
                rowLo_[y] = std::min(rowLo_[y], x0);
                rowHi_[y] = std::max(rowHi_[y], x1);
            } else {
                copy(y, x0, x1);
            }
        }
    }
    for (int32_t y = bottom; y <= top; ++y) {
        if (rowLo_[y] == kNoLo) continue;
        copy(y, rowLo_[y], rowHi_[y]);
        rowLo_[y] = kNoLo;
        rowHi_[y] = kNoHi;
    }
}
