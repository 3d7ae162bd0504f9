#pragma once
// The loading curtain over a screen switch: it covers the old screen while it is emptied and the
// new one is built, then dissolves in tiles.

#include "game/views/base_view.h"

class LoadingView : public BaseView {
public:
    static constexpr float kDissolveSeconds = 1.5f;

    static LoadingView* create() { return make<LoadingView>(); }
    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onClear();

protected:
    void registerListener(engine::TouchListener* listener) override;
    bool wantsTick() const override { return false; }

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    LoadingView() = default;
    bool built_ = false;
};
