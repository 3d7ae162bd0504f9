#include "engine/core/clock_day.h"

#include <ctime>

namespace engine {

namespace {
int pinnedDay = 0;  // 0: the system clock
}

int localDayOfMonth() {
    if (pinnedDay != 0) return pinnedDay;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return 1;
    return local.tm_mday;
}

void setLocalDayOverride(int day) { pinnedDay = (day >= 1 && day <= 31) ? day : 0; }

void clearLocalDayOverride() { pinnedDay = 0; }

}  // namespace engine
