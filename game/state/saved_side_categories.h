#pragma once
// The saved categories whose owners are the lock and trophy managers: the store side of them.
// Kept apart so that the owners' classes stay theirs and the key order stays here.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

using TrophyKey = std::function<std::string(int32_t id, std::string_view field)>;

void readRewardVideoStepNum(int32_t value);
int32_t writtenRewardVideoStepNum();
// For each trophy in list order: "_x", "_y", "_open".
void readTrophies(const TrophyKey& key);
void writeTrophies(const TrophyKey& key);
