// Any bytes given to the layout parser: it must answer with a desc or none, never crash, hang or
// read out of bounds, and every desc it answers with must hold what the builder relies on.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/layout/layout_parser.h"

namespace {

void check(const engine::NodeDescription& node, int depth) {
    if (depth >= engine::kMaxLayoutNodeDepth) std::abort();
    if (node.kind == engine::NodeKind::Layout && node.file.empty()) std::abort();
    if (node.opacity && (*node.opacity < 0 || *node.opacity > 255)) std::abort();
    if (node.percent && (*node.percent < 0 || *node.percent > 100)) std::abort();
    for (const auto& child : node.children) check(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (engine::setLogSink([](std::string_view) {}), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    auto desc = engine::parseLayout(text, "fuzz.csb");
    if (!desc) return 0;
    check(desc->root, 0);
    if (!desc->timeline) std::abort();
    for (const auto& track : desc->timeline->tracks) {
        if (track.keys.empty()) std::abort();
        for (size_t i = 1; i < track.keys.size(); ++i) {
            if (track.keys[i - 1].frame > track.keys[i].frame) std::abort();
        }
    }
    for (const auto& a : desc->timeline->animations) {
        if (a.from > a.to) std::abort();
    }
    return 0;
}
