/*
 * The policy opens only for a touch that begins and ends on the same button; the private
 * constructor leaves creation to create() and the befriended make.
 */
#pragma once
// The home screen's small privacy-policy button.

#include "game/views/base_view.h"

class YinSiZhengCeShuPingView : public BaseView {
public:
    static YinSiZhengCeShuPingView* create() { return make<YinSiZhengCeShuPingView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    YinSiZhengCeShuPingView() = default;
    engine::Node* buttons() const;
};
