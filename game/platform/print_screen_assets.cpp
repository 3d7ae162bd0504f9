/*
 * Lists the layout nodes, pictures and sound that the photo preview relies on, for callers to read
 * as a span.
 */
#include "game/app/asset_contract.h"

namespace {

// The node names are the strings PrintScreenView looks up, so a rename has to be made in both
// places.
constexpr ContractRow kPrintScreenAssets[] = {
    layoutNode("printscreen/printscreen.csb", "png", NodeType::Any, "where the photo lies in the preview"),
    layoutNode("printscreen/printscreen.csb", "core", NodeType::Any, "the window whose size the photo takes"),
    layoutNode("printscreen/printscreen.csb", "close", NodeType::Any, "the preview's close button"),
    layoutNode("printscreen/printscreen.csb", "email", NodeType::Any, "the button that sends the photo"),
    layoutNode("printscreen/printscreen.csb", "photo", NodeType::Any, "the button that keeps the photo"),
    picture("printscreen/printscreen_alpha_bg.png", "the dim backdrop of the preview"),
    picture("printscreen/effect.png", "the camera's flash, stretched over the window"),
    sound("printscreen/xiangji.mp3", "the camera's click"),
};

}  // namespace

// The span stays valid because the table has static storage.
std::span<const ContractRow> printScreenAssets() { return kPrintScreenAssets; }
