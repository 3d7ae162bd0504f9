#pragma once
// The support panel: how to reach the publisher (its layout carries the contact details).

#include "game/views/ui_view.h"

class KeFuView : public UIView {
public:
    static KeFuView* create() { return BaseView::make<KeFuView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    friend class BaseView;
    KeFuView() = default;
};
