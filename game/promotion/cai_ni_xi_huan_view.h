#pragma once
// "You may like": popular apps at the end of a level. The screen beneath stands still while the
// panel is open and goes on where it stopped when it closes.

#include "game/promotion/app_draw_pool.h"
#include "game/promotion/app_icon_queue.h"
#include "game/views/base_view.h"

class CaiNiXiHuanView : public BaseView {
public:
    static CaiNiXiHuanView* create() { return BaseView::make<CaiNiXiHuanView>(); }

    void onRun() override;
    void getHttp();
    void addIcon();
    void addAutoIcon();
    int32_t getSuiJiShu() { return pool_.getSuiJiShu(); }
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // It holds the screen below still and takes every touch: it covers the window until it has
    // slid out.
    bool getIsCoverPoint(engine::Vec2) const override { return true; }

    static void game_pause(engine::Node* node);
    static void game_resume(engine::Node* node);

protected:
    friend class BaseView;
    CaiNiXiHuanView() = default;

private:
    void fill();
    // Its more button, which would open a wall as empty, waits with the apps.
    void showCheerUnlessApps();
    engine::Node* slots() const;
    AppDrawPool pool_;
    AppIconQueue queue_;
    // The frozen screen; a tap on the bar during the close may switch screens and remove it.
    engine::WeakRef<engine::Node> pausedScreen_;
};
