#pragma once

// How a pixel of the paint picture goes into the working picture. Every tool paints with
// DRAW_COPY; the other two modes are kept for softer brushes.
enum DRAWTYPE : int {
    DRAW_COPY = 0,   // replace
    DRAW_COVER = 1,  // soft brush: the paint is strongest at the brush centre
    DRAW_CLEAR = 2,  // 40 % of the paint over 60 % of what is there
};
