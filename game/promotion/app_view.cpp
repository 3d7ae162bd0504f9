/*
 * Builds a scrolling wall of app icons from two catalogues and opens the app that is tapped. onRun
 * loads the layouts, then either fills the wall at once or starts a poll with fill as its
 * callback. The rows hang inside the scroll view's content, so addGengDuo also measures them and
 * sets how far the wall scrolls. Touches reach the wall first: it keeps those on the close bar and
 * forwards the rest to the scroll view, and one that barely moved ends in openAppAt.
 */
#include "game/promotion/app_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/ui/scroll_view.h"
#include "game/app/reader_manager.h"
#include "game/platform/sdk_manager.h"
#include "game/promotion/app_catalogue_poll.h"
#include "game/promotion/app_cheer.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/app_slot_label.h"
#include "game/promotion/promotion_panel_slide.h"
#include "game/state/data_manager.h"

using namespace engine;

namespace {

// Breathing room under the last row, so it is not glued to the window's edge.
constexpr float kBottomMargin = 24;

// Picks a row's layout by its place. The single row is tested first because row 0 would otherwise
// match the top layout. Three rows take shang, zhong and xia in turn; two rows have no middle one.
const char* rowLayout(int row, int rows) {
    if (rows == 1) return "apps/apps_1ceng_shu.csb";
    if (row == 0) return "apps/apps_shang_shu.csb";
    return row == rows - 1 ? "apps/apps_xia_shu.csb" : "apps/apps_zhong_shu.csb";
}

}  // namespace

void AppView::onRun() {
    const Size window = Director::instance().windowSize();
    if (Node* bg = ReaderManager::getNodeFromStudio("apps/apps_bj_shu.csb", ALIGN_CENTER, SCALE_BIG, 680, 1024)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    Node* ui = ReaderManager::getNodeFromStudio("apps/apps_shu.csb", ALIGN_TOP_MIDDLE, SCALE_SMALL, 680, 1024);
    Node* bar = ReaderManager::getNodeFromStudio("apps/apps_shu_close.csb", ALIGN_LEFT_TOP, SCALE_SMALL, 680, 1024);
    ScrollView* scroll = ScrollView::create(window);
    scroll->setName("scroll_view");
    scroll->setAnchor({0, 0});
    scroll->setPosition(0, 0);
    // The wall hands the scroll view its touches itself, after it has looked for the close bar.
    scroll->setTouchEnabled(false);
    scroll->setSwallowsTouches(false);
    addChild(scroll);
    scrollView_ = scroll;
    if (ui) {
        setUINode(ui);
        // Kept before any growth: addGengDuo places the node relative to this point on every
        // build, so repeated builds do not add their shifts together.
        uiHome_ = ui->position();
        scroll->addContent(ui);
        for (Node* child : ui->children())
            if (child->name() == "close") child->setVisible(false);  // the fixed close bar replaces it
    }
    scroll->scrollToTop();
    if (bar) {
        addChild(bar);
        closeBar_ = bar;
    }
    if (DataManager::getInstance()->getISAPPQUEST()) {
        addXin();
        addGengDuo();
        slidePanelIn(this);
        // The icons are queued before the slide starts, while the retry is scheduled only once
        // kPanelSlideSeconds have passed.
        run(act::sequence({act::delay(kPanelSlideSeconds), act::call([this] { addAutoIcon(); })}));
    } else {
        if (Node* slots = xin())
            for (Node* slot : slots->children()) slot->setVisible(false);
        startAppCataloguePoll(this, kAppPollTagWall, [this] { fill(); });
    }
    showCheerUnlessApps();
}

// addXin has to run before addGengDuo, which counts the new-app slots still visible when it
// measures the wall's lowest point.
void AppView::fill() {
    addXin();
    addGengDuo();
    addAutoIcon();
    showCheerUnlessApps();
}

void AppView::showCheerUnlessApps() {
    Node* gundong = getUINode() ? getUINode()->childByName("gundong") : nullptr;
    if (!gundong) return;
    cheerUnlessApps(gundong->childByName("soon"), {xin(), gengDuo()},
                    {gundong->childByName("xin_title"), gundong->childByName("huobao_title")});
}

void AppView::onEnter() {
    SDKManager::hideBanner();
    UIView::onEnter();
}

void AppView::onExit() {
    UIView::onExit();
    SDKManager::showBanner();
}

Node* AppView::xin() const {
    Node* gundong = getUINode() ? getUINode()->childByName("gundong") : nullptr;
    return gundong ? gundong->childByName("xin") : nullptr;
}

Node* AppView::gengDuo() const {
    Node* gundong = getUINode() ? getUINode()->childByName("gundong") : nullptr;
    return gundong ? gundong->childByName("gengduo") : nullptr;
}

// Goes on only when getHttpRound returns true, and stops the wall's poll before filling.
void AppView::getHttp() {
    if (!getHttpRound()) return;
    stopActionByTag(kAppPollTagWall);
    fill();
}

void AppView::addXin() {
    Node* slots = xin();
    if (!slots) return;
    const size_t m = AppManager::getInstance()->getApps(APP_CATALOGUE_XIN).size();
    const std::vector<Node*> children = slots->children();
    // Slot i takes record i. With six slots and four records, slots 4 and 5 are hidden; records
    // beyond the last slot are not shown here.
    for (size_t i = 0; i < children.size(); ++i) {
        if (i < m)
            queue_.addIcon(children[i], APP_CATALOGUE_XIN, i);
        else
            children[i]->setVisible(false);
    }
    // Comes after the hiding, since only visible slots take part in finding the smallest name
    // size.
    evenRowLabels(slots);
}

void AppView::addGengDuo() {
    Node* rowsParent = gengDuo();
    if (!rowsParent) return;
    // Every call rebuilds the rows from nothing, so a second fill does not hang new rows beside
    // the old ones.
    rowsParent->removeAllChildren();
    const size_t n = AppManager::getInstance()->getApps(APP_CATALOGUE_HUOBAO).size();
    // Rounds up to whole rows: 10 apps give 14 / 5 = 2 rows, 11 give 15 / 5 = 3.
    const int rows = n == 0 ? 0 : static_cast<int>((n + kAppsPerRow - 1) / kAppsPerRow);
    float top = 0;  // rows hang below one another from the top of "gengduo"
    size_t next = 0;
    for (int r = 0; r < rows; ++r) {
        Node* row = ReaderManager::getNodeFromStudio(rowLayout(r, rows), ALIGN_NONE, SCALE_NONE, 680, 1024);
        // A row whose layout does not load uses up no records and leaves no gap, as next and top
        // stay where they were.
        if (!row) continue;
        const float height = row->contentSize().height * row->scaleY();
        // Rows stack downwards into negative y: with rows 200 high, the first stands at -200 and
        // the second at -400.
        row->setPosition(0, top - height);
        row->setTag(r);
        top -= height;
        rowsParent->addChild(row);
        // next runs on across the rows, so 12 apps in rows of five leave records 10 and 11 for the
        // third row, whose other slots are hidden.
        for (Node* slot : std::vector<Node*>(row->children())) {
            if (next < n)
                queue_.addIcon(slot, APP_CATALOGUE_HUOBAO, next++);
            else
                slot->setVisible(false);
        }
        evenRowLabels(row);
    }
    // The wall scrolls as far as its rows reach, whatever the layouts' sizes: every row can be
    // brought on screen. Measured with the UI node where its alignment put it.
    ScrollView* scroll = scrollView_.get();
    if (!scroll) return;
    const Size window = Director::instance().windowSize();
    // Puts size, offset and UI node back to their starting state before measuring. World boxes
    // move with all three, so growth or scrolling left from an earlier build would falsify the
    // result.
    scroll->setInnerSize(window);
    scroll->setOffset({0, 0});
    if (Node* ui = getUINode()) ui->setPosition(uiHome_);
    float lowest = 0;
    for (Node* row : rowsParent->children()) lowest = std::min(lowest, row->worldBox().minY());
    if (Node* slots = xin())
        for (Node* slot : slots->children())
            if (slot->visible()) lowest = std::min(lowest, slot->worldBox().minY());
    // lowest starts at 0 and can only fall, so a wall that fits the window gets no extra height. A
    // lowest edge at -300 gives 300 + 24 = 324.
    const float below = lowest < 0 ? -lowest + kBottomMargin : 0;
    scroll->setInnerSize({window.width, window.height + below});
    // The content grows by the same amount as the node is raised, which keeps the top in place and
    // brings the lowest row above the bottom edge.
    if (Node* ui = getUINode()) ui->setPosition(uiHome_.x, uiHome_.y + below);
    scroll->scrollToTop();  // a freshly built wall starts at the top
}

void AppView::addAutoIcon() { scheduleAppIconRetry(this, &queue_); }

// The wall's top lies at minOffset, so the distance is counted from there: an offset of -300 with
// a minimum of -324 gives 24. Without a scroll view it is 0.
float AppView::getScrollOffset() const {
    ScrollView* scroll = scrollView_.get();
    return scroll ? scroll->offset().y - scroll->minOffset().y : 0;
}

float AppView::getMaxScroll() const {
    ScrollView* scroll = scrollView_.get();
    return scroll ? scroll->maxOffset().y - scroll->minOffset().y : 0;
}

// Takes a distance from the top and turns it back into a scroll view offset. With a minimum of
// -324 and a maximum of 0, asking for 500 is cut to 324 and sets 0.
void AppView::setScrollOffset(float offset) {
    if (ScrollView* scroll = scrollView_.get())
        scroll->setOffset({0, scroll->minOffset().y + std::clamp(offset, 0.0f, getMaxScroll())});
}

bool AppView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    if (Node* bar = closeBar_.get())
        if (Node* close = hitChild(bar, {"close"}, touch.location)) {
            setClickNode(close);
            return true;
        }
    // The wall itself as click node marks a touch that belongs to the scroll view; onTouchMoved
    // and onTouchEnded test for it, so a touch begun on the close bar never drags.
    setClickNode(this);
    beganAt_ = lastAt_ = touch.location;
    if (ScrollView* scroll = scrollView_.get()) scroll->touchBegan(touch);
    return true;
}

void AppView::onTouchMoved(const Touch& touch) {
    if (getClickNode() != this) return;
    if (ScrollView* scroll = scrollView_.get()) scroll->touchMoved(touch);
    lastAt_ = touch.location;
}

void AppView::onTouchEnded(const Touch& touch) {
    Node* clicked = getClickNode();
    setClickNode(nullptr);
    if (!clicked) return;
    if (clicked == this) {
        if (ScrollView* scroll = scrollView_.get()) scroll->touchEnded(touch);
        // Compares only the start and end points, each axis by itself: 20 units across and 20 up
        // still count as a tap, 21 on either axis do not.
        if (std::fabs(touch.location.x - beganAt_.x) <= kTapSlop && std::fabs(touch.location.y - beganAt_.y) <= kTapSlop)
            openAppAt(touch.location);
    } else if (clicked->name() == "close") {
        slidePanelOut(this, nullptr);
    }
}

// The first slot hit ends the search, even when no record has its name and nothing opens. Each
// section looks in the catalogue it was filled from, so slots must carry their app's name.
void AppView::openAppAt(Vec2 point) {
    AppManager* apps = AppManager::getInstance();
    if (Node* slots = xin())
        for (Node* slot : slots->children())
            if (getIsClickNode(slot, point)) {
                if (const APP_TYPE* app = apps->findApp(APP_CATALOGUE_XIN, slot->name())) SDKManager::onApp(app->app_link);
                return;
            }
    if (Node* rows = gengDuo())
        for (Node* row : rows->children())
            for (Node* slot : row->children())
                if (getIsClickNode(slot, point)) {
                    if (const APP_TYPE* app = apps->findApp(APP_CATALOGUE_HUOBAO, slot->name()))
                        SDKManager::onApp(app->app_link);
                    return;
                }
}
