#pragma once

#include "game/views/base_view.h"

// A modal pop-up panel: its listener is served before every screen's, so the panel on top takes
// the touches of the screens below.
class UIView : public BaseView {
protected:
    UIView() = default;
    void registerListener(engine::TouchListener* listener) override;
    bool wantsTick() const override { return false; }
};
