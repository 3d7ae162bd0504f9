#pragma once
// The kinds of dress-up items, as data: the tool button that opens each kind's list, its icons and
// their lock name, where its chosen number lives, the piece it rebuilds on the girl and what its
// clear icon puts back. The dress-up list, its tool bar and the locks all walk this one table.

#include <cstdint>
#include <string_view>

#include "game/state/data_manager.h"

enum DRESSUP_LIST : int {
    DRESSUP_TOUFA = 1,      // hair
    DRESSUP_LIANYIQUN = 2,  // dress
    DRESSUP_XIEZI = 3,      // shoes
    DRESSUP_TOUSHI = 4,     // hair ornament
    DRESSUP_ERHUAN = 5,     // earrings
    DRESSUP_XIANGLIAN = 6,  // necklace
    DRESSUP_SHOUCHI = 7,    // microphone
    DRESSUP_SHANGYI = 8,    // top
    DRESSUP_XIAYI = 9,      // bottom
};

struct DressUpKind {
    DRESSUP_LIST kind;
    // The tool button of the kind on the tool bar; the same word is the key of the piece it
    // rebuilds on the girl.
    std::string_view tool;
    std::string_view iconPrefix;  // the item icons: prefix, number, ".png"
    std::string_view iconName;    // the icons' name, which is also their lock's name
    int32_t (DataManager::*get)() const;
    void (DataManager::*set)(int32_t);
    // What the clear icon stores: item 1 for what she always wears (hair, dress, shoes, top,
    // bottom), nothing for the accessories.
    int32_t clearValue;
};

// Every kind holds this many items, numbered from 1, after the clear icon (number 0).
inline constexpr int32_t kDressUpItems = 10;
inline constexpr int32_t kDressUpClearNumber = 0;
inline constexpr std::string_view kDressUpClearPicture = "clear.png";

inline constexpr DressUpKind kDressUpKinds[] = {
    {DRESSUP_TOUFA, "toufa", "5/ui/toufa_ui", "icon_dressup_girl_toufa", &DataManager::getDressTouFa,
     &DataManager::setDressTouFa, 1},
    {DRESSUP_LIANYIQUN, "lianyiqun", "5/ui/lianyi_ui", "icon_dressup_girl_lianyiqun", &DataManager::getDressLianYiQun,
     &DataManager::setDressLianYiQun, 1},
    {DRESSUP_XIEZI, "xiezi", "5/ui/xie_ui", "icon_dressup_girl_xiezi", &DataManager::getDressXieZi,
     &DataManager::setDressXieZi, 1},
    {DRESSUP_TOUSHI, "toushi", "5/ui/toushi_ui", "icon_dressup_girl_toushi", &DataManager::getDressTouShi,
     &DataManager::setDressTouShi, 0},
    {DRESSUP_ERHUAN, "erhuan", "5/ui/erhuan_ui", "icon_dressup_girl_erhuan", &DataManager::getDressErHuan,
     &DataManager::setDressErHuan, 0},
    {DRESSUP_XIANGLIAN, "xianglian", "5/ui/xianglian_ui", "icon_dressup_girl_xianglian",
     &DataManager::getDressXiangLian, &DataManager::setDressXiangLian, 0},
    {DRESSUP_SHOUCHI, "shouchi", "5/ui/maikefeng_ui", "icon_dressup_girl_shouchi", &DataManager::getDressShouChi,
     &DataManager::setDressShouChi, 0},
    {DRESSUP_SHANGYI, "shangyi", "5/ui/shangyi_ui", "icon_dressup_girl_shangyi", &DataManager::getDressShangYi,
     &DataManager::setDressShangYi, 1},
    {DRESSUP_XIAYI, "xiayi", "5/ui/xiayi_ui", "icon_dressup_girl_xiayi", &DataManager::getDressXiaYi,
     &DataManager::setDressXiaYi, 1},
};

// The row of a kind; none for a value outside 1 to 9.
inline const DressUpKind* dressUpKind(int kind) {
    for (const DressUpKind& row : kDressUpKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}
