#pragma once
// The home screen's support button; opens the support panel.

#include "game/views/base_view.h"

class KeFuBtnView : public BaseView {
public:
    static KeFuBtnView* create() { return BaseView::make<KeFuBtnView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    friend class BaseView;
    KeFuBtnView() = default;
};
