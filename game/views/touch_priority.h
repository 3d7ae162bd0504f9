#pragma once
// Every fixed touch priority of the game, in the order a touch meets them: lowest first, each one
// served before the next and before every view that listens at its drawing order (the screens,
// the bar, icons). A listener at one of these belongs to its view: it pauses, resumes and goes
// with it.

enum TOUCH_PRIORITY : int {
    // The exit panel of the back key answers whatever else is on screen, the curtain included.
    TOUCH_PRIORITY_EXIT_PANEL = -10,
    // The curtain of a screen switch: nothing below it may be touched until it is gone.
    TOUCH_PRIORITY_CURTAIN = -6,
    // The screenshot panel, over the pop-ups it may have been opened above.
    TOUCH_PRIORITY_SCREENSHOT = -5,
    // Pop-up panels on the pop-up layer.
    TOUCH_PRIORITY_PANEL = -4,
    // The effect layer's guard: while a copy is being dragged, a second finger reaches nothing.
    TOUCH_PRIORITY_DRAG_GUARD = -3,
    // Sliding item lists, which tell a slide from a tap before the screen under them sees either.
    TOUCH_PRIORITY_LIST = -1,
};
