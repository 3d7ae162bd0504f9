/*
 * Declares a view made through create(); BaseView is a friend because the constructor that its
 * make needs is protected.
 */
#pragma once
// The home screen's rate-the-app button.

#include "game/views/base_view.h"

class RateUsView : public BaseView {
public:
    static RateUsView* create() { return BaseView::make<RateUsView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    friend class BaseView;
    RateUsView() = default;
};
