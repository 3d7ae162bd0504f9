#pragma once
// The locked kinds of list, in the order the lock list is built: for each locked number, the nine
// dress-up kinds, then for each locked number the seven makeup kinds. The kinds are named by their
// enums; each lock's name is its kind's icon name in the kinds tables, so no name is written twice.

#include <array>
#include <cstdint>
#include <iterator>

#include "game/state/dressup_list.h"
#include "game/state/makeup_list.h"

inline constexpr std::array<int32_t, 3> kLockedNumbers = {3, 4, 5};

inline constexpr std::array<DRESSUP_LIST, 9> kLockedDressUpKinds = {
    DRESSUP_TOUFA,  DRESSUP_TOUSHI,    DRESSUP_ERHUAN,  DRESSUP_XIANGLIAN, DRESSUP_XIEZI,
    DRESSUP_LIANYIQUN, DRESSUP_SHANGYI, DRESSUP_SHOUCHI, DRESSUP_XIAYI,
};

inline constexpr std::array<MAKEUP_LIST, 7> kLockedMakeUpKinds = {
    MAKEUP_YANJING, MAKEUP_MEIMAO, MAKEUP_YANYING, MAKEUP_YANXIAN, MAKEUP_JIEMAO, MAKEUP_SAIHONG, MAKEUP_KOUHONG,
};

// Every kind of both tables is locked: a kind added to a table must find its place here.
static_assert(kLockedDressUpKinds.size() == std::size(kDressUpKinds));
static_assert(kLockedMakeUpKinds.size() == std::size(kMakeUpKinds));
