#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/input/input_dispatcher.h"
#include "engine/render/painter.h"
#include "engine/ui/scroll_view_delegate.h"

namespace engine {
namespace {

constexpr int kGlideTag = 0x5c011;       // the timed offset change, stopped by a new drag
constexpr const char* kSettleKey = "scroll_view_settle";
constexpr float kFriction = 0.92f;       // speed kept each frame after a release
constexpr float kStopSpeed = 0.5f;       // below this (units a frame) the content rests
constexpr float kPastEndBrake = 0.5f;    // speed kept each frame while past an end
constexpr float kSpringBack = 0.8f;      // part of the distance past an end kept each frame
constexpr float kPastEndDrag = 0.5f;     // a drag past an end moves the content this much
constexpr double kFlickWindow = 0.1;     // a finger resting longer than this before release flicks nothing

}  // namespace

ScrollView* ScrollView::create(Size viewSize) {
    auto* view = makeNode<ScrollView>();
    view->init(viewSize);
    return view;
}

ScrollView::ScrollView() = default;

bool ScrollView::init(Size viewSize) {
    container_ = Node::create();
    addChild(container_);
    setContentSize(viewSize);
    // Content fills the view until it is measured: scrolled to its top, content of no size would
    // stand a whole view above it, out of sight.
    container_->setContentSize(viewSize);
    listener_ = TouchListener::create();
    listener_->swallows = swallows_;
    listener_->onBegan = [this](const Touch& t) { return touchBegan(t); };
    listener_->onMoved = [this](const Touch& t) { touchMoved(t); };
    listener_->onEnded = [this](const Touch& t) { touchEnded(t); };
    listener_->onCancelled = [this](const Touch& t) { touchCancelled(t); };
    return true;
}

void ScrollView::setContentSize(Size viewSize) {
    Node::setContentSize(viewSize);
}

void ScrollView::setInnerSize(Size size) {
    container_->setContentSize(size);
}

Size ScrollView::innerSize() const {
    return container_->contentSize();
}

Vec2 ScrollView::offset() const {
    return container_->position();
}

Vec2 ScrollView::minOffset() const {
    return {0, viewSize().height - innerSize().height};
}

Vec2 ScrollView::maxOffset() const {
    // A short content rests at the top: its end is already in view there.
    return {0, std::max(0.0f, minOffset().y)};
}

float ScrollView::clampedY(float y) const {
    return std::clamp(y, minOffset().y, maxOffset().y);
}

void ScrollView::moveTo(Vec2 offset) {
    container_->setPosition(0, offset.y);
    onScrolled();
    if (delegate_) delegate_->didScroll(*this);
}

void ScrollView::setOffset(Vec2 offset) {
    stopActionByTag(kGlideTag);
    velocity_ = 0;
    if (settling_) {
        unschedule(kSettleKey);
        settling_ = false;
    }
    moveTo(offset);
}

void ScrollView::setOffsetInDuration(Vec2 to, float seconds) {
    setOffset(offset());
    if (seconds <= 0) return setOffset(to);
    Vec2 from = offset();
    Action* glide = act::progress(seconds, [this, from, to](Node*, float t) { moveTo(from + (to - from) * t); });
    glide->setTag(kGlideTag);
    run(glide);
}

void ScrollView::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (!running()) return;
    if (enabled) InputDispatcher::instance().add(listener_.get(), this);
    else InputDispatcher::instance().remove(listener_.get());
}

void ScrollView::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    listener_->swallows = swallows;
}

void ScrollView::onEnter() {
    Node::onEnter();
    if (touchEnabled_) InputDispatcher::instance().add(listener_.get(), this);
}

void ScrollView::onExit() {
    InputDispatcher::instance().remove(listener_.get());
    tracking_ = false;
    Node::onExit();
}

bool ScrollView::visibleOnScreen() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->visible()) return false;
    }
    return true;
}

bool ScrollView::hits(Vec2 windowPoint) const {
    Vec2 p = toLocal(windowPoint);
    return p.x >= 0 && p.y >= 0 && p.x <= viewSize().width && p.y <= viewSize().height;
}

float ScrollView::localY(Vec2 windowPoint) const {
    return toLocal(windowPoint).y;
}

bool ScrollView::touchBegan(const Touch& touch) {
    // The same touch handed in by a caller and by the view's own listener counts once.
    if (tracking_) return touch.id == finger_ && touch.location == last_;
    if (!visibleOnScreen() || !hits(touch.location)) return false;
    setOffset(offset());  // a finger stops a glide or the inertia where they are
    tracking_ = true;
    dragged_ = false;
    finger_ = touch.id;
    start_ = last_ = touch.location;
    lastMoveTime_ = Director::instance().time();
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (!tracking_ || touch.id != finger_ || touch.location == last_) return;
    float dy = localY(touch.location) - localY(last_);
    last_ = touch.location;
    if (!dragged_ && std::fabs(localY(touch.location) - localY(start_)) <= kTapSlop &&
        std::fabs(toLocal(touch.location).x - toLocal(start_).x) <= kTapSlop) {
        return;
    }
    dragged_ = true;
    float y = offset().y;
    bool pastEnd = y < minOffset().y || y > maxOffset().y;
    velocity_ = std::clamp(dy, -viewSize().height / 4, viewSize().height / 4);
    lastMoveTime_ = Director::instance().time();
    moveTo({0, y + (pastEnd ? dy * kPastEndDrag : dy)});
}

void ScrollView::touchEnded(const Touch& touch) {
    if (!tracking_ || touch.id != finger_) return;
    tracking_ = false;
    if (Director::instance().time() - lastMoveTime_ > kFlickWindow) velocity_ = 0;
    startSettling();
}

void ScrollView::startSettling() {
    float y = offset().y;
    if (std::fabs(velocity_) < kStopSpeed && y == clampedY(y)) {
        velocity_ = 0;
        return;
    }
    if (settling_) return;
    settling_ = true;
    schedule(kSettleKey, 0, [this](float dt) { settle(dt); });
}

void ScrollView::settle(float dt) {
    float frames = dt * 60;
    float y = offset().y;
    float bound = clampedY(y);
    if (std::fabs(velocity_) >= kStopSpeed) {
        y += velocity_ * frames;
        velocity_ *= std::pow(y == clampedY(y) ? kFriction : kPastEndBrake, frames);
    } else {
        velocity_ = 0;
        y = bound + (y - bound) * std::pow(kSpringBack, frames);
        if (std::fabs(y - bound) < 0.5f) y = bound;
    }
    moveTo({0, y});
    if (velocity_ == 0 && y == clampedY(y)) {
        settling_ = false;
        unschedule(kSettleKey);
    }
}

void ScrollView::visit(Painter& painter, const DrawState& parent) {
    if (!visible() || !clipping_) return Node::visit(painter, parent);
    DrawState state = drawStateUnder(parent);
    painter.pushClip(state.world.apply(Rect(0, 0, viewSize().width, viewSize().height)));
    Node::visit(painter, parent);
    painter.popClip();
}

}  // namespace engine
