// What the makeup screen looks up: its three layouts with the children the code finds by name, the
// face's six layers in every colour, the lenses, the list icons, the tools' tips and the brush.

#include "game/app/asset_contract.h"

namespace {

// A slash in a node path steps from parent to child, and {} takes each number of the range, both
// ends included: 1 to 3 stands for tool1, tool2 and tool3. Shadow, blush and lashes start at 0 and
// so have thirteen pictures, where brows, liner and lips have twelve. Sprite is asked for where
// the code casts to one, as for the face layers and the tips; a node of another type would count
// as missing there. Any is used where finding the node by name is enough.
constexpr ContractRow kMakeup[] = {
    layout("4_bj.csb", "the dressing room behind her, covering the window"),
    layoutNode("4.csb", "face", NodeType::Any, "her face close up, the square the saved face is drawn from"),
    layoutNode("4.csb", "face/yanjing", NodeType::Any, "where her eye lenses go, over both eyes"),
    layoutNode("4.csb", "face/meimao", NodeType::Sprite, "the layer the brows are painted on"),
    layoutNode("4.csb", "face/yanying", NodeType::Sprite, "the layer the eye shadow is painted on"),
    layoutNode("4.csb", "face/yanxian", NodeType::Sprite, "the layer the eyeliner is painted on"),
    layoutNode("4.csb", "face/saihong", NodeType::Sprite, "the layer the blush is painted on"),
    layoutNode("4.csb", "face/kouhong", NodeType::Sprite, "the layer the lipstick is painted on"),
    layoutNode("4.csb", "face/jiemao", NodeType::Sprite, "the layer the lashes are painted on"),
    layoutNode("4_list.csb", "quyu", NodeType::Any, "the area the column of colours fills"),
    layoutNode("4_list.csb", "bg", NodeType::Any, "the list's panel; its width is how far it slides away"),
    layoutNode("4_ui.csb", "bg", NodeType::Any, "the tray, where a swipe turns the page"),
    layoutNode("4_ui.csb", "tool/tool{}", NodeType::Any, "the tray's three pages").numbered(1, 3),
    layoutNode("4_ui.csb", "tool/tool1/meimao/tou", NodeType::Sprite, "the brow pencil and its tip"),
    layoutNode("4_ui.csb", "tool/tool1/yanxian/tou", NodeType::Sprite, "the eyeliner pen and its nib"),
    layoutNode("4_ui.csb", "tool/tool1/yanxianping", NodeType::Any, "the eyeliner bottle, tapped for the liners"),
    layoutNode("4_ui.csb", "tool/tool1/yanjing", NodeType::Any, "the lens case, tapped for the lenses"),
    layoutNode("4_ui.csb", "tool/tool2/jiemao/tou", NodeType::Sprite, "the mascara wand and its brush"),
    layoutNode("4_ui.csb", "tool/tool2/jiemaoping", NodeType::Any, "the mascara tube, which lifts the wand"),
    layoutNode("4_ui.csb", "tool/tool2/yanying/tou", NodeType::Sprite, "the eye-shadow brush and its tuft"),
    layoutNode("4_ui.csb", "tool/tool2/yanyingping", NodeType::Any, "the eye-shadow palette, which lifts the brush"),
    layoutNode("4_ui.csb", "tool/tool3/kouhong/tou", NodeType::Sprite, "the lipstick and its bullet"),
    layoutNode("4_ui.csb", "tool/tool3/saihong/tou", NodeType::Sprite, "the blush brush and its tuft"),
    layoutNode("4_ui.csb", "tool/tool3/saihongping", NodeType::Any, "the blush compact, which lifts the brush"),

    picture("4/st/meimao{}.png", "the brows in colour N, over the brow layer; 1 is her own").numbered(1, 12),
    picture("4/st/yanxian{}.png", "the liner in colour N, over the liner layer; 1 is her own").numbered(1, 12),
    picture("4/st/kouhong{}.png", "the lips in colour N, over the lip layer; 1 is her own").numbered(1, 12),
    picture("4/st/yanying{}.png", "the eye shadow in colour N; 0 is none").numbered(0, 12),
    picture("4/st/saihong{}.png", "the blush in colour N; 0 is none").numbered(0, 12),
    picture("4/st/jiemao{}.png", "the lashes of style N; 0 is none").numbered(0, 12),
    picture("4/st/yanzhu{}.png", "her eyes with lens N, the size of the lens holder").numbered(1, 12),
    picture("4/ui/tongkong_ui{}.png", "the list's lenses").numbered(1, 12),
    picture("4/ui/meibi_ui{}.png", "the list's brow colours").numbered(1, 12),
    picture("4/ui/yanying_ui{}.png", "the list's eye shadows").numbered(1, 12),
    picture("4/ui/yanxian_ui{}.png", "the list's liners").numbered(1, 12),
    picture("4/ui/saihong_ui{}.png", "the list's blushes").numbered(1, 12),
    picture("4/ui/kouhong_ui{}.png", "the list's lipsticks").numbered(1, 12),
    picture("4/ui/jiemao_ui{}.png", "the list's lash styles").numbered(1, 12),
    picture("clear.png", "the list's first icon, which takes the kind off her face"),
    picture("4/shiyong/meibise{}.png", "the pencil's tip in brow colour N").numbered(1, 12),
    picture("4/shiyong/yanxianse{}.png", "the pen's nib in liner colour N").numbered(1, 12),
    picture("4/shiyong/jiemaose{}.png", "the wand's brush in lash style N").numbered(1, 12),
    picture("4/shiyong/yanyingse{}.png", "the shadow brush's tuft in colour N").numbered(1, 12),
    picture("4/shiyong/kouhongse{}.png", "the lipstick's bullet in colour N").numbered(1, 12),
    picture("4/shiyong/saihongse{}.png", "the blush brush's tuft in colour N").numbered(1, 12),
    sound("shua.mp3", "a brush on her face, at most twice a second"),
};

}  // namespace

// The span looks into the table without copying it, and the table lives as long as the program, so
// a caller may keep the result. The length is taken from the array, so a new row needs no count
// changed. A painting tool takes several rows that must agree with the tool table: the blush has
// its tip at "tool/tool3/saihong/tou", its layer at "face/saihong", its colours in
// "4/st/saihong{}.png" and its tip colours in "4/shiyong/saihongse{}.png". Renaming one of these
// in the tray's code means renaming it here too.
std::span<const ContractRow> makeupAssets() { return kMakeup; }
