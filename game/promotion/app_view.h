#pragma once
// The wall of the publisher's apps: new apps at the top, popular apps below in rows of five,
// scrolled by dragging. The close bar stays in place while the wall scrolls.

#include "engine/ui/scroll_view.h"
#include "game/promotion/app_icon_queue.h"
#include "game/views/ui_view.h"

class AppView : public UIView {
public:
    static constexpr int kAppsPerRow = 5;
    static constexpr float kTapSlop = 20;  // a touch that moved more scrolls and opens nothing
    static AppView* create() { return BaseView::make<AppView>(); }

    void onRun() override;
    void onEnter() override;
    void onExit() override;
    void getHttp();
    void addXin();
    void addGengDuo();
    void addAutoIcon();
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // How far the wall is scrolled down from its top, and how far it can be.
    float getScrollOffset() const;
    float getMaxScroll() const;
    void setScrollOffset(float offset);

protected:
    friend class BaseView;
    AppView() = default;

private:
    engine::Node* xin() const;
    engine::Node* gengDuo() const;
    void fill();
    // The section titles, over nothing, wait with the apps.
    void showCheerUnlessApps();
    void openAppAt(engine::Vec2 point);

    engine::WeakRef<engine::Node> closeBar_;
    engine::WeakRef<engine::ScrollView> scrollView_;
    engine::Vec2 uiHome_;  // where the UI node's alignment put it, before the rows grew the content
    engine::Vec2 beganAt_, lastAt_;
    AppIconQueue queue_;
};
