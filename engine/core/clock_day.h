#pragma once
// The local day of the month (1-31), the one calendar fact the game reads (its daily reward).
// Scripts and tests pin it, so a run does not depend on the date it happens to run on.

namespace engine {

int localDayOfMonth();
// 1-31 pins the day; anything else returns to the system clock.
void setLocalDayOverride(int day);
void clearLocalDayOverride();

}  // namespace engine
