/*
 * Shows a hint hand on the effect layer: one that taps, one that hops in place, or one that
 * travels along a path. Each add call first clears the hands and the idle timer through
 * commonStart, so one hand is up at a time, and hands are found again by name. A hint text equal
 * to the last one starts its hand hidden, and the idle timer brings it out later. The timer's node
 * hangs on the running scene, while the last hint is remembered until reset.
 */
#include "game/views/head_manager.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/frame_animation.h"
#include "engine/media/sprite.h"
#include "game/app/effect_layer.h"
#include "game/app/screen_manager.h"
#include "game/views/opacity_state.h"
#include "game/state/relaunch.h"

using namespace engine;

namespace {
constexpr char kClickHead[] = "click_head";
constexpr char kGuideHead[] = "guide_head";
constexpr char kMoveHead[] = "move_head";

void removeHand(const char* name) {
    if (EffectLayer* layer = EffectLayer::getInstance()) layer->removeChildByName(name, true);
}

// The anchor chooses which point of the picture sits on the target: {0.25, 0.7} is a quarter of
// the way across and 70% of the way up.
Sprite* makeHand(const char* picture, const char* name, Vec2 anchor) {
    Sprite* hand = Sprite::create(picture);
    if (!hand) return nullptr;
    hand->setName(name);
    hand->setAnchor(anchor);
    hand->setScale(ScreenManager::getScreenSmallScale(680, 1024));
    return hand;
}
}  // namespace

HeadManager* HeadManager::getInstance() {
    static HeadManager* instance = resetOnRelaunch(new HeadManager());
    return instance;
}

// After this the next addToolTime makes a new timer node on the scene running then, and the next
// hint counts as new.
void HeadManager::reset() {
    timerNode_.reset();
    lastHint_.clear();
}

// Finds the node's centre in window coordinates, whatever its anchor. A 100 by 40 node at (200,
// 300) with anchor (0, 0) and scale 2 has its centre at (300, 340) in its parent's space.
Vec2 HeadManager::pointOn(const Node* node, HEADPOSITION) {
    if (!node) return {};
    Size size = node->contentSize();
    Vec2 anchor = node->anchor();
    Vec2 local = node->position() + Vec2((0.5f - anchor.x) * size.width * node->scaleX(),
                                         (0.5f - anchor.y) * size.height * node->scaleY());
    return node->parent() ? node->parent()->toWorld(local) : local;
}

void HeadManager::stopTimer() {
    if (Node* timer = timerNode_.get()) timer->stopAllActions();
}

// The timer stops along with the hands; left running, it would bring out the next hidden hand too
// early.
void HeadManager::commonStart() {
    stopTimer();
    removeHand(kClickHead);
    removeMoveHead(MOVEHEAD_REMOVE_NOW);
    removeHand(kGuideHead);
}

// Must run after commonStart, which would otherwise cancel the timer started here. Only the last
// hint is remembered: "a", "a" hides the second hand, while "a", "b", "a" shows all three. An
// empty hint shows the hand and leaves the memory untouched.
void HeadManager::applyHintRule(Node* hand, const std::string& hint) {
    if (hint.empty()) return;
    if (hint == lastHint_) {
        hand->setVisible(false);
        addToolTime();
    } else {
        lastHint_ = hint;
    }
}

void HeadManager::addClickHead(Node* node, HEADPOSITION position, const std::string& hint) {
    commonStart();
    EffectLayer* layer = EffectLayer::getInstance();
    Sprite* hand = makeHand("head_click1.png", kClickHead, {0.25f, 0.7f});
    if (!layer || !hand) return;
    layer->addChild(hand, kHandZ);
    hand->setPosition(layer->toLocal(pointOn(node, position)));
    // Stopped halfway, the tap hand must not stay caught with its finger down.
    if (Action* tapping = act::frames({"head_click1.png", "head_click2.png"}, 0.3f, FrameAnimation::kForever, true))
        hand->run(tapping);
    applyHintRule(hand, hint);
}

void HeadManager::removeClickHead() { removeHand(kClickHead); }

void HeadManager::addGuideHead(Node* node, HEADPOSITION position) {
    commonStart();
    EffectLayer* layer = EffectLayer::getInstance();
    Sprite* hand = makeHand("head_guide.png", kGuideHead, {0.5f, 0});
    if (!layer || !hand) return;
    layer->addChild(hand, kHandZ);
    hand->setPosition(layer->toLocal(pointOn(node, position)));
    // The jump has no net offset, so the hand hops 50 units up and lands on the same spot each
    // time.
    hand->run(act::forever(act::jumpBy(0.5f, {0, 0}, 50, 1)));
}

void HeadManager::removeGuideHead() { removeHand(kGuideHead); }

void HeadManager::addMoveHead(Node* node, Vec2 end, const std::string& hint) {
    // Returns before commonStart, so a null node leaves the present hand and timer as they were.
    if (!node) return;
    Vec2 start = node->parent() ? node->parent()->toWorld(node->position()) : node->position();
    addMoveHead(start, end, hint);
}

void HeadManager::addMoveHead(Vec2 start, Vec2 end, const std::string& hint) {
    commonStart();
    EffectLayer* layer = EffectLayer::getInstance();
    Sprite* hand = makeHand("head_move.png", kMoveHead, {0, 1});
    if (!layer || !hand) return;
    Vec2 from = layer->toLocal(start), to = layer->toLocal(end);
    hand->setPosition(from);
    // A held-back hand is marked with opacity 1 by the idle timer and shows at its next start.
    hand->run(act::forever(act::sequence({act::exponentialOut(act::moveTo(3, to)), act::call([hand, from] {
                                              hand->setPosition(from);
                                              if (hand->opacity() == kOpacitySlot) {
                                                  hand->setOpacity(kOpacityPresent);
                                                  hand->setVisible(true);
                                              }
                                          })})));
    layer->addChild(hand, kHandZ);
    applyHintRule(hand, hint);
}

// Follows the window points once and then removes itself. Four points give three moves and a
// closing pause, four segments of time in all; a single point gives just the pause. It shares the
// move hand's name, so removeMoveHead takes it away as well.
void HeadManager::addTraceHead(const std::vector<Vec2>& points) {
    commonStart();
    EffectLayer* layer = EffectLayer::getInstance();
    if (!layer || points.empty()) return;
    Sprite* hand = makeHand("head_move.png", kMoveHead, {0, 1});
    if (!hand) return;
    hand->setPosition(layer->toLocal(points.front()));
    std::vector<Action*> steps;
    for (size_t i = 1; i < points.size(); ++i) steps.push_back(act::moveTo(kTraceSegment, layer->toLocal(points[i])));
    steps.push_back(act::delay(kTraceSegment));
    steps.push_back(act::removeSelf());
    hand->run(act::sequence(steps));
    layer->addChild(hand, kHandZ);
}

void HeadManager::removeMoveHead(MOVEHEAD_REMOVE_STYLE) {
    removeHand(kMoveHead);
    stopTimer();
}

// Starts the idle wait over, reusing the timer node if there is one; stopping the old wait first
// keeps two from running side by side.
void HeadManager::addToolTime() {
    Node* timer = timerNode_.get();
    if (!timer) {
        Scene* scene = Director::instance().runningScene();
        if (!scene) return;
        timer = Node::create();
        scene->addChild(timer);
        timerNode_ = timer;
    }
    timer->stopAllActions();
    timer->run(act::sequence({act::delay(kIdleSeconds), act::call([] {
                                  EffectLayer* layer = EffectLayer::getInstance();
                                  if (!layer) return;
                                  // Hands are looked up when the wait ends, so one removed
                                  // meanwhile is simply not found. The tap hand stays in place and
                                  // can show at once; the moving hand is only marked and waits for
                                  // its next pass.
                                  if (Node* move = layer->childByName(kMoveHead)) move->setOpacity(kOpacitySlot);
                                  if (Node* click = layer->childByName(kClickHead)) click->setVisible(true);
                              })}));
}
