#pragma once
// The preview of the photo, with keep-in-gallery, send and close.

#include "game/views/ui_view.h"

class PrintScreenView : public UIView {
public:
    static PrintScreenView* create() { return BaseView::make<PrintScreenView>(); }
    void onRun() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    friend class BaseView;
    PrintScreenView() = default;
    void registerListener(engine::TouchListener* listener) override;
};
