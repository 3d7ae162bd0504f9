#include "game/steps/training/train_view.h"

#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "engine/ui/loading_bar.h"
#include "game/app/reader_manager.h"
#include "game/app/timeline_runner.h"
#include "game/state/sound_manager.h"
#include "game/views/effect_manager.h"
#include "game/views/head_manager.h"
#include "game/views/opacity_state.h"

using namespace engine;

namespace {

constexpr float kDotReach = 100;  // the side of the square around the finger that finds a dot
constexpr float kFirstStepDelay = 1.5f;
constexpr int kCountedMovements = 12;
// The dot to trace next beckons: its ring swells and settles, over and over.
constexpr int kCueTag = 6101;
constexpr float kCueSwell = 1.3f;
constexpr float kCueHalf = 0.25f;
// A child who has not started this long after a path appears is shown the way by a hand.
constexpr float kHandAfter = 3.0f;
constexpr int kProgressUnchanged = -1;

constexpr const char* kHintGroups[] = {"tishi1", "tishi3", "tishi4", "tishi5", "tishi6"};

constexpr const char* kTurn = "2_zhuanshen_animate.csb";
constexpr const char* kBendDown = "2_wanyao_1_animate.csb";
constexpr const char* kBendHold = "2_wanyao_2_animate.csb";
constexpr const char* kBendUp = "2_wanyao_qili_animate.csb";
constexpr const char* kLieDown = "2_xiapa_1_animate.csb";
constexpr const char* kCrawl = "2_xiapa_2_animate.csb";
constexpr const char* kBackBend = "2_xiayao_animate.csb";
constexpr const char* kBackBendUp = "2_xiayao_qili_animate.csb";
constexpr const char* kLegRaise = "2_taitui_animate.csb";

// One row a step: the hint the player traces, the movement that tracing starts, and the counted
// movements (of twelve) the bar shows once it starts.
struct TrainStepRow {
    TRAIN_STEP step;
    const char* hint;
    void (TrainView::*movement)();
    int progress;
};

constexpr TrainStepRow kSteps[] = {
    {TRAIN_STEP_WANYAO1_1, "tishi1", &TrainView::addWanYao1Action, kProgressUnchanged},
    {TRAIN_STEP_WANYAO2_1, "tishi5", &TrainView::addWanYao2Action, 1},
    {TRAIN_STEP_WANYAO1_2, "tishi1", &TrainView::addWanYao1Action, kProgressUnchanged},
    {TRAIN_STEP_WANYAO2_2, "tishi5", &TrainView::addWanYao2Action, 2},
    {TRAIN_STEP_WANYAO1_3, "tishi1", &TrainView::addWanYao1Action, kProgressUnchanged},
    {TRAIN_STEP_WANYAO2_3, "tishi5", &TrainView::addWanYao2Action, 3},
    {TRAIN_STEP_XIAPA1, "tishi1", &TrainView::addXiaPa1Action, kProgressUnchanged},
    {TRAIN_STEP_XIAPA2_1, "tishi6", &TrainView::addXiaPa2Action, 4},
    {TRAIN_STEP_XIAPA2_2, "tishi6", &TrainView::addXiaPa2Action, 5},
    {TRAIN_STEP_XIAPA2_3, "tishi6", &TrainView::addXiaPa2Action, 6},
    {TRAIN_STEP_XIAYAO_1, "tishi3", &TrainView::addXiaYaoAction, 7},
    {TRAIN_STEP_XIAYAO_2, "tishi3", &TrainView::addXiaYaoAction, 8},
    {TRAIN_STEP_XIAYAO_3, "tishi3", &TrainView::addXiaYaoAction, 9},
    {TRAIN_STEP_TAITUI_1, "tishi4", &TrainView::addTaiTuiAction, 10},
    {TRAIN_STEP_TAITUI_2, "tishi4", &TrainView::addTaiTuiAction, 11},
    {TRAIN_STEP_TAITUI_3, "tishi4", &TrainView::addTaiTuiAction, 12},
};

const TrainStepRow* rowOf(TRAIN_STEP step) {
    for (const TrainStepRow& row : kSteps)
        if (row.step == step) return &row;
    return nullptr;
}

bool lit(const Node* dot) { return dot->opacity() > kOpacitySlot; }

}  // namespace

void TrainView::onRun() {
    if (loadLayouts({"2_bj.csb", "2.csb", ALIGN_CENTER, SCALE_SMALL, StepTimeline::kLoop}))
        for (const char* name : {"zhengmian", "animate", "jindu"}) uiChild(name);  // logs what is missing
    for (const char* name : kHintGroups)
        if (Node* hint = uiChild(name)) hint->setVisible(false);
    if (Node* jindu = uiChild("jindu")) {
        if (auto* bar = dynamic_cast<LoadingBar*>(jindu->childByName("pro")))
            bar->setPercent(0);
        else
            logf("2.csb: \"jindu\" has no loading bar \"pro\"");
    }
    after(kFirstStepDelay, [this] { onChangeStep(TRAIN_STEP_WANYAO1_1); });
}

Node* TrainView::currentHint() const {
    const TrainStepRow* row = rowOf(step_);
    return row ? uiChild(row->hint) : nullptr;
}

void TrainView::onChangeStep(TRAIN_STEP step) {
    if (step == step_) return;
    step_ = step;
    if (step < TRAIN_STEP_WANYAO1_1 || step > TRAIN_STEP_END) return;
    if (step == TRAIN_STEP_END) {
        completeStep();
        return;
    }
    Node* hint = currentHint();
    if (!hint) return;
    hint->setVisible(true);
    EffectManager::getInstance()->playBySmallToBig(hint);
    for (Node* dot : hint->children()) dot->setOpacity(kOpacitySlot);
    cueNextDot();
    after(kHandAfter, [this, step] {
        Node* shown = currentHint();
        if (step_ != step || !shown || !shown->visible() || shown->children().empty()) return;
        if (lit(shown->children().front())) return;  // she has started
        std::vector<Vec2> path;
        for (Node* dot : shown->children()) path.push_back(dot->parent()->toWorld(dot->position()));
        HeadManager::getInstance()->addTraceHead(path);
    });
}

void TrainView::cueNextDot() {
    Node* hint = currentHint();
    if (!hint) return;
    bool cued = false;
    for (Node* dot : hint->children()) {
        Node* ring = dot->childByName("ring");
        if (!ring) continue;
        ring->stopActionByTag(kCueTag);
        ring->setScale(1);
        if (cued || lit(dot) || !hint->visible()) continue;
        cued = true;
        Action* swell = act::forever(act::sequence({act::scaleTo(kCueHalf, kCueSwell), act::scaleTo(kCueHalf, 1)}));
        swell->setTag(kCueTag);
        ring->run(swell);
    }
}

bool TrainView::onTouchBegan(const Touch& touch) {
    Node* ui = getUINode();
    if (!ui) return false;
    bool tracing = false;
    for (const char* name : kHintGroups) {
        Node* hint = ui->childByName(name);
        tracing = tracing || (hint && hint->visible());
    }
    // A finger put down on the next dot lights it at once, as the first point of its stroke.
    if (tracing) lightDotAt(touch.location);
    return tracing;
}

void TrainView::onTouchMoved(const Touch& touch) { lightDotAt(touch.location); }

void TrainView::lightDotAt(Vec2 point) {
    Node* hint = currentHint();
    if (!hint || !hint->visible()) return;
    // Only the first unlit dot is tried, so a path can only be traced in its order.
    for (Node* dot : hint->children()) {
        if (lit(dot)) continue;
        if (!getIsClickNodeRect(dot, point, kDotReach)) return;
        SoundManager::getInstance()->onPlayEffect("doudou.mp3");
        dot->setOpacity(kOpacityPresent);
        EffectManager::getInstance()->playToFlatToInit(dot, 1, 1);
        // She has found the way: the hand goes, and the next dot beckons.
        if (dot == hint->children().front()) HeadManager::getInstance()->removeMoveHead(MOVEHEAD_REMOVE_NOW);
        cueNextDot();
        return;
    }
}

void TrainView::onTouchEnded(const Touch&) {
    const TrainStepRow* row = rowOf(step_);
    Node* hint = row ? uiChild(row->hint) : nullptr;
    // A group without dots is a broken drawing, not a finished path.
    if (!hint || !hint->visible() || hint->children().empty()) return;
    for (Node* dot : hint->children())
        if (!lit(dot)) return;  // the lit dots stay; another stroke may finish the path
    hint->setVisible(false);
    cueNextDot();  // stops the beckoning of a finished path
    (this->*row->movement)();
    if (row->progress == kProgressUnchanged) return;
    if (Node* jindu = uiChild("jindu"))
        if (auto* bar = dynamic_cast<LoadingBar*>(jindu->childByName("pro")))
            // Multiplying first keeps the twelfth movement at exactly 100.
            bar->setPercent(float(row->progress) * 100.0f / float(kCountedMovements));
}

// ---- movements ----------------------------------------------------------------------------------

void TrainView::showFront(bool shown) {
    if (Node* front = uiChild("zhengmian")) front->setVisible(shown);
}

Node* TrainView::addPlaying(const char* path) {
    Node* animate = uiChild("animate");
    if (!animate) return nullptr;
    Node* node = ReaderManager::getActionNodeFromStudio(path, ALIGN_NONE, SCALE_NONE, false);
    if (node) animate->addChild(node);
    return node;
}

Node* TrainView::addPlayingAt(const char* path, float seconds) {
    Node* animate = uiChild("animate");
    if (!animate) return nullptr;
    Node* node = ReaderManager::getNodeFromStudio(path, ALIGN_NONE, SCALE_NONE, 680, 1024);
    if (!node) return nullptr;
    node->setVisible(false);
    animate->addChild(node);
    std::string file(path);
    node->run(act::sequence({act::delay(seconds), act::call([node, file] {
                                 node->setVisible(true);
                                 runLayoutTimeline(node, file, false, ReaderManager::kTimelineTag);
                             })}));
    return node;
}

namespace {
// Each timed change of a movement's node is an action of that node, so it goes with the node.
void hideAt(Node* node, float seconds) {
    if (node) node->run(act::sequence({act::delay(seconds), act::hide()}));
}
void removeAt(Node* node, float seconds) {
    if (node) node->run(act::sequence({act::delay(seconds), act::removeSelf()}));
}
}  // namespace

void TrainView::handBack(Node* last, float frontAt, float endAt, TRAIN_STEP from) {
    hideAt(last, frontAt);
    // She faces the player a second before the next hint, so the child sees her settle first.
    removeAt(last, endAt);
    after(frontAt, [this] { showFront(true); });
    after(endAt, [this, from] { onChangeStep(TRAIN_STEP(from + 1)); });
}

void TrainView::addWanYao1Action() {
    TRAIN_STEP from = step_;
    showFront(false);
    removeAt(addPlaying(kTurn), 0.17f);
    addPlayingAt(kBendDown, 0.17f);
    after(2.57f, [this, from] { onChangeStep(TRAIN_STEP(from + 1)); });
}

void TrainView::addWanYao2Action() {
    TRAIN_STEP from = step_;
    if (Node* animate = uiChild("animate")) animate->removeAllChildren();
    removeAt(addPlaying(kBendHold), 0.5f);
    handBack(addPlayingAt(kBendUp, 0.5f), 2.17f, 3.17f, from);
}

void TrainView::addXiaPa1Action() {
    showFront(false);
    addPlaying(kLieDown);
    after(1.0f, [this] {
        if (step_ == TRAIN_STEP_XIAPA1) onChangeStep(TRAIN_STEP_XIAPA2_1);
    });
}

void TrainView::addXiaPa2Action() {
    TRAIN_STEP from = step_;
    if (Node* animate = uiChild("animate")) animate->removeAllChildren();
    Node* crawl = addPlaying(kCrawl);
    // She stays lying between crawls; only the last one stands her up again.
    if (from == TRAIN_STEP_XIAPA2_3)
        handBack(crawl, 1.0f, 2.0f, from);
    else
        after(2.0f, [this, from] { onChangeStep(TRAIN_STEP(from + 1)); });
}

void TrainView::addXiaYaoAction() {
    TRAIN_STEP from = step_;
    showFront(false);
    removeAt(addPlaying(kTurn), 0.17f);
    removeAt(addPlayingAt(kBackBend, 0.17f), 3.59f);
    handBack(addPlayingAt(kBackBendUp, 3.59f), 6.01f, 7.01f, from);
}

void TrainView::addTaiTuiAction() {
    TRAIN_STEP from = step_;
    showFront(false);
    handBack(addPlaying(kLegRaise), 2.4f, 3.4f, from);
}
