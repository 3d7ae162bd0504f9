#include "game/paint/draw_clear_manager.h"

void DrawClearManager::onClearPass() {
    changed_ = false;
    if (!isPaintable()) return;
    engine::Image* init = getInitImage();
    engine::Image* paint = getDrawImage();
    walkInOrder([&](int32_t y, int32_t x0, int32_t x1, int32_t, int32_t) {
        uint8_t* w = row(init, y) + size_t(x0) * 4;
        const uint8_t* p = row(paint, y) + size_t(x0) * 4;
        const size_t n = size_t(x1 - x0 + 1) * 4;
        // Whole numbers, so a colour laid over itself stays exactly that colour.
        for (size_t i = 0; i < n; ++i) w[i] = uint8_t((6u * w[i] + 4u * p[i]) / 10u);
        changed_ = true;
    });
}
