// What the medals, the cards and the daily reward look up.

#include "game/app/asset_contract.h"

namespace {

// Each row names its file and, for layouts, the path of the node inside it. In a path, #{} is the
// node's tag, and numbered gives the first and last value: "daily/daily#{}/today" with 1 to 7
// covers the child "today" of each day that DailyView looks up by name and tag. In picture rows {}
// sits inside the file name, so level 3 is chengjiu/jiangzhang3.png, the same path medalPicture(3)
// builds. The views use their own string literals, so renaming a node or file means changing both
// places. The 7 likewise repeats DailyManager::kDayCount.
constexpr ContractRow kRewardsAssets[] = {
    // Achievement panel
    layoutNode("chengjiu/chengjiu.csb", "progress", NodeType::LoadingBar, "the bar filling towards the next medal"),
    layoutNode("chengjiu/chengjiu.csb", "num", NodeType::BitmapText, "the points towards the next medal, as 15/50"),
    layoutNode("chengjiu/chengjiu.csb", "start", NodeType::Sprite, "the medal last earned, left of the bar"),
    layoutNode("chengjiu/chengjiu.csb", "end", NodeType::Sprite, "the next medal, right of the bar"),
    layoutNode("chengjiu/chengjiu.csb", "close", NodeType::Any, "the button that closes the panel"),
    layoutNode("chengjiu/chengjiu.csb", "chengjiu/chengjiu#{}", NodeType::Any, "the twelve medals").numbered(1, 12),
    layoutNode("chengjiu/chengjiu.csb", "chengjiu_hui/chengjiu_hui#{}", NodeType::Any,
               "the grey covers over medals not reached yet").numbered(1, 12),
    layoutNode("chengjiu/chengjiu.csb", "reward/*#{}", NodeType::Any, "what each medal gives").numbered(1, 12),
    picture("chengjiu/jiangzhang{}.png", "the medal of each level, on the panel's bar").numbered(1, 12),
    particle("faguang.plist", "the glow round the chosen medal"),
    sound("doudou.mp3", "the pop of a tapped medal"),

    // Medal pop-up
    layoutNode("chengjiu/chengjiu_open.csb", "chengjiu#{}", NodeType::Any, "the medal the pop-up announces").numbered(1, 12),
    layoutNode("chengjiu/chengjiu_open.csb", "guang", NodeType::Any, "the light rays turning behind a new medal"),
    particle("gensui.plist", "the trail behind a medal flying to the bar"),
    sound("hecai.mp3", "the cheer of the medal pop-up"),

    // Lock mark and bar buttons
    picture("lock_achievement.png", "the mark on an item that a medal still locks"),
    picture("mainbtn_achievement.png", "the bar button that opens the achievement panel"),
    picture("mainbtn_collection.png", "the bar button that opens the card collection"),

    // Card collection
    layoutNode("collection.csb", "card#{}", NodeType::Sprite, "the twelve cards, face up or down").numbered(1, 12),
    layoutNode("collection.csb", "close", NodeType::Any, "the button that closes the collection"),
    picture("pai/pai{}.png", "the face of each card: the girl as a star in twelve scenes").numbered(1, 12),
    picture("pai/bie.png", "the back of a card not collected yet"),
    picture("hui.png", "the veil behind an enlarged card"),
    particle("pai/kapian.plist", "the twinkle on collected cards and on a card just won"),
    sound("lingling.mp3", "the bells of a card just won"),

    // Daily panel
    layoutNode("daily/daily.csb", "daily/daily#{}/day", NodeType::Any, "each day of the cycle").numbered(1, 7),
    layoutNode("daily/daily.csb", "daily/daily#{}/today", NodeType::Any, "the lit look of today's day").numbered(1, 7),
    layoutNode("daily/daily.csb", "daily/flag#{}", NodeType::Any, "the flag on each opened day").numbered(1, 7),
    layoutNode("daily/daily.csb", "daily/close", NodeType::Any, "the button that closes the daily panel"),
};

}  // namespace

// The span points straight at the constant array, which lives as long as the program, so callers
// may keep it without copying. Its length comes from the array type, so an added row is included
// without a count to update. The array itself is private to this source file.
std::span<const ContractRow> rewardsAssets() { return kRewardsAssets; }
