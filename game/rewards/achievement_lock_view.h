#pragma once
// The medal lock mark on a list icon whose reward level is still ahead.

#include "game/views/base_view.h"

class AchievementLockView : public BaseView {
public:
    static constexpr const char* kName = "achievement_lock";
    static AchievementLockView* create() { return BaseView::make<AchievementLockView>(); }
    void onRun() override;

protected:
    friend class BaseView;
    AchievementLockView() = default;
    bool wantsTick() const override { return false; }
};
