/*
 * Moves the face screen on by touches and timed callbacks. onRun gives the parts their starting
 * opacities, and the touch handlers read them to decide whether the glasses or a slice can be
 * picked. A long enough swipe sends the glasses off, and the end of that move creates the tool
 * panel. addBiao runs the clock once, its callback sets canRemoveSlices_, and a tapped slice then
 * goes through onSliceOff, which clears the flag when no slice is left on. eyeClosed_ tells the
 * repeating blink whether the eyes are being held shut.
 */
#include "game/steps/face_care/mask_view.h"

#include "engine/actions/action.h"
#include "engine/media/sprite.h"
#include "game/app/effect_layer.h"
#include "game/app/reader_manager.h"
#include "game/paint/draw_manager.h"
#include "game/state/sound_manager.h"
#include "game/steps/face_care/mask_tool_view.h"
#include "game/views/head_manager.h"

using namespace engine;

namespace {

constexpr char kFace[] = "1.csb";
constexpr char kTimerLayout[] = "1_biao_animate.csb";
constexpr char kToolsArrive[] = "daojuchuxian.mp3";
constexpr char kTicking[] = "biao.mp3";
constexpr char kGlowingFace[] = "1/2/lian0.png";

constexpr float kHintDelay = 1;
constexpr float kHintReach = 340;       // design units to the right the hand slides the glasses
// One round of the blink takes 1.9 s: 1.8 s open, then 0.1 s shut.
constexpr float kBlinkOpen = 1.8f;
constexpr float kBlinkShut = 0.1f;
constexpr float kGlassesSeconds = 0.5f;
// A position in the parent of the outer glasses node, not a distance: moveTo ends here wherever
// the glasses began.
constexpr Vec2 kGlassesAway{680, 0};
constexpr float kMaskSeconds = 2;
constexpr float kMaskFade = 0.5f;
constexpr float kSliceFall = 100;
constexpr float kSliceSeconds = 0.5f;
// This is 0.1 s longer than kSliceSeconds, so the fall and the fade have ended before the slice is
// put back home.
constexpr float kSliceBack = 0.6f;      // a slice is an empty slot again this long after its tap

constexpr const char* kEmptyAtStart[] = {"shuiguopian1", "shuiguopian2", "toufa", "fadai", "shifa"};
constexpr const char* kEmptyGroups[] = {"shui", "paopao"};

}  // namespace

void MaskView::onRun() {
    if (!loadLayouts({"1_bj.csb", kFace, ALIGN_BOTTOM_MIDDLE, SCALE_SMALL})) return;
    for (const char* name : kEmptyAtStart)
        if (Node* n = uiChild(name)) n->setOpacity(kEmptySlot);
    if (Node* lenses = part("yinxingyanjing")) lenses->setOpacity(kEmptySlot);
    for (const char* group : kEmptyGroups)
        if (Node* g = uiChild(group))
            for (Node* n : g->children()) n->setOpacity(kEmptySlot);
    // Hidden by visibility, so these nodes keep the opacity the layout gave them.
    if (Node* spots = uiChild("doudou"))
        for (Node* n : spots->children())
            if (n->name() == "liunong") n->setVisible(false);
    // Read before a slice can fall: onSliceOff moves it down by kSliceFall and needs this position
    // to put it back.
    for (int which = 0; which < 2; ++which)
        if (Node* s = slice(which)) sliceHome_[which] = s->position();
    onEye();
    after(kHintDelay, [this] {
        Node* lenses = glasses();
        if (!lenses || !lenses->parent()) return;
        Vec2 from = lenses->parent()->toWorld(lenses->position());
        // The hand slides as far on every screen as it does on the design size.
        float scale = getUINode() ? getUINode()->scaleX() : 1;
        // With a UI scale of 0.5 the hand travels 170, with a scale of 1 the full 340.
        HeadManager::getInstance()->addMoveHead(lenses, from + Vec2{kHintReach * scale, 0}, "");
    });
}

Node* MaskView::part(std::string_view name) const {
    Node* ui = getUINode();
    if (!ui) return nullptr;
    // A direct child wins over a nested node of the same name, which matters for a name used
    // twice, as "yanjing" is for the outer node and the lenses inside it.
    Node* direct = ui->childByName(name);
    return direct ? direct : ui->findDescendant(name);
}

Node* MaskView::glasses() const {
    Node* outer = part("yanjing");
    return outer ? outer->childByName("yanjing") : nullptr;
}

Node* MaskView::slice(int which) const { return part(which == 0 ? "shuiguopian1" : "shuiguopian2"); }

void MaskView::onEye() {
    Node* shut = part("yanpi");
    Node* open = part("yanxian");
    if (!shut || !open) return;
    onCloseEye(false);
    // The blink is the shut eyes' own action, so it ends with the face.
    shut->run(act::forever(act::sequence({
        act::delay(kBlinkOpen),
        act::call([shut, open] {
            // The blink sets both nodes directly instead of calling onCloseEye, so eyeClosed_
            // still says whether the eyes are held shut when the second half runs.
            shut->setVisible(true);
            open->setVisible(false);
        }),
        act::delay(kBlinkShut),
        act::call([this, shut, open] {
            // While the eyes are held shut the loop keeps running but does not open them; once
            // onCloseEye(false) clears the flag, blinking goes on without a restart.
            if (eyeClosed_) return;
            shut->setVisible(false);
            open->setVisible(true);
        }),
    })));
}

void MaskView::onCloseEye(bool closed) {
    if (Node* shut = part("yanpi")) shut->setVisible(closed);
    if (Node* open = part("yanxian")) open->setVisible(!closed);
    eyeClosed_ = closed;
}

void MaskView::addYanJingAction() {
    SoundManager::getInstance()->onPlayEffect(kToolsArrive);
    Node* outer = part("yanjing");
    if (!outer) return;
    outer->run(act::sequence({act::moveTo(kGlassesSeconds, kGlassesAway), act::call([this] {
                                  // One panel at a time: if this action ends again while a panel
                                  // lives, no second one is added.
                                  if (toolView_.alive()) return;
                                  MaskToolView* tools = MaskToolView::create();
                                  if (!tools) return;
                                  toolView_ = tools;
                                  addChild(tools);
                                  tools->addComeAction(TOOL_COME_BOTTOM);
                              })}));
}

void MaskView::addBiao() {
    // While the clock runs the slices stay put; once it has run, slices laid again need no clock.
    if (canRemoveSlices_ || timer_.alive()) return;
    // Reached when slices are laid again after the first run: onSliceOff has cleared the flag, so
    // it is set back at once, with no clock, no ticking and no second fade of the mask.
    if (timerStarted_) {
        canRemoveSlices_ = true;
        HeadManager::getInstance()->addClickHead(slice(0), HEAD_CENTER, "");
        return;
    }
    timerStarted_ = true;
    canRemoveSlices_ = false;
    SoundManager::getInstance()->onPlayLoopEffect(kTicking);
    if (Node* clock = ReaderManager::getActionNodeFromStudio(kTimerLayout, ALIGN_BOTTOM_MIDDLE, SCALE_SMALL, false)) {
        addChild(clock);
        timer_ = clock;
    }
    // After 2 s the slices can be tapped at once, while the mask is still fading, because
    // onClearMianMo only starts its half-second fade.
    after(kMaskSeconds, [this] {
        canRemoveSlices_ = true;
        HeadManager::getInstance()->addClickHead(slice(0), HEAD_CENTER, "");
        SoundManager::getInstance()->onStopLoopEffect(kTicking);
        onClearMianMo();
        if (Node* clock = timer_.get()) clock->removeFromParent();
        timer_ = nullptr;
    });
}

void MaskView::onClearMianMo() {
    auto* mask = dynamic_cast<Sprite*>(part("mianmo"));
    if (!mask) return;
    // Ends a fade already under way, so that its callback does not swap the picture in the middle
    // of the new one.
    mask->stopAllActions();
    mask->run(act::sequence({act::fadeTo(kMaskFade, kGone), act::call([mask] {
                                 // The same sprite is used again: it is back at full opacity in
                                 // the step that changes its picture, so the glow appears at once
                                 // and does not fade in.
                                 mask->setOpacity(kPresent);
                                 mask->setPicture(kGlowingFace);
                                 // The painting lives in the record of the bare layer: forgetting
                                 // it there is what keeps the old mask from coming back with the
                                 // next stroke.
                                 DrawManager::getInstance()->onClearDrawImage(MaskToolView::kBareLayer);
                             })}));
}

void MaskView::onToolsDone() { completeStep(StepEnd::kHearts, toolView_.get()); }

bool MaskView::onTouchBegan(const Touch& touch) {
    Node* lenses = glasses();
    // Once swiped, the lenses are at kLeaving, so they cannot be picked a second time on their way
    // off.
    if (lenses && lenses->opacity() == kPresent && getIsClickNode(lenses, touch.location)) {
        swipeStart_ = touch.location;
        setClickNode(lenses);
        return true;
    }
    if (!canRemoveSlices_) return false;
    for (int which = 0; which < 2; ++which) {
        Node* s = slice(which);
        if (!s || s->opacity() != kPresent || !getIsClickNode(s, touch.location)) continue;
        HeadManager::getInstance()->removeClickHead();
        setClickNode(s);
        return true;
    }
    return false;
}

void MaskView::onTouchEnded(const Touch& touch) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    setClickNode(nullptr);
    if (clicked == glasses()) {
        // Only the horizontal distance from press to release counts: from x 200, a release at 299
        // leaves the glasses on and one at 300 takes them off. A move to the left is negative and
        // so too short.
        if (touch.location.x - swipeStart_.x < kSwipe) return;
        HeadManager::getInstance()->removeMoveHead(MOVEHEAD_REMOVE_NOW);
        clicked->setOpacity(kLeaving);
        addYanJingAction();
        return;
    }
    for (int which = 0; which < 2; ++which)
        if (clicked == slice(which)) onSliceOff(clicked, which);
}

void MaskView::onSliceOff(Node* tapped, int which) {
    // Marked before the loop below, which must count this slice as off although it is still
    // falling.
    tapped->setOpacity(kLeaving);
    tapped->run(act::together({act::moveBy(kSliceSeconds, {0, -kSliceFall}), act::fadeTo(kSliceSeconds, kGone)}));
    tapped->run(act::sequence({act::delay(kSliceBack), act::call([this, tapped, which] {
                                   tapped->setPosition(sliceHome_[which]);
                                   Node* a = slice(0);
                                   Node* b = slice(1);
                                   // The slots open together. With one slice tapped at 0 s and the
                                   // other at 0.3 s, the first callback at 0.6 s finds the other
                                   // still fading and changes nothing; the second at 0.9 s finds
                                   // both gone and empties both.
                                   if (a && b && a->opacity() == kGone && b->opacity() == kGone) {
                                       a->setOpacity(kEmptySlot);
                                       b->setOpacity(kEmptySlot);
                                   }
                               })}));
    bool anyOn = false;
    for (int k = 0; k < 2; ++k) {
        Node* s = slice(k);
        if (!s || s->opacity() != kPresent) continue;
        anyOn = true;
        HeadManager::getInstance()->addClickHead(s, HEAD_CENTER, "");
    }
    if (anyOn) return;
    // Cleared so that the next addBiao gets past its first test when slices are laid again.
    canRemoveSlices_ = false;
    onCloseEye(false);
}

void MaskView::onExit() {
    // The clock's ticking loops until it is stopped: a screen left while the mask works stops it.
    if (timer_.alive()) SoundManager::getInstance()->onStopLoopEffect(kTicking);
    StepView::onExit();
}
