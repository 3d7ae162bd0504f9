#pragma once

#include "game/views/base_view.h"

// A modal pop-up panel: its listener is served before every screen's, so the panel on top takes
// the touches of the screens below.
class UIView : public BaseView {
public:
    // Modal: it covers the window until it is gone, closing or not.
    bool getIsCoverPoint(engine::Vec2) const override { return true; }

protected:
    UIView() = default;
    void registerListener(engine::TouchListener* listener) override;
    bool wantsTick() const override { return false; }
};
