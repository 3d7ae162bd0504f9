#include "game/steps/practice/practice_gang_qin_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"
#include "game/app/reader_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/opacity_state.h"

using namespace engine;

namespace {
constexpr char kStage[] = "3_gangqin.csb";
constexpr int kLanes = 3;
constexpr int kNotePictures = 6;
constexpr int kNoteSounds = 7;
// Lane coordinates: notes enter at the top and are gone at the bottom.
constexpr float kLaneTop = 1024;
constexpr float kLaneBottom = 0;
constexpr float kFallBeyondInterval = 2.0f;
// A note caught this low in its lane, on its key, is perfect.
constexpr float kPerfectLow = 103;
constexpr float kPerfectHigh = 215;
constexpr float kFastestInterval = 0.5f;
constexpr float kIntervalStep = 0.1f;
constexpr int kHitsToFinish = 40;
constexpr float kPercentPerHit = 2.5f;

constexpr char kFlashPerfect[] = "3/gangqin/ui/disehuang.png";
constexpr char kFlashGood[] = "3/gangqin/ui/diselv.png";
constexpr char kFlashEmpty[] = "3/gangqin/ui/disehong.png";

bool isLane(const Node* n) { return n->name().rfind("diban", 0) == 0; }

Vec2 worldOf(const Node* n) { return n->parent() ? n->parent()->toWorld(n->position()) : n->position(); }
}  // namespace

void PracticeGangQinView::onRun() {
    if (loadLayouts({"3_gangqin_bj.csb", kStage, ALIGN_BOTTOM_MIDDLE, SCALE_SMALL, StepTimeline::kLoop})) uiChild("gangqin");
    if (LoadingBar* bar = progressBar()) bar->setPercent(0);
    // The dance left the next button up; the piano is a step of its own.
    beginStep();
    addYinFu();
}

// Words go just under the lanes: the glass lets them show, and the falling notes stay in front.
PraticlePiaoZiView::JudgementLayer PracticeGangQinView::judgementLayer() {
    Node* lanes = piano();
    if (!lanes || !lanes->parent()) return {this, 0};
    return {lanes->parent(), lanes->localZ() - 1};
}

Node* PracticeGangQinView::piano() const {
    Node* ui = getUINode();
    return ui ? ui->childByName("gangqin") : nullptr;
}

LoadingBar* PracticeGangQinView::progressBar() const {
    Node* ui = getUINode();
    Node* holder = ui ? ui->childByName("jindu") : nullptr;
    return holder ? dynamic_cast<LoadingBar*>(holder->childByName("pro")) : nullptr;
}

void PracticeGangQinView::addYinFu() {
    Node* keys = piano();
    Node* lane = keys ? keys->childByName("diban" + std::to_string(rand() % kLanes + 1)) : nullptr;
    std::string picture = "3/gangqin/ui/yinfu" + std::to_string(rand() % kNotePictures + 1) + ".png";
    if (lane) {
        if (Sprite* note = Sprite::create(picture)) {
            lane->addChild(note);
            note->setName("yinfu");
            float x = lane->contentSize().width * 0.5f;
            note->setPosition(x, kLaneTop);
            note->run(act::sequence({
                act::moveTo(noteInterval_ + kFallBeyondInterval, Vec2(x, kLaneBottom)),
                act::call([this, n = WeakRef<Node>(note), l = WeakRef<Node>(lane)] {
                    Node* key = l.get() ? l.get()->childByName("gege") : nullptr;
                    if (key) addMiss(worldOf(key));
                    if (Node* gone = n.get()) gone->removeFromParent();
                }),
            }));
        }
    }
    after(noteInterval_, [this] { addYinFu(); });
    // Rounded to tenths: fifteen float subtractions of 0.1 would otherwise stop a hair above
    // the fastest pace and need a sixteenth note to reach it.
    noteInterval_ = std::max(kFastestInterval, std::round((noteInterval_ - kIntervalStep) * 10.0f) / 10.0f);
}

bool PracticeGangQinView::onTouchBegan(const Touch& touch) {
    Node* keys = piano();
    if (!keys) return false;
    for (Node* lane : keys->children()) {
        if (!isLane(lane)) continue;
        Node* key = lane->childByName("gege");
        if (!getIsClickNode(key, touch.location)) continue;
        setClickNode(key);
        return true;
    }
    return false;
}

void PracticeGangQinView::onTouchEnded(const Touch&) {
    Node* key = getClickNode();
    Node* lane = key ? key->parent() : nullptr;
    if (!lane) return;
    Rect keyBox = key->boundingBox();
    // The oldest note over the key is the one played; a note already leaving is not judged again.
    for (Node* note : lane->children()) {
        if (note->name() != "yinfu" || note->opacity() != kOpacityPresent) continue;
        if (!note->boundingBox().intersects(keyBox)) continue;
        onPlayNote(key, note);
        return;
    }
    onFlashKey(key, kFlashEmpty);
}

void PracticeGangQinView::onPlayNote(Node* key, Node* note) {
    SoundManager::getInstance()->onPlayEffect("3/yinfu" + std::to_string(rand() % kNoteSounds + 1) + ".mp3");
    bool perfect = note->y() >= kPerfectLow && note->y() <= kPerfectHigh;
    if (perfect)
        addPerfect(worldOf(key));
    else
        addGood(worldOf(key));
    ++hitCount_;
    onChangePro();
    note->setOpacity(kOpacityLeaving);
    // A played note stops falling: otherwise one caught near the bottom would still arrive there
    // during its burst and be counted a miss as well.
    note->stopAllActions();
    note->run(act::sequence({
        act::together({act::scaleTo(0.1f, 2), act::fadeTo(0.1f, 0), act::rotateTo(0.1f, 20)}),
        act::removeSelf(),
    }));
    onFlashKey(key, perfect ? kFlashPerfect : kFlashGood);
}

void PracticeGangQinView::onFlashKey(Node* key, const char* picture) {
    key->removeAllChildren();
    Sprite* flash = Sprite::create(picture);
    if (!flash) return;
    Size size = key->contentSize();
    key->addChild(flash);
    flash->setPosition(size.width * 0.5f, size.height * 0.5f);
    flash->run(act::sequence({act::fadeTo(0.2f, 0), act::removeSelf()}));
}

void PracticeGangQinView::onChangePro() {
    // The notes keep coming after the fortieth: the piano ends quietly, with the next button alone.
    if (hitCount_ >= kHitsToFinish) completeStep(StepEnd::kNextOnly);
    if (LoadingBar* bar = progressBar()) bar->setPercent(bar->percent() + kPercentPerHit);
}
