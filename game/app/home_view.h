#pragma once
// The title screen: the title drops in and wiggles, start leads to the map. Once its curtain has
// opened, today's reward panel comes up over it the first time a day.

#include "game/views/base_view.h"

class HomeView : public BaseView {
public:
    static HomeView* create() { return make<HomeView>(); }
    void onRun() override;
    void onEnter() override;
    void addAnimate();
    void onStart();
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    HomeView() = default;
    void addCornerPanels();
    void onOpenDailyWhenShown();
};
