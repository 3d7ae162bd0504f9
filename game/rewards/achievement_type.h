#pragma once

#include <cstdint>
#include <string_view>

// One rung of the medal ladder.
struct ACHIEVEMENT_TYPE {
    int32_t achievementId;
    int32_t needNum;            // points on top of the previous rung
    std::string_view iconName;  // the reward item that stays locked below this rung
    int32_t iconNum;
};

// The last rung can never be completed, so the rung being worked on always exists.
inline constexpr ACHIEVEMENT_TYPE kAchievementLadder[] = {
    {1, 40, "icon_dressup_qiang", 5},   {2, 50, "icon_dressup_qiang", 6},
    {3, 60, "icon_dressup_ditan", 5},   {4, 70, "icon_dressup_ditan", 6},
    {5, 80, "icon_dressup_dimian", 5},  {6, 90, "icon_dressup_dimian", 6},
    {7, 100, "icon_dressup_yizi", 4},   {8, 110, "icon_dressup_yizi", 5},
    {9, 120, "icon_dressup_yizi", 6},   {10, 130, "icon_dressup_chuang", 4},
    {11, 140, "icon_dressup_chuang", 5}, {12, 180, "icon_dressup_chuang", 6},
    {13, 1000000000, "end", 0},
};
