// What the face-care step looks up: its five layouts with every child the code finds by name, the
// pictures the tools are carried as and paint with, their particles and their sounds.

#include "game/app/asset_contract.h"

namespace {

// The names here and the strings the tool code looks up have to agree: a child renamed in a layout
// needs both changed. A path goes down one child per slash, and a name that many siblings share,
// such as shui/shui, has one row for them all. A row with {} stands for a numbered run:
// shuiguopian{} with numbered(1, 2) covers shuiguopian1 and shuiguopian2. The places noted for the
// carried pictures are fractions from the bottom-left corner, and mask_tool_view.cpp builds its
// tips and particle positions on the same numbers, so a redrawn picture can mean new numbers
// there.
constexpr ContractRow kFaceCare[] = {
    // The screen and her face
    layout("1_bj.csb", "the bathroom behind her, covering the window"),
    layoutNode("1.csb", "yanjing", NodeType::Node, "the glasses, which go off to the right as a whole"),
    layoutNode("1.csb", "yanjing/yanjing", NodeType::Sprite, "the lenses over her eyes, swiped to take the glasses off"),
    layoutNode("1.csb", "yanpi", NodeType::Sprite, "her eyes shut, shown while she blinks and under the slices"),
    layoutNode("1.csb", "yanxian", NodeType::Sprite, "her eyes open"),
    layoutNode("1.csb", "yanxian/yinxingyanjing", NodeType::Sprite, "the slot of the coloured lenses, on her open eyes"),
    layoutNode("1.csb", "shuiguopian{}", NodeType::Sprite, "the slots of the fruit slices on her left and right eye")
        .numbered(1, 2),
    layoutNode("1.csb", "toufa", NodeType::Sprite, "her hair washed and neat"),
    layoutNode("1.csb", "toufahou", NodeType::Sprite, "her messy hair behind her head"),
    layoutNode("1.csb", "toufaqian", NodeType::Sprite, "her messy hair over her forehead"),
    layoutNode("1.csb", "luanfa", NodeType::Sprite, "the tangles in her messy hair"),
    layoutNode("1.csb", "shifa", NodeType::Sprite, "her hair wet, coming with the shower and going with the dryer"),
    layoutNode("1.csb", "fadai", NodeType::Sprite, "the slot of her hair band"),
    layoutNode("1.csb", "shui", NodeType::Node, "the drops on her hair; the ones named shui drip"),
    layoutNode("1.csb", "shui/shui", NodeType::Sprite, "a drop that drips while it is on her hair"),
    layoutNode("1.csb", "paopao", NodeType::Node, "the foam on her hair; the ones named paopao bubble"),
    layoutNode("1.csb", "paopao/paopao", NodeType::Sprite, "a foam bubble that gives off little bubbles"),
    layoutNode("1.csb", "doudou", NodeType::Node, "her spots and the same spots opened, paired by tag"),
    layoutNode("1.csb", "doudou/doudou", NodeType::Sprite, "a spot, opened by the needle"),
    layoutNode("1.csb", "doudou/liunong", NodeType::Sprite, "an opened spot, wiped by the cotton swab"),
    layoutNode("1.csb", "zangwu", NodeType::Sprite, "the dirt on her face, rinsed off by the face shower"),
    layoutNode("1.csb", "mianmo", NodeType::Sprite, "the layer the cleanser and the mask paint on her face"),
    layoutNode("1.csb", "yatao", NodeType::Sprite, "the brace on her teeth until they are cleaned"),
    layoutNode("1.csb", "zui", NodeType::Sprite, "her mouth, where the magnifier opens the close-up"),
    timeline("1_biao_animate.csb", "the clock of the mask, going round once beside her head"),
    picture("1/st/mianmo0.png", "the painted layer bare: her face shows through it"),
    picture("1/st/mianmo1.png", "the cream the cleanser and the mask reveal, the size of the bare layer"),
    picture("1/2/lian0.png", "her face glowing once the mask is off"),
    sound("daojuchuxian.mp3", "the tools sliding in once the glasses are off"),
    sound("biao.mp3", "the clock ticking while the mask works"),

    // The tool panel
    layoutNode("1_ui.csb", "bg", NodeType::Sprite, "the panel's strip, where a swipe turns the page"),
    layoutNode("1_ui.csb", "tool/tool{}", NodeType::Node, "the seven pages of tools").numbered(1, 7),
    layoutNode("1_ui.csb", "tool/tool1/xifashui", NodeType::Sprite, "the shampoo"),
    layoutNode("1_ui.csb", "tool/tool1/pentou1", NodeType::Sprite, "the shower for her hair"),
    layoutNode("1_ui.csb", "tool/tool2/chuifengji", NodeType::Sprite, "the hair dryer"),
    layoutNode("1_ui.csb", "tool/tool2/fadai", NodeType::Sprite, "the hair band"),
    layoutNode("1_ui.csb", "tool/tool3/ximiannaiping", NodeType::Sprite, "the face cleanser"),
    layoutNode("1_ui.csb", "tool/tool3/ximiannai", NodeType::Sprite, "the cleanser's brush, which the cleanser lends"),
    layoutNode("1_ui.csb", "tool/tool3/pentou2", NodeType::Sprite, "the shower for her face"),
    layoutNode("1_ui.csb", "tool/tool4/fencizhen", NodeType::Sprite, "the spot needle"),
    layoutNode("1_ui.csb", "tool/tool4/mianbang", NodeType::Sprite, "the cotton swab"),
    layoutNode("1_ui.csb", "tool/tool5/fangdajing", NodeType::Sprite, "the magnifier for her teeth"),
    layoutNode("1_ui.csb", "tool/tool5/duigou", NodeType::Sprite, "the tick once her teeth are clean"),
    layoutNode("1_ui.csb", "tool/tool6/mianmoping", NodeType::Sprite, "the face mask"),
    layoutNode("1_ui.csb", "tool/tool6/mianmo", NodeType::Sprite, "the mask's brush, which the mask lends"),
    layoutNode("1_ui.csb", "tool/tool6/shuiguopian{}", NodeType::Sprite, "the two fruit slices").numbered(1, 2),
    layoutNode("1_ui.csb", "tool/tool7/yinxingyanjing", NodeType::Sprite, "the coloured lenses"),
    layoutNode("1_ui.csb", "tool/tool7/mianqiu", NodeType::Sprite, "the cotton ball"),
    picture("1/shiyong/ximiannaishua.png", "the foam brush of the shampoo and the cleanser, foam in the middle"),
    picture("1/shiyong/huasa1.png", "a shower carried, its rose 0.29 across and 0.74 up"),
    picture("1/shiyong/chuifengji.png", "the dryer carried, its nozzle 0.15 across and 0.41 up"),
    picture("1/shiyong/fencizhen.png", "the needle carried, its tip at the top-left corner"),
    picture("1/shiyong/mianbang.png", "the swab carried, its cotton at the top-left corner"),
    picture("1/shiyong/yinxingyanjing.png", "the lenses carried, in the middle"),
    picture("1/shiyong/mianmoshua.png", "the mask's brush carried, its bristles 0.18 across and 0.86 up"),
    picture("1/shiyong/shuiguo1.png", "the lemon slice carried, and laid on her eye"),
    picture("1/shiyong/shuiguo3.png", "the cucumber slice carried, and laid on her eye"),
    picture("1/shiyong/mianqiu.png", "the cotton ball carried"),
    particle("pentou.plist", "the spray of a shower"),
    particle("chuifengji.plist", "the air out of the dryer"),
    particle("paopao.plist", "little bubbles rising out of the foam"),
    particle("ccshuang.plist", "the sparkles round the cotton ball"),
    sound("pentou.mp3", "a shower running, looped while it is carried"),
    sound("chuifengji.mp3", "the dryer running, looped while it is carried"),
    sound("lizilingling.mp3", "the cotton ball's sparkles, looped while it is carried"),
    sound("doudou.mp3", "foam rising on her hair, and a sticker off her teeth"),
    sound("shua.mp3", "a brush going over her face"),
    sound("fencizhen.mp3", "a spot opening under the needle"),

    // The close-up of her teeth
    layoutNode("1_yachi.csb", "tishiquan", NodeType::Sprite, "the circle that points at the first sticker"),
    layoutNode("1_yachi.csb", "tiepian{}", NodeType::Node, "the stickers of the upper and the lower brace")
        .numbered(1, 2),
    layoutNode("1_yachi.csb", "tiepian1/tiepian", NodeType::Sprite, "a sticker of the upper brace"),
    layoutNode("1_yachi.csb", "tiepian2/tiepian", NodeType::Sprite, "a sticker of the lower brace"),
    layoutNode("1_yachi.csb", "yatao{}", NodeType::Sprite, "the upper and the lower brace").numbered(1, 2),
    layoutNode("1_yachi.csb", "close", NodeType::Sprite, "the close button of the close-up"),
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it
// and own nothing. Its length comes from the array, so a new row needs no count changed.
std::span<const ContractRow> faceCareAssets() { return kFaceCare; }
