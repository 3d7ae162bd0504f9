#include "game/promotion/app_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "game/app/reader_manager.h"
#include "game/platform/sdk_manager.h"
#include "game/promotion/app_catalogue_poll.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/promotion_panel_slide.h"
#include "game/state/data_manager.h"

using namespace engine;

namespace {

// Breathing room under the last row, so it is not glued to the window's edge.
constexpr float kBottomMargin = 24;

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
    Node* scroll = Node::create();
    scroll->setName("scroll_view");
    scroll->setContentSize(window);
    addChild(scroll);
    scrollView_ = scroll;
    if (ui) {
        setUINode(ui);
        scroll->addChild(ui);
        for (Node* child : ui->children())
            if (child->name() == "close") child->setVisible(false);  // the fixed close bar replaces it
    }
    if (bar) {
        addChild(bar);
        closeBar_ = bar;
    }
    setScrollOffset(0);
    if (DataManager::getInstance()->getISAPPQUEST()) {
        addXin();
        addGengDuo();
        slidePanelIn(this);
        run(act::sequence({act::delay(kPanelSlideSeconds), act::call([this] { addAutoIcon(); })}));
    } else {
        if (Node* slots = xin())
            for (Node* slot : slots->children()) slot->setVisible(false);
        startAppCataloguePoll(this, kAppPollTagWall, [this] {
            addXin();
            addGengDuo();
            addAutoIcon();
        });
    }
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

void AppView::getHttp() {
    if (!getHttpRound()) return;
    stopActionByTag(kAppPollTagWall);
    addXin();
    addGengDuo();
    addAutoIcon();
}

void AppView::addXin() {
    Node* slots = xin();
    if (!slots) return;
    const size_t m = AppManager::getInstance()->getApps(APP_CATALOGUE_XIN).size();
    const std::vector<Node*> children = slots->children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (i < m)
            queue_.addIcon(children[i], APP_CATALOGUE_XIN, i);
        else
            children[i]->setVisible(false);
    }
}

void AppView::addGengDuo() {
    Node* rowsParent = gengDuo();
    if (!rowsParent) return;
    rowsParent->removeAllChildren();
    const size_t n = AppManager::getInstance()->getApps(APP_CATALOGUE_HUOBAO).size();
    const int rows = n == 0 ? 0 : static_cast<int>((n + kAppsPerRow - 1) / kAppsPerRow);
    float top = 0;  // rows hang below one another from the top of "gengduo"
    size_t next = 0;
    for (int r = 0; r < rows; ++r) {
        Node* row = ReaderManager::getNodeFromStudio(rowLayout(r, rows), ALIGN_NONE, SCALE_NONE, 680, 1024);
        if (!row) continue;
        const float height = row->contentSize().height * row->scaleY();
        row->setPosition(0, top - height);
        row->setTag(r);
        top -= height;
        rowsParent->addChild(row);
        for (Node* slot : std::vector<Node*>(row->children())) {
            if (next < n)
                queue_.addIcon(slot, APP_CATALOGUE_HUOBAO, next++);
            else
                slot->setVisible(false);
        }
    }
    // The wall scrolls as far as its rows reach, whatever the layouts' sizes: every row can be
    // brought on screen.
    setScrollOffset(0);
    float lowest = 0;
    for (Node* row : rowsParent->children()) lowest = std::min(lowest, row->worldBox().minY());
    if (Node* slots = xin())
        for (Node* slot : slots->children())
            if (slot->visible()) lowest = std::min(lowest, slot->worldBox().minY());
    maxScroll_ = lowest < 0 ? -lowest + kBottomMargin : 0;
    if (Node* scroll = scrollView_.get()) {
        const Size window = Director::instance().windowSize();
        scroll->setContentSize({window.width, window.height + maxScroll_});
    }
    setScrollOffset(0);  // a freshly built wall starts at the top
}

void AppView::addAutoIcon() { scheduleAppIconRetry(this, &queue_); }

void AppView::setScrollOffset(float offset) {
    scroll_ = std::clamp(offset, 0.0f, maxScroll_);
    if (Node* scroll = scrollView_.get()) scroll->setPosition(0, scroll_);
}

bool AppView::onTouchBegan(const Touch& touch) {
    setClickNode(nullptr);
    scrolling_ = false;
    if (Node* bar = closeBar_.get())
        if (Node* close = hitChild(bar, {"close"}, touch.location)) {
            setClickNode(close);
            return true;
        }
    setClickNode(this);
    scrolling_ = true;
    beganAt_ = lastAt_ = touch.location;
    return true;
}

void AppView::onTouchMoved(const Touch& touch) {
    if (!scrolling_ || getClickNode() != this) return;
    setScrollOffset(scroll_ + (touch.location.y - lastAt_.y));
    lastAt_ = touch.location;
}

void AppView::onTouchEnded(const Touch& touch) {
    Node* clicked = getClickNode();
    setClickNode(nullptr);
    if (!clicked) return;
    if (clicked == this) {
        scrolling_ = false;
        if (std::fabs(touch.location.x - beganAt_.x) <= kTapSlop && std::fabs(touch.location.y - beganAt_.y) <= kTapSlop)
            openAppAt(touch.location);
    } else if (clicked->name() == "close") {
        slidePanelOut(this, nullptr);
    }
}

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
