/*
 * Tracks which of the seven days are open and decides, from the day of the month, whether another
 * one opens. An accepted call moves dailyTime_ first and then opens a single day, which saves.
 */
#include "game/rewards/daily_manager.h"

#include "engine/core/clock_day.h"
#include "game/state/local_manager.h"
#include "game/state/relaunch.h"

DailyManager* DailyManager::getInstance() {
    static DailyManager* instance = resetOnRelaunch(new DailyManager());
    return instance;
}

void DailyManager::reset() {
    dailyTime_ = 0;
    onInitDaily();
}

void DailyManager::onInitDaily() {
    days_.clear();
    for (int32_t d = 1; d <= kDayCount; ++d) days_.push_back({d, false});
}

void DailyManager::onOpenDaily(int32_t day) {
    for (DAILY_TYPE& d : days_) {
        if (d.dayNum != day) continue;
        // An open day returns early, so repeating the call causes no second save.
        if (d.dayOpened) return;
        d.dayOpened = true;
        LocalManager::getInstance()->onWriteLocal_Daily();
        return;
    }
}

bool DailyManager::onOpenDailyView(int32_t today) {
    // Without a day of the month there is no telling a new day: nothing is granted or used up.
    if (today < 1 || today > 31) return false;
    if (dailyTime_ == today) return false;
    // With days 1 to 3 open, the next new date opens day 4, however many dates were skipped; after
    // day 7 the list starts over.
    if (dailyTime_ != 0) {
        for (const DAILY_TYPE& d : days_) {
            if (d.dayOpened) continue;
            setDailyTime(today);
            onOpenDaily(d.dayNum);
            return true;
        }
        onInitDaily();
    }
    setDailyTime(today);
    onOpenDaily(1);
    return true;
}

bool DailyManager::onOpenDailyView() { return onOpenDailyView(engine::localDayOfMonth()); }
