// What the dress-up and show screens look up: their layouts with the girl's holders, the kind
// buttons and the list, every piece and icon of the nine kinds, the stage and its microphones.

#include <iterator>
#include <vector>

#include "game/app/asset_contract.h"

namespace {

// The girl of both screens carries the same holders; the layouts stack them so that her clothes
// cover each other right (back hair behind her, the dress over her legs, the top over the bottom).
struct Holder {
    // The path within a layout, without the file, because the same path is paired with each of the
    // girl's layouts.
    std::string_view node;
    // Node for the girl and the holders of her pieces, Any for the two arm poses.
    NodeType type;
    // Goes into the rows of both layouts, so the wording has to fit the dress-up and the show
    // alike.
    std::string_view usedFor;
};
// Fourteen entries, each of which becomes one row per layout. A holder added here is therefore
// asked of both screens; one that a single screen has belongs in the table of fixed rows instead.
constexpr Holder kGirl[] = {
    {"girl", NodeType::Node, "the full-body girl, who holds every piece she wears"},
    {"girl/face", NodeType::Node, "her face, where the made-up face is put"},
    {"girl/toufa", NodeType::Node, "her hair in front of her face"},
    {"girl/toufa_hou", NodeType::Node, "the long hair behind her"},
    {"girl/toushi", NodeType::Node, "the ornament in her hair"},
    {"girl/erhuan", NodeType::Node, "the earrings on her ears"},
    {"girl/xianglian", NodeType::Node, "the necklace round her neck"},
    {"girl/lianyiqun", NodeType::Node, "the dress"},
    {"girl/shangyi", NodeType::Node, "the top, over the bottom"},
    {"girl/xiayi", NodeType::Node, "the skirt or trousers"},
    {"girl/xiezi", NodeType::Node, "the shoes on her feet"},
    {"girl/shouchi", NodeType::Node, "the microphone in her hand"},
    {"girl/shou1", NodeType::Any, "her arms as she mostly stands"},
    {"girl/shou2", NodeType::Any, "her arms in the pose of the star gown"},
};
// A file named here gets the whole set of holders, 14 rows each and 28 for the two. The files
// themselves are already listed below as timelines, so this adds nothing but their nodes.
constexpr std::string_view kGirlLayouts[] = {"5.csb", "6.csb"};

// The rows that are written out by hand; the girl's holders are added to them later. The hair
// behind her has five single rows, for styles 1, 4, 6, 7 and 10, because a numbered row covers an
// unbroken range and would also claim pictures for the styles between. The microphones have two
// sets of ten, one for the dress-up and one for the stage, so a new microphone needs a picture in
// both as well as a list icon.
constexpr ContractRow kOutfit[] = {
    layout("5_bj.csb", "the dressing room behind the dress-up, covering the window"),
    timeline("5.csb", "the dress-up screen; its loop twinkles round her"),
    layoutNode("5_ui.csb", "tool/tool1/toufa", NodeType::Any, "the button of the hair styles"),
    layoutNode("5_ui.csb", "tool/tool1/lianyiqun", NodeType::Any, "the button of the dresses"),
    layoutNode("5_ui.csb", "tool/tool1/xiezi", NodeType::Any, "the button of the shoes"),
    layoutNode("5_ui.csb", "tool/tool1/toushi", NodeType::Any, "the button of the hair ornaments"),
    layoutNode("5_ui.csb", "tool/tool1/erhuan", NodeType::Any, "the button of the earrings"),
    layoutNode("5_ui.csb", "tool/tool1/xianglian", NodeType::Any, "the button of the necklaces"),
    layoutNode("5_ui.csb", "tool/tool1/shouchi", NodeType::Any, "the button of the microphones"),
    layoutNode("5_ui.csb", "tool/tool1/shangyi", NodeType::Any, "the button of the tops"),
    layoutNode("5_ui.csb", "tool/tool1/xiayi", NodeType::Any, "the button of the skirts and trousers"),
    layoutNode("5_list.csb", "quyu", NodeType::Any, "the area the column of items scrolls in"),
    layoutNode("5_list.csb", "bg", NodeType::Any, "the list's card; its width is how far it slides away"),
    picture("clear.png", "the first icon of a list, which takes the kind off her"),
    picture("5/zhuangban/toufaqian{}.png", "the hair styles, in front of her face").numbered(1, 10),
    picture("5/zhuangban/toufahou1.png", "the long hair of style 1 behind her"),
    picture("5/zhuangban/toufahou4.png", "the long hair of style 4 behind her"),
    picture("5/zhuangban/toufahou6.png", "the long hair of style 6 behind her"),
    picture("5/zhuangban/toufahou7.png", "the long hair of style 7 behind her"),
    picture("5/zhuangban/toufahou10.png", "the long hair of style 10 behind her"),
    picture("5/zhuangban/toushi{}.png", "the hair ornaments").numbered(1, 10),
    picture("5/zhuangban/erhuan{}.png", "the earrings").numbered(1, 10),
    picture("5/zhuangban/xianglian{}.png", "the necklaces").numbered(1, 10),
    picture("5/zhuangban/xie{}.png", "the shoes").numbered(1, 10),
    picture("5/zhuangban/maikefeng{}.png", "the microphones of the dress-up").numbered(1, 10),
    picture("5/zhuangban/lianyi{}.png", "the dresses; 10 is the star gown of her second arm pose").numbered(1, 10),
    picture("5/zhuangban/shangyi{}.png", "the tops").numbered(1, 10),
    picture("5/zhuangban/xiayi{}.png", "the skirts and trousers").numbered(1, 10),
    picture("5/ui/toufa_ui{}.png", "the hair styles in the list").numbered(1, 10),
    picture("5/ui/lianyi_ui{}.png", "the dresses in the list").numbered(1, 10),
    picture("5/ui/xie_ui{}.png", "the shoes in the list").numbered(1, 10),
    picture("5/ui/toushi_ui{}.png", "the hair ornaments in the list").numbered(1, 10),
    picture("5/ui/erhuan_ui{}.png", "the earrings in the list").numbered(1, 10),
    picture("5/ui/xianglian_ui{}.png", "the necklaces in the list").numbered(1, 10),
    picture("5/ui/maikefeng_ui{}.png", "the microphones in the list").numbered(1, 10),
    picture("5/ui/shangyi_ui{}.png", "the tops in the list").numbered(1, 10),
    picture("5/ui/xiayi_ui{}.png", "the skirts and trousers in the list").numbered(1, 10),
    sound("click_btn.mp3", "a kind button tapped"),
    sound("dress.mp3", "a piece put on her, with its sparkle"),
    particle("sanhua{}.plist", "the sparkle on a piece put on her").numbered(1, 3),

    layout("6_bj.csb", "the stage with its lights and audience, covering the window"),
    timeline("6.csb", "the show; its loop sweeps the spotlights"),
    picture("6/maikefeng{}.png", "the microphones as they shine on the stage").numbered(1, 10),
    sound("hecai.mp3", "the audience cheering as the show begins"),
};

}  // namespace

// Joins the fixed rows with the holders of both layouts. The list can't be a plain constant table
// like the fixed rows, as part of it is the product of two tables.
std::span<const ContractRow> outfitAssets() {
    // Built on the first call and kept until the program ends, so later calls cost nothing and the
    // span handed out stays valid. A local that was not static would leave the caller with a span
    // into freed memory.
    static const std::vector<ContractRow> rows = [] {
        // The fixed rows are copied in first and keep their order at the front.
        std::vector<ContractRow> all(std::begin(kOutfit), std::end(kOutfit));
        // The layouts are the outer loop, so the 14 rows of "5.csb" come together, followed by the
        // 14 of "6.csb". The entry "girl/face" thus gives one row in each group.
        for (std::string_view file : kGirlLayouts)
            for (const Holder& holder : kGirl) all.push_back(layoutNode(file, holder.node, holder.type, holder.usedFor));
        return all;
    }();
    // The vector is const and never grows after this, so the rows don't move under a span given
    // out earlier.
    return rows;
}
