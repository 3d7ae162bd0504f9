// What the training screen looks up: its two layouts with every child the code finds by name, the
// nine movements whose timelines it plays, and the pop of a traced dot.

#include "game/app/asset_contract.h"

namespace {

// The names must match the strings the training view looks up, so a rename has to be made in both
// places. "jindu/pro" is a nested name: the view finds "jindu" first and "pro" inside it, and
// casts that child to a LoadingBar before setting its percent. Child order matters in the dot
// groups, because the view lights only the first unlit dot. One group can serve several steps:
// "tishi1" is the hint for the three bends and for lying down, four steps in all.
constexpr ContractRow kTraining[] = {
    layout("2_bj.csb", "the bright gym behind the training, covering the window"),
    timeline("2.csb", "the training screen; its loop lets her breathe and the first dots beckon"),
    layoutNode("2.csb", "zhengmian", NodeType::Any, "the girl from the front, shown between movements"),
    layoutNode("2.csb", "animate", NodeType::Node, "the empty place where the movements are played"),
    layoutNode("2.csb", "tishi1", NodeType::Any, "the dots of the forward bend and of lying down, in tracing order"),
    layoutNode("2.csb", "tishi3", NodeType::Any, "the dots of the back bend, in tracing order"),
    layoutNode("2.csb", "tishi4", NodeType::Any, "the dots of the leg raise, in tracing order"),
    layoutNode("2.csb", "tishi5", NodeType::Any, "the dots of standing up from the bend, in tracing order"),
    layoutNode("2.csb", "tishi6", NodeType::Any, "the dots of the crawl, in tracing order"),
    layoutNode("2.csb", "jindu/pro", NodeType::LoadingBar, "the bar that fills with the twelve movements"),
    timeline("2_zhuanshen_animate.csb", "she turns to the side, before a bend"),
    timeline("2_wanyao_1_animate.csb", "she bends down forwards"),
    timeline("2_wanyao_2_animate.csb", "she holds the bend"),
    timeline("2_wanyao_qili_animate.csb", "she stands up from the bend"),
    timeline("2_xiapa_1_animate.csb", "she lies down on the mat"),
    timeline("2_xiapa_2_animate.csb", "she crawls along the mat and rests lying"),
    timeline("2_xiayao_animate.csb", "she bends backwards"),
    timeline("2_xiayao_qili_animate.csb", "she comes up from the back bend"),
    timeline("2_taitui_animate.csb", "she raises her leg and puts it down"),
    sound("doudou.mp3", "a dot of the hint lighting under the finger"),
};

}  // namespace

// The span points into the constexpr array, which lives as long as the program, so the result
// stays valid after the return.
std::span<const ContractRow> trainingAssets() { return kTraining; }
