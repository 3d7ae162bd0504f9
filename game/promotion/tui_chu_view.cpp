/*
 * Shows the exit panel, fills its slots with app icons and turns a tap into opening an app,
 * closing the panel or quitting. onRun fills the slots at once or starts a tagged poll that does
 * so later, and getHttp can end that poll and fill them itself. onTouchBegan records which node
 * was hit, and onTouchEnded acts on that node by its name or its parent's.
 */
#include "game/promotion/tui_chu_view.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "game/app/reader_manager.h"
#include "game/platform/sdk_manager.h"
#include "game/promotion/app_catalogue_poll.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/promotion_panel_slide.h"
#include "game/state/data_manager.h"
#include "game/views/reading_order.h"
#include "game/views/touch_priority.h"

using namespace engine;

void TuiChuView::registerListener(TouchListener* listener) {
    InputDispatcher::instance().add(listener, TOUCH_PRIORITY_EXIT_PANEL, this);
}

void TuiChuView::onRun() {
    addGrayLayer();
    if (Node* panel = ReaderManager::getNodeFromStudio("apps/tuichu_shu.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024)) {
        setUINode(panel);
        addChild(panel);
        placeInReadingOrder(panel->childByName("close"), panel->childByName("tuichu"));
        for (const char* button : {"close", "tuichu"}) mirrorInReadingOrder(panel->childByName(button));
        if (Node* slots = panel->childByName("gengduo"))
            for (Node* slot : slots->children()) slot->setVisible(false);
        // Before the terms are accepted no app will ever come: the page says goodbye instead of
        // offering apps it cannot show.
        if (!AppManager::getInstance()->mayAsk()) {
            // A studio file without the "panel" node gives null here, and the title is then left
            // alone.
            if (Node* title = panel->childByName("panel") ? panel->childByName("panel")->childByName("title") : nullptr)
                title->setVisible(false);
            if (Node* goodbye = panel->childByName("goodbye")) goodbye->setVisible(true);
        }
    }
    if (DataManager::getInstance()->getISAPPQUEST())
        fill();
    else
        startAppCataloguePoll(this, kAppPollTagExit, [this] { fill(); });
    // The view itself slides, not just the studio panel inside it.
    slidePanelIn(this);
}

void TuiChuView::getHttp() {
    if (!getHttpRound()) return;
    // Stopped before the fill, so the poll cannot fill the slots again afterwards.
    stopActionByTag(kAppPollTagExit);
    fill();
}

void TuiChuView::fill() {
    addIcon();
    addAutoIcon();
}

void TuiChuView::addIcon() { addIconsAtRandom(getUINode() ? getUINode()->childByName("gengduo") : nullptr, APP_CATALOGUE_TUICHU, pool_, queue_); }

void TuiChuView::addAutoIcon() { scheduleAppIconRetry(this, &queue_); }

bool TuiChuView::onTouchBegan(const Touch& touch) {
    // onTouchEnded leaves the click node set, so an earlier hit has to be forgotten before this
    // touch is tested.
    setClickNode(nullptr);
    Node* panel = getUINode();
    if (!panel) return true;
    if (Node* slots = panel->childByName("gengduo")) {
        for (Node* slot : slots->children()) {
            // A hit on the "wan" child counts as a hit on its slot, because the slot's name is
            // what onTouchEnded looks up.
            if (getIsClickNode(slot, touch.location) || getIsClickNode(slot->childByName("wan"), touch.location)) {
                setClickNode(slot);
                return true;
            }
        }
    }
    setClickNode(hitChild(panel, {"close", "tuichu"}, touch.location));
    return true;
}

void TuiChuView::onTouchEnded(const Touch& touch) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    // Slots are told apart by their parent, since their own names are the keys for findApp. A name
    // it does not find makes the tap do nothing.
    if (clicked->parent() && clicked->parent()->name() == "gengduo") {
        if (const APP_TYPE* app = AppManager::getInstance()->findApp(APP_CATALOGUE_TUICHU, clicked->name()))
            SDKManager::onApp(app->app_link);
    } else if (clicked->name() == "close") {
        slidePanelOut(this, nullptr);
    } else if (clicked->name() == "tuichu") {
        SDKManager::onExit();
    }
}
