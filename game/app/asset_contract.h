#pragma once
// What the code looks up in the asset pack, as data: every layout with the named children, tags and
// timelines the code relies on, and every picture, sound, particle, font and language file it
// names. `spotlight assets check` walks these rows against a pack, so that a screen never falls
// back to nothing because a name was misspelt in a drawing.
//
// Each folder of the game keeps its rows next to the code that uses the names (game/app/
// shell_assets.cpp for the shell) and lists its table once in assetContract().
//
//     constexpr ContractRow kRows[] = {
//         picture("hei.png", "the dark strip behind the banner").sized(10, 10),
//         layoutNode("ditu.csb", "level#{}", NodeType::Any, "the map's stations").numbered(1, 6),
//         timeline("loader/loading.csb", "the curtain's looping animation"),
//     };

#include <span>
#include <string_view>

// Text: an id of the language files that the code shows itself (layout texts name theirs).
enum class AssetKind { Layout, Picture, Sound, Particle, Font, Language, Text };

// The node types of the layout format; Any accepts every type.
enum class NodeType { Any, Node, Sprite, Text, BitmapText, LoadingBar, Layout };

struct ContractRow {
    AssetKind asset = AssetKind::Picture;
    // The path as the code names it, found through the pack's root and its search paths. "{}"
    // stands for each number from first to last (see numbered()).
    std::string_view file{};
    // Layouts: the node the code looks up, as a path of names below the root ("di/agree");
    // "name#tag" asks for that name with that tag, "*#tag" for any name with that tag. Empty: the
    // row is about the file itself.
    std::string_view node{};
    NodeType type = NodeType::Any;
    bool needsTimeline = false;  // layouts: the code plays the file's timeline
    int first = 0, last = 0;     // the numbers "{}" takes; 0, 0 when the row has no "{}"
    int width = 0, height = 0;   // pictures: the size the code relies on; 0 when any size does
    std::string_view usedFor{};  // what the game does with it, in words an artist understands

    constexpr ContractRow numbered(int from, int to) const {
        ContractRow r = *this;
        r.first = from;
        r.last = to;
        return r;
    }
    constexpr ContractRow sized(int w, int h) const {
        ContractRow r = *this;
        r.width = w;
        r.height = h;
        return r;
    }
};

constexpr ContractRow fileRow(AssetKind asset, std::string_view file, std::string_view usedFor) {
    return {.asset = asset, .file = file, .usedFor = usedFor};
}
constexpr ContractRow picture(std::string_view file, std::string_view usedFor) {
    return fileRow(AssetKind::Picture, file, usedFor);
}
constexpr ContractRow sound(std::string_view file, std::string_view usedFor) {
    return fileRow(AssetKind::Sound, file, usedFor);
}
constexpr ContractRow particle(std::string_view file, std::string_view usedFor) {
    return fileRow(AssetKind::Particle, file, usedFor);
}
constexpr ContractRow font(std::string_view file, std::string_view usedFor) {
    return fileRow(AssetKind::Font, file, usedFor);
}
constexpr ContractRow language(std::string_view file, std::string_view usedFor) {
    return fileRow(AssetKind::Language, file, usedFor);
}
constexpr ContractRow text(std::string_view id, std::string_view usedFor) {
    return fileRow(AssetKind::Text, id, usedFor);
}
constexpr ContractRow layout(std::string_view file, std::string_view usedFor) {
    return fileRow(AssetKind::Layout, file, usedFor);
}
constexpr ContractRow timeline(std::string_view file, std::string_view usedFor) {
    return {.asset = AssetKind::Layout, .file = file, .needsTimeline = true, .usedFor = usedFor};
}
constexpr ContractRow layoutNode(std::string_view file, std::string_view node, NodeType type,
                                 std::string_view usedFor) {
    return {.asset = AssetKind::Layout, .file = file, .node = node, .type = type, .usedFor = usedFor};
}

struct ContractTable {
    std::string_view owner{};  // the part of the game whose code uses these names
    std::span<const ContractRow> rows;
};

// Every table of the game, in the order they are checked.
std::span<const ContractTable> assetContract();

// The tables, one per folder of the game.
std::span<const ContractRow> shellAssets();        // game/app/shell_assets.cpp
std::span<const ContractRow> lockAssets();         // game/state/lock_assets.cpp
std::span<const ContractRow> trophyAssets();       // game/rewards/trophy_assets.cpp
std::span<const ContractRow> rewardsAssets();      // game/rewards/rewards_assets.cpp
std::span<const ContractRow> printScreenAssets();  // game/platform/print_screen_assets.cpp
std::span<const ContractRow> promotionAssets();    // game/promotion/promotion_assets.cpp
std::span<const ContractRow> viewsAssets();        // game/views/views_assets.cpp
std::span<const ContractRow> practiceAssets();     // game/steps/practice/practice_assets.cpp
std::span<const ContractRow> trainingAssets();     // game/steps/training/training_assets.cpp
std::span<const ContractRow> faceCareAssets();     // game/steps/face_care/face_care_assets.cpp
std::span<const ContractRow> makeupAssets();       // game/steps/makeup/makeup_assets.cpp
std::span<const ContractRow> outfitAssets();       // game/steps/outfit/outfit_assets.cpp
