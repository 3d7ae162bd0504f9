#pragma once
// One of the five trophies: whether it is won and where the player put it in the trophy room.

#include <cstdint>

struct TROPHY_TYPE {
    int32_t trophyId = 0;  // 1 to 5, the tag of the trophy's nodes in the layouts
    int32_t trophyX = 0;   // (0, 0): not placed yet
    int32_t trophyY = 0;
    bool opened = false;
};
