#pragma once
// The local day of the month (1-31), the one calendar fact the game reads (its daily reward).
// Scripts and tests pin it, so a run does not depend on the date it happens to run on.

namespace engine {

// 0 when the day cannot be known (no calendar, or the clock could not be read).
int localDayOfMonth();
// 1-31 pins the day; anything else returns to the system clock.
void setLocalDayOverride(int day);
void clearLocalDayOverride();
// No calendar at all: localDayOfMonth() answers 0 until a day is pinned or the clock comes back.
// Headless runs start so, and then depend on no date.
void setLocalDayUnknown();

}  // namespace engine
