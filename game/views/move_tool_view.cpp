/*
 * Turns sideways swipes into page changes by sliding the "tool" container under the UI node. A
 * touch that lands on a tool or the background sets the click node; while that node is set, moves
 * drag the container, and the release picks the page and lets onInitPage settle it.
 */
#include "game/views/move_tool_view.h"

#include <string>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/media/sprite.h"

using namespace engine;

namespace {
// A swipe turns the page once it spans a seventh of the window.
constexpr float kSwipeFraction = 1.0f / 7;
}  // namespace

void MoveToolView::onEnter() {
    ToolView::onEnter();
    setDropType(TOOL_DROP_PULL);
}

Node* MoveToolView::pageNode(int32_t page) const {
    Node* container = getToolNode();
    return container ? container->childByName(std::string(kToolName) + std::to_string(page)) : nullptr;
}

bool MoveToolView::onTouchBegan(const Touch& touch) {
    if (ToolView::onTouchBegan(touch)) return true;
    Node* ui = getUINode();
    Node* bg = ui ? ui->childByName(kBackgroundName) : nullptr;
    if (!getIsClickNode(bg, touch.location)) return false;
    setClickNode(bg);
    return true;
}

void MoveToolView::onTouchMoved(const Touch& touch) {
    // Read before the base call, so a click node that goes away during it is noticed below.
    Node* before = getClickNode();
    ToolView::onTouchMoved(touch);
    Node* container = getToolNode();
    if (!container) return;
    if (getClickNode()) {
        Node* ui = getUINode();
        float scale = ui && ui->scaleX() != 0 ? ui->scaleX() : 1;
        Node* page = pageNode(getCurrentPage());
        // The finger's travel is divided by the UI scale to get container units, then offset by
        // the page's own place: page 2 at x 680, pulled 100 left at scale 1, gives -780.
        container->setX((touch.location.x - getTouchStart().x) / scale - (page ? page->x() : 0));
    } else if (before) {
        // The drag has just begun: the pages go back under the tool that left them.
        onInitPage(true);
    }
}

void MoveToolView::onTouchEnded(const Touch& touch) {
    ToolView::onTouchEnded(touch);
    if (!getClickNode()) return;
    float swiped = touch.location.x - getTouchStart().x;
    float turn = Director::instance().windowSize().width * kSwipeFraction;
    // With a window 700 wide the swipe must exceed 100. At the first or last page an outward swipe
    // changes nothing and the container slides back.
    if (getCurrentPage() >= 2 && swiped > turn)
        setCurrentPage(getCurrentPage() - 1);
    else if (getCurrentPage() < getMaxPage() && -swiped > turn)
        setCurrentPage(getCurrentPage() + 1);
    onInitPage(true);
}

void MoveToolView::onInitPage(bool animated) {
    if (Node* container = getToolNode()) {
        // Page 1 rests at x 0, page 3 at -1360.
        Vec2 shown{(1 - getCurrentPage()) * kPageWidth, 0};
        if (animated) {
            container->stopAllActions();
            container->run(act::moveTo(kPageSnapSeconds, shown));
        } else {
            // The first showing starts on the last page and scrolls past every page once.
            container->setX((1 - getMaxPage()) * kPageWidth);
            container->stopAllActions();
            container->run(act::moveTo(getMaxPage() * kPagePassSeconds, shown));
        }
    } else {
        logLine("MoveToolView: the panel's layout has no \"tool\" child; no page to show");
    }
    drawPageDots();
    if (getLastPage() != getCurrentPage()) {
        // Stored before the call, so showing the same page again from onDecodePage does not call
        // it twice. The last page starts as 1, so a first showing of page 1 makes no call.
        setLastPage(getCurrentPage());
        onDecodePage();
    }
}

void MoveToolView::drawPageDots() {
    Node* ui = getUINode();
    if (!ui) return;
    Node* dots = pageDots_.get();
    if (!dots) {
        dots = Node::create();
        ui->addChild(dots);
        pageDots_ = dots;
    }
    dots->removeAllChildren();
    for (int32_t k = 1; k <= getMaxPage(); ++k) {
        Sprite* dot = Sprite::create(k == getCurrentPage() ? kDotCurrent : kDotOther);
        if (!dot) continue;
        float w = dot->contentSize().width, h = dot->contentSize().height;
        // Centres the row: 3 dots 20 wide are 30 apart and stand at 295, 325 and 355.
        dot->setPosition(1.5f * w * (k - 1) + (kPageWidth - 1.5f * w * getMaxPage()) / 2, 0.75f * h);
        dots->addChild(dot);
    }
}
