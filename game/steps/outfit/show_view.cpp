#include "game/steps/outfit/show_view.h"

#include <cstdlib>

#include "engine/actions/action.h"
#include "game/app/ui_layer.h"
#include "game/promotion/cai_ni_xi_huan_view.h"
#include "game/state/sound_manager.h"

using namespace engine;

namespace {
constexpr char kGirl[] = "girl";
}  // namespace

void ShowView::onRun() {
    if (!loadGirlLayouts("6_bj.csb", "6.csb")) return;
    addOutfit(&SaveFaceView::addShowShouChi);

    SoundManager::getInstance()->onPlayEffect("hecai.mp3");
    // The panel waits as an action of the stage, so a stage left sooner never opens it.
    after(kPanelDelay, [] {
        if (CaiNiXiHuanView* panel = CaiNiXiHuanView::create()) UiLayer::getInstance()->addChild(panel);
    });
}

Node* ShowView::girl() const {
    Node* ui = getUINode();
    return ui ? ui->childByName(kGirl) : nullptr;
}

bool ShowView::holdsGirl() const {
    Node* clicked = getClickNode();
    return clicked && clicked == girl();
}

bool ShowView::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    touchLast_ = touch.location;
    Node* her = girl();
    if (!getIsClickNode(her, touch.location)) return false;
    setClickNode(her);
    return true;
}

void ShowView::onTouchMoved(const Touch& touch) {
    if (!holdsGirl()) return;
    Node* her = girl();
    Node* stage = her->parent();
    if (!stage) return;
    // Moved by the finger's own step, so she keeps her place under the finger and never jumps to it.
    her->setPosition(her->position() + (stage->toLocal(touch.location) - stage->toLocal(touchLast_)));
    touchLast_ = touch.location;
}

void ShowView::onTouchEnded(const Touch& touch) {
    if (!holdsGirl()) return;
    const int dx = int(touch.location.x - touchStart_.x);
    const int dy = int(touch.location.y - touchStart_.y);
    if (std::abs(dx) <= kTapSlop && std::abs(dy) <= kTapSlop) girl()->setScaleX(-girl()->scaleX());
}

void ShowView::onTouchCancelled(const Touch&) {
    // A touch the system takes away was no tap: she stays where the last move left her, unturned.
    setClickNode(nullptr);
}
