#pragma once
// The achievement panel: progress towards the next medal, the twelve medals (covered until
// reached) and the reward of the selected one. Opened from the bar and by a tap on an item that
// a medal still locks.

#include <cstdint>

#include "game/views/ui_view.h"

class AchievementView : public UIView {
public:
    static AchievementView* create() { return BaseView::make<AchievementView>(); }
    void onRun() override;
    void changeNum();
    void changeIcon();
    void onClickAchievement(int32_t level);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    friend class BaseView;
    AchievementView() = default;
};
