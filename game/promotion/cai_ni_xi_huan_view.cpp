/*
 * Freezes the main screen, shows a panel of apps drawn from one catalogue over it, and thaws the
 * screen when the panel closes. onRun pauses first, then fills the slots or starts a poll that
 * does so later. Slot taps open an app, the more button puts the wall on the scene, and the close
 * button slides the panel out with the resume as its callback.
 */
#include "game/promotion/cai_ni_xi_huan_view.h"

#include "engine/core/director.h"
#include "game/app/main_layer.h"
#include "game/app/reader_manager.h"
#include "game/platform/sdk_manager.h"
#include "game/promotion/app_catalogue_poll.h"
#include "game/promotion/app_cheer.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/app_view.h"
#include "game/promotion/promotion_panel_slide.h"
#include "game/state/data_manager.h"
#include "game/views/reading_order.h"

using namespace engine;

// Pauses the node and then everything beneath it, depth first; a null node ends the walk.
void CaiNiXiHuanView::game_pause(Node* node) {
    if (!node) return;
    node->pause();
    for (Node* child : node->children()) game_pause(child);
}

// Walks the tree as it stands at closing time, so nodes added meanwhile are resumed too. A screen
// already removed arrives as null and is skipped.
void CaiNiXiHuanView::game_resume(Node* node) {
    if (!node) return;
    node->resume();
    for (Node* child : node->children()) game_resume(child);
}

void CaiNiXiHuanView::onRun() {
    if (MainLayer* main = MainLayer::getInstance()) {
        pausedScreen_ = main->getUINode();
        game_pause(pausedScreen_.get());
    }
    if (Node* panel = ReaderManager::getNodeFromStudio("apps/app_zhanshi_shu.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024)) {
        setUINode(panel);
        addChild(panel);
        if (Node* s = slots())
            for (Node* slot : s->children()) slot->setVisible(false);
        if (Node* bg = panel->childByName("bg")) mirrorInReadingOrder(bg->childByName("btn_more"));
    }
    if (DataManager::getInstance()->getISAPPQUEST())
        fill();
    else
        startAppCataloguePoll(this, kAppPollTagYouMayLike, [this] { fill(); });
    // Needed for the polling branch, where nothing has been filled yet; fill already makes this
    // call in the other.
    showCheerUnlessApps();
    slidePanelIn(this);
}

void CaiNiXiHuanView::showCheerUnlessApps() {
    Node* bg = getUINode() ? getUINode()->childByName("bg") : nullptr;
    if (!bg) return;
    cheerUnlessApps(bg->childByName("soon"), {slots()}, {bg->childByName("btn_more")});
}

Node* CaiNiXiHuanView::slots() const {
    Node* panel = getUINode();
    Node* bg = panel ? panel->childByName("bg") : nullptr;
    return bg ? bg->childByName("kuang_root") : nullptr;
}

void CaiNiXiHuanView::getHttp() {
    if (!getHttpRound()) return;
    stopActionByTag(kAppPollTagYouMayLike);
    fill();
}

void CaiNiXiHuanView::fill() {
    addIcon();
    addAutoIcon();
    showCheerUnlessApps();
}

// onTouchEnded looks names up in this same catalogue, so the two must change together.
void CaiNiXiHuanView::addIcon() { addIconsAtRandom(slots(), APP_CATALOGUE_HUOBAO, pool_, queue_); }

void CaiNiXiHuanView::addAutoIcon() { scheduleAppIconRetry(this, &queue_); }

bool CaiNiXiHuanView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    if (Node* s = slots()) {
        for (Node* slot : s->children()) {
            if (getIsClickNode(slot, touch.location)) {
                setClickNode(slot);
                return true;
            }
        }
    }
    Node* panel = getUINode();
    Node* bg = panel ? panel->childByName("bg") : nullptr;
    // The buttons may sit under bg or directly under the panel; bg is tried first. With no hit the
    // click node is null, yet the touch is still taken.
    Node* hit = hitChild(bg, {"btn_more", "btn_close"}, touch.location);
    if (!hit) hit = hitChild(panel, {"btn_more", "btn_close"}, touch.location);
    setClickNode(hit);
    return true;
}

void CaiNiXiHuanView::onTouchEnded(const Touch& touch) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    // A slot is recognised by its parent, because its own name serves as the key for finding the
    // app.
    if (clicked->parent() && clicked->parent()->name() == "kuang_root") {
        if (const APP_TYPE* app = AppManager::getInstance()->findApp(APP_CATALOGUE_HUOBAO, clicked->name()))
            SDKManager::onApp(app->app_link);
    } else if (clicked->name() == "btn_close") {
        // The callback holds its own copy of the weak reference, so it neither needs the view's
        // members nor keeps the screen alive.
        slidePanelOut(this, [screen = pausedScreen_] { game_resume(screen.get()); });
    } else if (clicked->name() == "btn_more") {
        // The panel stays open under the wall, and the screen below stays paused.
        if (Scene* scene = Director::instance().runningScene())
            if (AppView* wall = AppView::create()) scene->addChild(wall);
    }
}
