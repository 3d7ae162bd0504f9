#pragma once
// The medal pop-up: a newly reached medal with light rays and a cheer, then the medal flies into
// the bar's achievement button and the pop-up closes itself.

#include <cstdint>

#include "game/views/ui_view.h"

class AchievementOpenView : public UIView {
public:
    static constexpr const char* kName = "achievement_open_view";
    static constexpr float kShowSeconds = 5.0f;
    static AchievementOpenView* create() { return BaseView::make<AchievementOpenView>(); }
    void onRun() override;
    void setAchievementOpen(int32_t level, int32_t startX, int32_t startY);
    void addGuang();
    // Shown, it takes every touch; while it waits hidden, none, so the screen below stays usable.
    bool onTouchBegan(const engine::Touch& touch) override { return visible(); }
    void onExit() override;

protected:
    friend class BaseView;
    AchievementOpenView() = default;

private:
    bool shown_ = false;
};
