/*
 * Lists the pictures, layout node, particle and sound that item locks use, handed out as a span
 * over a constant table, so the span stays valid for the whole run.
 */
#include "game/app/asset_contract.h"

namespace {

constexpr ContractRow kLockAssets[] = {
    picture("lock_ad.png", "the lock badge on items that open after a video"),
    picture("ministore/video_loading.png", "the spinner turning while the video starts"),
    layoutNode("ministore/videofail.csb", "ok", NodeType::Any, "the button that closes the no-video panel"),
    particle("xiaoxing.plist", "the burst when a locked item opens"),
    sound("lingling.mp3", "the bells when a locked item opens"),
};

}  // namespace

std::span<const ContractRow> lockAssets() { return kLockAssets; }
