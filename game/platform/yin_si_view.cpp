/*
 * Runs the consent dialog from its opening to the change of scene. onRun loads the layout and
 * grows its panel from nothing, and touches count only once answerEnabled_ is set. onTouchBegan
 * then tests the panel's children and leads to one of three ends: accepting, leaving through the
 * host, or opening the policy through the host. Accepting stores the consent first and leaves the
 * rest to a sequence run on the panel.
 */
#include "game/platform/yin_si_view.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "game/app/button_layer.h"
#include "game/app/reader_manager.h"
#include "game/app/screen_manager.h"
#include "game/platform/sdk_manager.h"
#include "game/state/local_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/reading_order.h"

using namespace engine;

namespace {
// getInstance may give null, in which case there is no bar to hide.
void hideBar() {
    if (ButtonLayer* bar = ButtonLayer::getInstance()) bar->setVisible(false);
}
}  // namespace

void YinSiView::onRun() {
    SoundManager::getInstance()->onPlayEffect("yinsizhengce_res/tanchukuang.mp3");
    Node* ui = ReaderManager::getNodeFromStudio("yinsizhengce_res/yinsi_view_shu.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    if (ui) {
        setUINode(ui);
        addChild(ui);
    }
    Node* panel = ui ? ui->findDescendant("di") : nullptr;
    if (panel) {
        placeInReadingOrder(panel->childByName("disagree"), panel->childByName("agree"));
        Size win = Director::instance().windowSize();
        Vec2 centre(win.width * 0.5f, win.height * 0.5f);
        // The window centre is converted into the parent's space first, because the panel's
        // position is relative to its parent.
        panel->setPosition(panel->parent()->toLocal(centre));
        panel->setScale(0);
        // The flag is set by the last step, so touches during the 0.5 s of growth are taken but
        // answer nothing.
        panel->run(act::sequence({act::backOut(act::scaleTo(0.5f, 1)), act::call([this] { answerEnabled_ = true; })}));
    } else {
        // Without its panel the dialog still must not lock the child out of the game.
        logLine("yinsi_view_shu.csb: no child \"di\"");
        answerEnabled_ = true;
    }
    hideBar();
}

bool YinSiView::onTouchBegan(const Touch& touch) {
    if (!answerEnabled_) return true;
    Node* ui = getUINode();
    Node* panel = ui ? ui->findDescendant("di") : nullptr;
    if (!panel || !panel->visible()) return true;
    if (getIsClickNode(panel->childByName("agree"), touch.location)) {
        onAgree(panel);
    } else if (getIsClickNode(panel->childByName("disagree"), touch.location)) {
        SDKManager::onExit();
    } else if (getIsClickNode(panel->childByName("yinsi_lianjie"), touch.location)) {
        SDKManager::onYinSiZhengCe();
    }
    return true;
}

void YinSiView::onAgree(Node* panel) {
    // AppManager::mayAsk reads this same key, so catalogue requests stay held back until this
    // write.
    LocalManager::writeBool(std::string(LocalManager::kConsentKey), true);
    SoundManager::getInstance()->onPlayEffect("yinsizhengce_res/tanjinkuang.mp3");
    // Hiding the panel answers once: a hidden panel takes no second agree in the 0.2 s left.
    panel->run(act::sequence({act::hide(), act::call([] { SDKManager::showSplash(); }), act::delay(0.2f), act::call([] {
                                  // This last step captures nothing, so it does not depend on the
                                  // view's members.
                                  hideBar();
                                  ScreenManager::getInstance()->changeScene(SCENE_LOGO, false);
                              })}));
}
