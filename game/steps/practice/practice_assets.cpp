// What the practice step looks up: the dance studio with its circles and moves, the piano stage
// with its lanes, keys, notes and bar, and the words that judge each beat.

#include "game/app/asset_contract.h"

namespace {

// Lists, as constant data, the pictures, sounds, layouts, nodes and timelines that the dance and
// piano views ask for by name, and hands the list out through one function. The views build these
// names themselves, so a path, node name or range changed here has to change there too. A row with
// {} stands for a run of numbers, both ends included: the piano picks a note picture with rand() %
// 6 + 1, which gives 1 to 6, the range of the yinfu row. Figures inside the descriptions are only
// prose; the values the game plays by are constants in the views.
constexpr ContractRow kPractice[] = {
    // Judgements
    picture("3/gangqin/ui/perfect.png", "the sparkles of the word that floats up from a perfect beat"),
    text("judge_perfect", "the word that floats up from a perfect beat"),
    text("judge_good", "the word that floats up from a good beat"),
    text("judge_miss", "the word that floats up from a missed beat"),
    picture("3/gangqin/ui/perfectbeiguang.png", "the halo that turns behind the perfect word"),
    picture("3/gangqin/ui/good.png", "the word that floats up from a good beat"),
    picture("3/gangqin/ui/miss.png", "the word that floats up from a missed beat"),

    // Dance
    layout("3_tiaowu_bj.csb", "the dance studio's background"),
    layoutNode("3_tiaowu.csb", "taitui", NodeType::Any, "the girl waiting on the floor until the first move"),
    picture("3/wudao/ui/quanquan{}.png", "the targets of the circles, one colour picked at random").numbered(1, 3),
    picture("3/wudao/ui/quanhuan{}.png", "the shrinking rings around the targets of the same colour").numbered(1, 3),
    timeline("3_tiaowu_animate{}.csb", "the girl's seven dance moves; the seventh loops").numbered(1, 7),
    sound("3/wudao.mp3", "a circle tapped in time"),

    // Piano
    layout("3_gangqin_bj.csb", "the piano stage's background"),
    timeline("3_gangqin.csb", "the stage lights that loop over the piano"),
    layoutNode("3_gangqin.csb", "gangqin/diban{}", NodeType::Any,
               "the lanes the notes fall down, from y 1024 to 0 in their own coordinates").numbered(1, 3),
    layoutNode("3_gangqin.csb", "gangqin/diban{}/gege", NodeType::Any,
               "the keys, where a note caught between y 103 and 215 is perfect").numbered(1, 3),
    layoutNode("3_gangqin.csb", "jindu/pro", NodeType::LoadingBar, "the bar that forty hits fill"),
    picture("3/gangqin/ui/yinfu{}.png", "the falling notes, one picked at random").numbered(1, 6),
    picture("3/gangqin/ui/disehuang.png", "the key's yellow flash for a perfect note"),
    picture("3/gangqin/ui/diselv.png", "the key's green flash for a good note"),
    picture("3/gangqin/ui/disehong.png", "the key's red flash when no note is over it"),
    sound("3/yinfu{}.mp3", "the piano notes a hit plays, one picked at random").numbered(1, 7),
};

}  // namespace

// The span points at the table without copying it, which is sound because the array lives as long
// as the program. Its length comes from the array, so an added row needs no count changed.
std::span<const ContractRow> practiceAssets() { return kPractice; }
