/*
 * Lists the layouts and nodes that the promotion panels rely on, as rows of one constant table
 * handed out through a single function. Each row names a layout file, usually a node path inside
 * it with the expected type, and says in words what the node is for.
 */
#include "game/app/asset_contract.h"

namespace {

// Paths follow the lookups in the panels: gundong/xin is the chain AppView::xin walks, and the
// four row layouts are those rowLayout chooses from, so a rename there needs one here. The name
// nodes are listed as Text because evenRowLabels casts them to that type and passes over others.
// Slots 0 to 4 in the rows match kAppsPerRow, which is 5.
constexpr ContractRow kPromotionAssets[] = {
    layoutNode("apps/tuichu_shu.csb", "gengduo/slot{}", NodeType::Any, "the exit panel's app slots").numbered(0, 5),
    layoutNode("apps/tuichu_shu.csb", "gengduo/slot{}/name", NodeType::Text, "the app names under the exit panel's icons").numbered(0, 5),
    layoutNode("apps/tuichu_shu.csb", "close", NodeType::Any, "the exit panel's stay button"),
    layoutNode("apps/tuichu_shu.csb", "panel/title", NodeType::Text, "the exit panel's line over its apps"),
    layoutNode("apps/tuichu_shu.csb", "goodbye", NodeType::Any,
               "the exit panel's goodbye, hidden, shown instead of the apps before the terms are accepted"),
    layoutNode("apps/tuichu_shu.csb", "tuichu", NodeType::Any, "the exit panel's quit button"),
    layoutNode("apps/app_zhanshi_shu.csb", "bg/kuang_root/slot{}", NodeType::Any, "the you-may-like panel's app slots").numbered(0, 5),
    layoutNode("apps/app_zhanshi_shu.csb", "bg/kuang_root/slot{}/name", NodeType::Text, "the app names of the you-may-like panel").numbered(0, 5),
    layoutNode("apps/app_zhanshi_shu.csb", "bg/btn_close", NodeType::Any, "the you-may-like panel's close button"),
    layoutNode("apps/app_zhanshi_shu.csb", "bg/btn_more", NodeType::Any, "the button that opens the wall of games"),
    layoutNode("apps/app_zhanshi_shu.csb", "bg/soon", NodeType::Any,
               "the you-may-like panel's cheer, hidden, shown instead of the apps while there are none"),
    layout("apps/apps_bj_shu.csb", "the wall's background"),
    layoutNode("apps/apps_shu.csb", "gundong/xin/slot{}", NodeType::Any, "the wall's new-app slots").numbered(0, 5),
    layoutNode("apps/apps_shu.csb", "gundong/xin/slot{}/name", NodeType::Text, "the names of the new apps").numbered(0, 5),
    layoutNode("apps/apps_shu.csb", "gundong/gengduo", NodeType::Any, "where the rows of favourite apps hang"),
    layoutNode("apps/apps_shu_close.csb", "close", NodeType::Any, "the wall's close button, fixed while it scrolls"),
    layoutNode("apps/apps_1ceng_shu.csb", "slot{}/name", NodeType::Text, "the only row of favourites").numbered(0, 4),
    layoutNode("apps/apps_shang_shu.csb", "slot{}/name", NodeType::Text, "the first row of favourites").numbered(0, 4),
    layoutNode("apps/apps_zhong_shu.csb", "slot{}/name", NodeType::Text, "a middle row of favourites").numbered(0, 4),
    layoutNode("apps/apps_xia_shu.csb", "slot{}/name", NodeType::Text, "the last row of favourites").numbered(0, 4),
};

}  // namespace

// The span points into the constant table, which lives as long as the program, and takes its
// length from the array, so an added row is included by itself.
std::span<const ContractRow> promotionAssets() { return kPromotionAssets; }
