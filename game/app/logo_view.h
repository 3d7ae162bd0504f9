#pragma once
// The logo screen: the curtain's own picture, which the curtain then covers while home is built.

#include "game/views/base_view.h"

class LogoView : public BaseView {
public:
    static LogoView* create() { return make<LogoView>(); }
    void onRun() override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    LogoView() = default;
};
