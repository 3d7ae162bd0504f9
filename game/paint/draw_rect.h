#pragma once

#include <cstdint>

// One rectangle of pixels of a brush step, in the face sprite's node space (the picture's pixel
// grid, y up). Bounds are inclusive.
struct DrawRect {
    int32_t minX = 0;
    int32_t maxX = 0;
    int32_t minY = 0;
    int32_t maxY = 0;
    int32_t centreX = 0;
    int32_t centreY = 0;
    bool disc = false;  // only the pixels strictly inside the brush circle around the centre
};
