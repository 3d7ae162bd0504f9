/*
 * Turns touches on a two-level tree of nodes into taps and drags, and animates those nodes or puts
 * them back. onEnter() records the layout that onInitTool() later restores. A touch first picks a
 * click node; a drag that is accepted clears it, and from then on the empty click node is what
 * sends moves and the end of the touch to the drop callbacks and not to the tap path.
 */
#include "game/views/tool_view.h"

#include <string_view>

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "game/app/screen_manager.h"
#include "game/rewards/collection_manager.h"
#include "game/state/lock_manager.h"
#include "game/state/sound_manager.h"
#include "game/views/opacity_state.h"

using namespace engine;

namespace {
constexpr float kJumpHeight = 50;
constexpr float kJumpSeconds = 0.5f;
constexpr float kShakeAngle = 15;
constexpr float kShakeSeconds = 0.5f;
constexpr float kLiftHeight = 30;
constexpr float kLiftSeconds = 0.2f;
constexpr float kComeDepth = 400;  // design units below the screen, scaled to its width
constexpr float kComeSeconds = 0.5f;

// The size test has to come first: with a two-letter s and a three-letter tail the subtraction
// would wrap round and substr would throw.
bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Every tool of every group, in group order then tool order.
template <class Fn>
void forEachTool(Node* container, Fn fn) {
    if (!container) return;
    // Copies: a callback may reorder children (a new z) while we walk them.
    std::vector<Node*> groups = container->children();
    // The copies hold plain pointers and keep no node alive, so fn must not free a group or tool
    // still to be visited.
    for (Node* group : groups) {
        std::vector<Node*> tools = group->children();
        for (Node* tool : tools) fn(group, tool);
    }
}
}  // namespace

Node* ToolView::getToolNode() const {
    Node* ui = getUINode();
    return ui ? ui->childByName(kToolName) : nullptr;
}

bool ToolView::isLocked(const Node* tool) const { return LockManager::getInstance()->getNodeIsLock(tool); }

// Only onTouchBegan() asks this. forEachTool() visits shadows and decorations too, so they are
// captured and restored along with the tools.
bool ToolView::isTool(const Node* node) const {
    return node->name() != kDecorationName && node->name() != kShadowName;
}

void ToolView::onEnter() {
    // Replaces the member's default of pull at each entry, so a panel that wants pull sets it
    // after this runs or overrides getDropType().
    setDropType(TOOL_DROP_TOUCH);
    DropView::onEnter();
    Node* container = getToolNode();
    if (!container) {
        logLine("ToolView: the panel's layout has no \"tool\" child; the panel has no tools");
        return;
    }
    // A panel that leaves and enters again captures its layout once more, not twice over.
    toolPositions_.clear();
    forEachTool(container, [this](Node* group, Node* tool) {
        toolPositions_.push_back({group->name() + tool->name(), tool->tag(), tool->position(), tool->rotation()});
        LockManager::getInstance()->addNodeLock(tool);
    });
}

bool ToolView::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    setClickNode(nullptr);
    Node* container = getToolNode();
    if (!container) return false;
    for (Node* group : container->children()) {
        const std::vector<Node*>& tools = group->children();
        // The tool drawn on top is asked first.
        for (auto it = tools.rbegin(); it != tools.rend(); ++it) {
            Node* tool = *it;
            if (!isTool(tool) || !getIsClickNode(tool, touch.location)) continue;
            setClickNode(tool);
            // A locked tool, or one whose drag is refused, stays the click node, so the touch can
            // still end as a tap. When a drag starts the node is cleared but the touch is still
            // claimed, which is what lets the later moves reach onToolDropMoved().
            if (getDropType() == TOOL_DROP_TOUCH && !isLocked(tool) && onToolDropBegan(touch)) setClickNode(nullptr);
            return true;
        }
    }
    return false;
}

void ToolView::tryDrag(const Touch& touch) {
    Node* tool = getClickNode();
    if (tool && !isLocked(tool) && onToolDropBegan(touch)) setClickNode(nullptr);
}

void ToolView::onTouchMoved(const Touch& touch) {
    Node* clicked = getClickNode();
    if (!clicked) {
        onToolDropMoved(touch);
        return;
    }
    if (clicked->name() == kBackgroundName || getDropType() != TOOL_DROP_PULL) return;
    float pull = kPullDistance * ScreenManager::getScreenSmallScale680_1024();
    // The pull counts upwards, or to the left when the panel is vertical. At a scale of 0.5 the
    // threshold is 60 × 0.5 = 30, so a touch that began at y 100 asks for a drag once it reaches y
    // 130. After a refusal, each further move past that point asks again.
    float pulled = getIsVertical() ? touchStart_.x - touch.location.x : touch.location.y - touchStart_.y;
    if (pulled >= pull) tryDrag(touch);
}

void ToolView::onTouchEnded(const Touch& touch) {
    Node* clicked = getClickNode();
    if (!clicked) {
        onToolDropEnded(touch);
        // The touch was a drag: the tool put down counts as a use towards the next card.
        CollectionManager::getInstance()->onOpenCollect();
        return;
    }
    // The casts drop the fraction, so 50.9 still counts as a tap and 51 does not. Each axis is
    // tested alone: a move of (50, 50) passes, though it is about 71 long.
    int dx = int(touch.location.x - touchStart_.x);
    int dy = int(touch.location.y - touchStart_.y);
    if (dx > kTapSlop || dx < -kTapSlop || dy > kTapSlop || dy < -kTapSlop) return;
    if (clicked->name() == kBackgroundName) return;
    SoundManager::getInstance()->onPlayEffect(kClickSound);
    if (isLocked(clicked))
        LockManager::getInstance()->onClickNodeLock(clicked);
    else
        onToolClick(touch);
}

void ToolView::onInitTool() {
    forEachTool(getToolNode(), [this](Node* group, Node* tool) {
        // A jump or shake still running would go on changing the place or angle, so actions end
        // before the layout is put back.
        tool->stopAllActions();
        tool->setVisible(true);
        tool->setOpacity(kOpacityPresent);
        std::string name = group->name() + tool->name();
        // The joined name and the tag must both match, and the first record that does wins. A node
        // with no record is still shown at full opacity but keeps its present place, angle and
        // colour.
        for (const TOOLPOSITION& laid : toolPositions_) {
            if (laid.name != name || laid.tag != tool->tag()) continue;
            tool->setPosition(laid.position);
            tool->setRotation(laid.rotation);
            tool->setColor(Color3{255, 255, 255});
            break;
        }
    });
    // Comes last because the loop has just made every node visible, the open box pictures
    // included.
    onDecodeHeZiState(nullptr);
}

void ToolView::onDecodeHeZiState(Node* box) {
    // Every caller closes every box; a box of its own is closed with the rest.
    forEachTool(getToolNode(), [](Node*, Node* tool) {
        const std::string& name = tool->name();
        // A bare "kai" has three letters and is passed over, while "akai" is hidden and "aguan" is
        // shown.
        if (name.size() < 4) return;
        bool open = endsWith(name, "kai"), closed = endsWith(name, "guan");
        if (!open && !closed) return;
        tool->setVisible(closed);
        if (Node* shadow = getYingZi(tool)) shadow->setVisible(tool->visible());
    });
}

void ToolView::onToolClickJump() {
    Node* tool = getClickNode();
    if (!tool) return;
    tool->run(act::jumpBy(kJumpSeconds, {0, 0}, kJumpHeight, 1));
    if (Node* shadow = getYingZi(tool)) {
        shadow->setVisible(false);
        // The delay equals the length of the jump, so the shadow returns as the tool lands.
        shadow->run(act::sequence({act::delay(kJumpSeconds), act::show()}));
    }
}

void ToolView::onToolClickShake() {
    Node* tool = getClickNode();
    if (!tool) return;
    // The first swing runs from the present angle to -15, then the tool rocks between -15 and 15,
    // one second a round. It ends only when the tool's actions are stopped, as onInitTool() does
    // before it resets the angle.
    tool->run(act::forever(
        act::sequence({act::rotateTo(kShakeSeconds, -kShakeAngle), act::rotateTo(kShakeSeconds, kShakeAngle)})));
    if (Node* shadow = getYingZi(tool)) shadow->setVisible(false);
}

void ToolView::onToolClickMove() {
    Node* tool = getClickNode();
    if (!tool) return;
    // The target is taken from where the tool is now: from y 100 it rises to 130, and a second
    // call made there goes to 160.
    tool->run(act::moveTo(kLiftSeconds, tool->position() + Vec2{0, kLiftHeight}));
    if (Node* shadow = getYingZi(tool)) shadow->setVisible(false);
}

void ToolView::onForeverJumpTool(const std::string& name, bool reset) {
    if (reset) onInitTool();
    Node* found = nullptr;
    forEachTool(getToolNode(), [&](Node*, Node* tool) {
        if (!found && tool->name() == name) found = tool;
    });
    if (!found) {
        logLine("ToolView: no tool named \"" + name + "\" to point at");
        return;
    }
    found->stopAllActions();
    found->run(act::forever(act::jumpBy(kJumpSeconds, {0, 0}, kJumpHeight, 1)));
    if (Node* shadow = getYingZi(found)) shadow->setOpacity(kOpacityGone);
}

void ToolView::addComeAction(TOOL_COME_ROTAION from) {
    stopAllActions();
    if (from != TOOL_COME_BOTTOM) return;
    // At a width scale of 0.5 the panel starts at y -200 and slides to the origin, overshooting a
    // little before it settles.
    setY(-kComeDepth * ScreenManager::getScreenFullScaleX680_1024());
    run(act::backOut(act::moveTo(kComeSeconds, {0, 0})));
}
