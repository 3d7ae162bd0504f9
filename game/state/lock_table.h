#pragma once
// The locked kinds of list, in the order the lock list is built: for each locked number, the nine
// dress-up kinds, then for each locked number the seven makeup kinds.

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::array<int32_t, 3> kLockedNumbers = {3, 4, 5};

inline constexpr std::array<std::string_view, 9> kLockedDressUpKinds = {
    "icon_dressup_girl_toufa",    "icon_dressup_girl_toushi",    "icon_dressup_girl_erhuan",
    "icon_dressup_girl_xianglian", "icon_dressup_girl_xiezi",    "icon_dressup_girl_lianyiqun",
    "icon_dressup_girl_shangyi",  "icon_dressup_girl_shouchi",   "icon_dressup_girl_xiayi",
};

inline constexpr std::array<std::string_view, 7> kLockedMakeUpKinds = {
    "icon_makeup_yanjing", "icon_makeup_meimao", "icon_makeup_yanying", "icon_makeup_yanxian",
    "icon_makeup_jiemao",  "icon_makeup_saihong", "icon_makeup_kouhong",
};
