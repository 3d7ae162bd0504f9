#pragma once
// The kinds of makeup, as data: the list each kind shows, the tools that open it, its icons and
// their lock name, where its chosen number lives, the face layer it paints and the layer's bare
// picture. The makeup list, its tools and the locks all walk this one table.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/state/data_manager.h"

enum MAKEUP_LIST : int {
    MAKEUP_NONE = 1,  // no list at all (and every value outside 2 to 8)
    MAKEUP_YANJING = 2,
    MAKEUP_MEIMAO = 3,
    MAKEUP_YANYING = 4,
    MAKEUP_YANXIAN = 5,
    MAKEUP_SAIHONG = 6,
    MAKEUP_KOUHONG = 7,
    MAKEUP_JIEMAO = 8,
};

struct MakeUpKind {
    MAKEUP_LIST kind;
    // The tools whose tap or pull shows this kind's list: the brush first, then its bottle or
    // palette when it has one.
    std::string_view tools[2];
    std::string_view iconPrefix;  // the item icons: prefix, number, ".png"
    std::string_view iconName;    // the icons' name, which is also their lock's name
    int32_t (DataManager::*get)() const;
    void (DataManager::*set)(int32_t);
    std::string_view layer;        // the sprite child of "face" it paints; empty for the lenses
    std::string_view barePicture;  // what that layer shows before any painting
    std::string_view tipPrefix;    // the tool's tip in the chosen colour: prefix, number, ".png"
};

// Every list but kind 1 holds this many items, numbered from 1, after the clear icon (number 0).
inline constexpr int32_t kMakeUpItems = 12;
inline constexpr int32_t kMakeUpClearNumber = 0;
inline constexpr std::string_view kMakeUpClearPicture = "clear.png";
// What a cleared kind goes back to.
inline constexpr int32_t kMakeUpClearedChoice = 1;

inline constexpr MakeUpKind kMakeUpKinds[] = {
    {MAKEUP_YANJING, {"yanjing", {}}, "4/ui/tongkong_ui", "icon_makeup_yanjing", &DataManager::getDressYanJing,
     &DataManager::setDressYanJing, {}, {}, {}},
    {MAKEUP_MEIMAO, {"meimao", {}}, "4/ui/meibi_ui", "icon_makeup_meimao", &DataManager::getMeiMao,
     &DataManager::setMeiMao, "meimao", "4/st/meimao1.png", "4/shiyong/meibise"},
    {MAKEUP_YANYING, {"yanying", "yanyingping"}, "4/ui/yanying_ui", "icon_makeup_yanying", &DataManager::getYanYing,
     &DataManager::setYanYing, "yanying", "4/st/yanying0.png", "4/shiyong/yanyingse"},
    {MAKEUP_YANXIAN, {"yanxian", "yanxianping"}, "4/ui/yanxian_ui", "icon_makeup_yanxian", &DataManager::getYanXian,
     &DataManager::setYanXian, "yanxian", "4/st/yanxian1.png", "4/shiyong/yanxianse"},
    {MAKEUP_SAIHONG, {"saihong", "saihongping"}, "4/ui/saihong_ui", "icon_makeup_saihong", &DataManager::getSaiHong,
     &DataManager::setSaiHong, "saihong", "4/st/saihong0.png", "4/shiyong/saihongse"},
    {MAKEUP_KOUHONG, {"kouhong", {}}, "4/ui/kouhong_ui", "icon_makeup_kouhong", &DataManager::getKouHong,
     &DataManager::setKouHong, "kouhong", "4/st/kouhong1.png", "4/shiyong/kouhongse"},
    {MAKEUP_JIEMAO, {"jiemao", "jiemaoping"}, "4/ui/jiemao_ui", "icon_makeup_jiemao", &DataManager::getJieMao,
     &DataManager::setJieMao, "jiemao", "4/st/jiemao0.png", "4/shiyong/jiemaose"},
};

// The row of a kind; none for kind 1 and every value outside the table.
inline const MakeUpKind* makeUpKind(int kind) {
    for (const MakeUpKind& row : kMakeUpKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

// The kind whose list a tool opens; none for a tool that opens no list.
inline const MakeUpKind* makeUpKindOfTool(std::string_view tool) {
    if (tool.empty()) return nullptr;
    for (const MakeUpKind& row : kMakeUpKinds)
        if (row.tools[0] == tool || row.tools[1] == tool) return &row;
    return nullptr;
}

// prefix, the number in decimal, ".png": how every numbered picture of makeup is named.
inline std::string makeUpPicture(std::string_view prefix, int32_t n) {
    return std::string(prefix) + std::to_string(n) + ".png";
}

inline int32_t makeUpChoice(const MakeUpKind& row) { return (DataManager::getInstance()->*row.get)(); }
inline void setMakeUpChoice(const MakeUpKind& row, int32_t n) { (DataManager::getInstance()->*row.set)(n); }
