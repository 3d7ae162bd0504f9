#pragma once

#include "game/paint/draw_clear_manager.h"

// The soft brush: the paint's share falls from all at a rectangle's centre to none at the
// brush radius.
class DrawCoverManager : public DrawClearManager {
protected:
    DrawCoverManager() = default;
    ~DrawCoverManager() = default;

    void onCoverPass();
};
