#pragma once
// The exit panel of the back key: a few of the publisher's apps, a close button and the exit
// button that quits the app through the host. Its listener comes before every other one.

#include "game/promotion/app_draw_pool.h"
#include "game/promotion/app_icon_queue.h"
#include "game/views/ui_view.h"

class TuiChuView : public UIView {
public:
    static constexpr const char* kName = "tuichu_view";
    static TuiChuView* create() { return BaseView::make<TuiChuView>(); }

    void onRun() override;
    void getHttp();
    void addIcon();
    void addAutoIcon();
    int32_t getSuiJiShu() { return pool_.getSuiJiShu(); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    const AppDrawPool& pool() const { return pool_; }

protected:
    friend class BaseView;
    TuiChuView() = default;
    void registerListener(engine::TouchListener* listener) override;

private:
    void fill();
    AppDrawPool pool_;
    AppIconQueue queue_;
};
