/*
 * Answers the day of the month from one shared setting, which either pins a day, defers to the
 * system clock or says that there is none.
 */
#include "engine/core/clock_day.h"

#include <ctime>

namespace engine {

namespace {
// Neither value is a day of the month, so one int can hold the mode or the pinned day.
constexpr int kSystemClock = 0, kUnknown = -1;
int pinnedDay = kSystemClock;
}  // namespace

int localDayOfMonth() {
    if (pinnedDay == kUnknown) return 0;
    if (pinnedDay != kSystemClock) return pinnedDay;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return 0;
    return local.tm_mday;
}

void setLocalDayOverride(int day) { pinnedDay = (day >= 1 && day <= 31) ? day : kSystemClock; }

void clearLocalDayOverride() { pinnedDay = kSystemClock; }

void setLocalDayUnknown() { pinnedDay = kUnknown; }

}  // namespace engine
