#pragma once
// The seven-day reward cycle. The daily panel joins this class with the reward screens.

#include <cstdint>
#include <vector>

struct DAILY_TYPE {
    int32_t dayNum = 0;
    bool dayOpened = false;
};

class DailyManager {
public:
    static constexpr int32_t kDayCount = 7;
    static DailyManager* getInstance();
    virtual ~DailyManager() = default;

    virtual int32_t getDailyTime() const { return dailyTime_; }
    virtual void setDailyTime(int32_t day) { dailyTime_ = day; }

    void onInitDaily();
    void onOpenDaily(int32_t day);
    // Whether today's reward is due; opens (and saves) the day it grants. dayOfMonth is the local
    // calendar day, 1..31 (any other answers false); the form without it reads the clock.
    bool onOpenDailyView(int32_t dayOfMonth);
    bool onOpenDailyView();
    std::vector<DAILY_TYPE>& days() { return days_; }
    void reset();

private:
    DailyManager() { reset(); }
    int32_t dailyTime_ = 0;
    std::vector<DAILY_TYPE> days_;
};
