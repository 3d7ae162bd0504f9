/*
 * Lists the layouts, particles and sounds that TrophyOpenView and TrophyView request by the same
 * strings, and hands them out as a span over a constant array.
 */
#include "game/app/asset_contract.h"

namespace {

// The range 1 to 5 is the node tag and repeats TrophyManager::kTrophyCount, so the two must change
// together.
constexpr ContractRow kTrophyAssets[] = {
    layout("jiangbei_bg.csb", "the trophy room's background"),
    layoutNode("jiangbei.csb", "jiangbei#{}", NodeType::Any, "the won trophies the child arranges").numbered(1, 5),
    layoutNode("jiangbei.csb", "jiangbeihui#{}", NodeType::Any, "the grey places of trophies not won yet").numbered(1, 5),
    layoutNode("jiangbei_open.csb", "jiangbei#{}", NodeType::Any, "the trophy the pop-up announces").numbered(1, 5),
    layoutNode("jiangbei_open.csb", "guang", NodeType::Any, "the light rays turning behind a new trophy"),
    particle("sanhua1.plist", "the first item sparkle, thrown over a new trophy as it grows"),
    particle("xiaoxing.plist", "the sparkle on the new trophy in the room"),
    sound("lingling.mp3", "the bells of a new trophy"),
    sound("hecai.mp3", "the cheer of the trophy pop-up"),
};

}  // namespace

std::span<const ContractRow> trophyAssets() { return kTrophyAssets; }
