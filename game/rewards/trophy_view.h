#pragma once
// The trophy room: won trophies stand where the player dragged them; the others show their
// silhouettes.

#include "game/views/base_view.h"

class TrophyView : public BaseView {
public:
    static TrophyView* create() { return BaseView::make<TrophyView>(); }
    void onRun() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void showOpenTrophy();

protected:
    friend class BaseView;
    TrophyView() = default;

private:
    void placeTrophies();
    engine::Vec2 lastPoint_;
};
