#pragma once
// The daily panel: the seven days of the cycle with their flags, today's day lit, and today's
// points (ten times its number) flown in from its flag.

#include <cstdint>

#include "game/views/ui_view.h"

class DailyView : public UIView {
public:
    static constexpr float kFlagDelay = 0.5f, kFlagSeconds = 0.3f, kPointsDelay = 0.3f;
    static constexpr int32_t kPointsPerDay = 10;
    static DailyView* create() { return BaseView::make<DailyView>(); }
    void onRun() override;
    void onInitFlag();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    friend class BaseView;
    DailyView() = default;

private:
    // Today's points, once: when the flag has come in, or at close if that comes first, so a
    // quick close never loses the points of a day that is already used up.
    void grantPoints();
    int32_t today_ = 0;
    bool granted_ = true;
    engine::WeakRef<engine::Node> todayFlag_;
};
