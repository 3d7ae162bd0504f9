/*
 * Implements the scene graph: a tree of counted children, their transforms and inherited tint,
 * entering and leaving the running scene, and drawing. Actions, schedules and listeners live in
 * shared managers that are handed the node's address, so destruction and cleanup() both go through
 * stopEverything(). Children stay sorted by z, which insertChild() maintains and visit() relies
 * on. addChild() enters a child when its parent is running, and removeChild() exits it before
 * detaching it. Changes to running_ and paused_ reach the managers through updateActivity().
 */
#include "engine/core/node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/input/touch.h"
#include "engine/core/ownership_fault.h"

namespace engine {

namespace {

// Adding 127 rounds the quotient to the nearest byte, and 255 is neutral: 100 * 255 gives back
// 100, while 128 * 128 gives 64.
uint8_t mulByte(uint8_t a, uint8_t b) { return static_cast<uint8_t>((unsigned(a) * b + 127) / 255); }

// Quarter turns are common (rotated pictures, layouts) and deserve exact zeros, not 1e-8.
void sinCos(float degrees, float& s, float& c) {
    // Nearly every node stands upright, and every brush step and frame asks for its transform.
    if (degrees == 0) {
        s = 0, c = 1;
        return;
    }
    double turns = degrees / 90.0;
    double whole = std::round(turns);
    if (turns == whole) {
        static constexpr float kSin[4] = {0, 1, 0, -1}, kCos[4] = {1, 0, -1, 0};
        int q = static_cast<int>(std::fmod(whole, 4.0));
        // fmod keeps the sign of its input: -90 degrees gives q = -1, which becomes 3, so sine -1
        // and cosine 0.
        if (q < 0) q += 4;
        s = kSin[q];
        c = kCos[q];
        return;
    }
    double r = degrees * 3.14159265358979323846 / 180.0;
    s = static_cast<float>(std::sin(r));
    c = static_cast<float>(std::cos(r));
}

// Setters use this to keep the old value when given NaN or infinity, which would otherwise spread
// through the transforms of the whole subtree.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

Node* Node::create() { return makeNode<Node>(); }

Node::~Node() {
    // Comes first, so that the managers drop this address before the node is gone.
    stopEverything();
    for (Node* child : children_) {
        // A child may outlive this node through another count, so its link back is cleared before
        // the release.
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::stopEverything() {
    ActionManager::instance().removeAll(this);
    Scheduler::instance().unscheduleAll(this);
    InputDispatcher::instance().removeAllFor(this);
}

// ---- tree ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZ, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, std::string_view name) {
    if (child) child->name_ = name;
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ) {
    if (!child) {
        logLine("node: addChild of none ignored");
        return;
    }
    if (child->parent_) {
        logf("node: \"%s\" already has a parent; addChild ignored", child->name_.c_str());
        ownershipFault();
        return;
    }
    // The walk goes up from this node, so a whole subtree can be refused without searching it.
    if (child == this || child->isAncestorOf(this)) {
        logf("node: adding \"%s\" would make a cycle; ignored", child->name_.c_str());
        return;
    }
    // This count belongs to children_; removeChild() or the destructor gives it up.
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    insertChild(child);
    // Entering comes last, when the child is already linked and in its place, so its onEnter() can
    // use parent() and its siblings.
    if (running_ && !child->running_) child->onEnter();
}

void Node::insertChild(Node* child) {
    // After every sibling of the same z: ties keep insertion order.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                               [](int z, const Node* n) { return z < n->localZ_; });
    // The list must already be sorted: with z values 0, 0, 1 a new 0 goes in at index 2.
    children_.insert(at, child);
}

void Node::setLocalZ(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The pointer is only moved within the list, so the parent's count stays as it is. It has to
    // come out first, because its new z may break the order that insertChild() searches by.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertChild(this);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Keeps the child alive through its own callbacks, even if they drop other counts on it.
    Ref<Node> hold(child);
    if (child->running_) child->onExit();
    if (child->parent_ != this) return;  // its exit already took it elsewhere
    if (cleanup) child->cleanup();
    // The position is looked up only now, since the callbacks above may have changed the list.
    children_.erase(std::find(children_.begin(), children_.end(), child));
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByName(std::string_view name, bool cleanup) { removeChild(childByName(name), cleanup); }

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(childByTag(tag), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    // removeChild() erases from children_, so the loop walks a counted copy. A child that a
    // callback has moved elsewhere meanwhile is skipped by removeChild()'s parent check.
    std::vector<Ref<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot) removeChild(child.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    // If the parent held the last count, this node is destroyed by the time the call returns.
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::childByName(std::string_view name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Node* Node::childByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::findDescendant(std::string_view name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over the second child itself.
        if (Node* d = c->findDescendant(name)) return d;
    }
    return nullptr;
}

bool Node::isAncestorOf(const Node* other) const {
    // The walk starts at the parent, so a node is not its own ancestor; addChild() tests that case
    // separately.
    for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

std::string Node::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string full = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc, so it is freed here after the copy; free
    // accepts null when demangling failed.
    std::free(demangled);
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

// ---- properties ----

void Node::setPosition(Vec2 p) { position_ = {finiteOr(p.x, position_.x), finiteOr(p.y, position_.y)}; }

void Node::setAnchor(Vec2 a) { anchor_ = {finiteOr(a.x, anchor_.x), finiteOr(a.y, anchor_.y)}; }

void Node::setContentSize(Size s) {
    // Unlike position and scale, a bad size does not keep the old value: negative, NaN and
    // infinite sides become 0.
    auto sane = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    size_ = {sane(s.width), sane(s.height)};
}

void Node::setScale(float sx, float sy) {
    scaleX_ = finiteOr(sx, scaleX_);
    scaleY_ = finiteOr(sy, scaleY_);
}

void Node::setRotation(float degrees) { rotation_ = finiteOr(degrees, rotation_); }

uint8_t Node::displayedOpacity() const {
    // The climb ends at the first parent that does not cascade, so opacities above that one have
    // no effect here.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return mulByte(opacity_, parent_->displayedOpacity());
}

Color3 Node::displayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3 p = parent_->displayedColor();
    return {mulByte(color_.r, p.r), mulByte(color_.g, p.g), mulByte(color_.b, p.b)};
}

// ---- space ----

Affine Node::localToParent() const {
    float s, c;
    sinCos(rotation_, s, c);
    Affine m;
    // With y up, these signs turn clockwise: at 90 degrees (s = 1, c = 0) and scale 1, the point
    // (1, 0) maps to (0, -1).
    m.a = c * scaleX_;
    m.b = -s * scaleX_;
    m.c = s * scaleY_;
    m.d = c * scaleY_;
    float ax = anchor_.x * size_.width, ay = anchor_.y * size_.height;
    // The translation is solved so that the anchor point lands on the position: a 100 x 50 node
    // anchored at (0.5, 0.5) and placed at (200, 100), unturned and unscaled, gets tx 150 and ty
    // 75.
    m.tx = position_.x - (m.a * ax + m.c * ay);
    m.ty = position_.y - (m.b * ax + m.d * ay);
    return m;
}

Affine Node::localToWorld() const {
    Affine m = localToParent();
    // Order matters: the node's own transform applies first, then each parent's, moving outward.
    for (const Node* p = parent_; p; p = p->parent_) m = m.then(p->localToParent());
    return m;
}

Affine Node::worldToLocal() const { return localToWorld().inverted(); }

Vec2 Node::toWorld(Vec2 local) const { return localToWorld().apply(local); }

Vec2 Node::toLocal(Vec2 world) const { return worldToLocal().apply(world); }

Rect Node::boundingBox() const { return localToParent().apply(Rect(0, 0, size_.width, size_.height)); }

Rect Node::worldBox() const { return localToWorld().apply(Rect(0, 0, size_.width, size_.height)); }

// ---- actions ----

Action* Node::run(Action* action) {
    if (!action) {
        logLine("node: run of no action ignored");
        return nullptr;
    }
    // The caller should keep the returned pointer, since it can be this clone and not the action
    // passed in.
    if (action->managed()) action = action->clone();
    // The last argument adds the action paused while the node is outside the running scene or
    // paused; updateActivity() resumes it later.
    ActionManager::instance().add(action, this, !active());
    return action;
}

void Node::stopAction(Action* action) {
    ActionManager::instance().remove(action, this);
}

void Node::stopActionByTag(int tag) { ActionManager::instance().removeByTag(tag, this); }

void Node::stopAllActions() { ActionManager::instance().removeAll(this); }

Action* Node::actionByTag(int tag) const { return ActionManager::instance().byTag(tag, this); }

int Node::runningActionCount() const { return ActionManager::instance().count(this); }

// ---- schedules ----

void Node::schedule(std::string_view key, float interval, std::function<void(float)> fn, int repeat, float delay) {
    Scheduler::instance().schedule(this, key, interval, std::move(fn), repeat, delay, !active());
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void(float)> fn) {
    // Repeat 0 means no calls after the first. A negative delay is raised to 0, because schedule()
    // reads a negative one as no delay given.
    Scheduler::instance().schedule(this, key, 0, std::move(fn), 0, std::max(delay, 0.0f), !active());
}

void Node::unschedule(std::string_view key) { Scheduler::instance().unschedule(this, key); }

void Node::unscheduleAll() { Scheduler::instance().unscheduleAll(this); }

bool Node::isScheduled(std::string_view key) const { return Scheduler::instance().isScheduled(this, key); }

// ---- pause and lifecycle ----

void Node::pause() {
    paused_ = true;
    updateActivity();
}

void Node::resume() {
    paused_ = false;
    updateActivity();
}

void Node::updateActivity() {
    // Both conditions must hold, so resume() on a node outside the running scene starts nothing
    // until onEnter(), and a paused node stays paused when it enters.
    if (active()) {
        ActionManager::instance().resumeTarget(this);
        Scheduler::instance().resumeTarget(this);
    } else {
        ActionManager::instance().pauseTarget(this);
        Scheduler::instance().pauseTarget(this);
    }
}

void Node::onEnter() {
    // Set before the children are visited, so a child added by a callback is entered by addChild()
    // at once and the loop below skips it.
    running_ = true;
    updateActivity();
    // A child's onEnter may add or remove siblings: walk a counted snapshot.
    std::vector<Ref<Node>> snapshot(children_.begin(), children_.end());
    // Each child is checked again at its turn: an earlier callback may have removed it, entered
    // it, or taken this node out of the scene.
    for (auto& child : snapshot)
        if (child->parent_ == this && !child->running_ && running_) child->onEnter();
}

void Node::onExit() {
    std::vector<Ref<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot)
        if (child->parent_ == this && child->running_) child->onExit();
    // Cleared after the children have left, so they still see a running parent during their
    // onExit().
    running_ = false;
    updateActivity();
}

void Node::cleanup() {
    stopEverything();
    // cleanup() is virtual and an override may change the list, so a counted copy is walked. The
    // tree itself stays linked.
    std::vector<Ref<Node>> snapshot(children_.begin(), children_.end());
    for (auto& child : snapshot) child->cleanup();
}

// ---- drawing ----

DrawState Node::drawStateUnder(const DrawState& parent) const {
    DrawState s;
    // Carries the parent's finished results down, so a frame does not climb to the root for every
    // node as localToWorld() and displayedOpacity() do.
    s.world = localToParent().then(parent.world);
    s.opacity = parent.cascadeOpacity ? mulByte(opacity_, parent.opacity) : opacity_;
    s.color = parent.cascadeColor
                  ? Color3{mulByte(color_.r, parent.color.r), mulByte(color_.g, parent.color.g),
                           mulByte(color_.b, parent.color.b)}
                  : color_;
    // These are the node's own flags, meant for its children; the parent's were used up just
    // above.
    s.cascadeOpacity = cascadeOpacity_;
    s.cascadeColor = cascadeColor_;
    return s;
}

void Node::visit(Painter& painter, const DrawState& parent) {
    if (!visible_) return;
    DrawState state = drawStateUnder(parent);
    size_t i = 0;
    // The index is shared by both loops. With z values -1, 0, 2 the first loop draws -1, then the
    // node draws itself, and the second loop continues with 0 and 2.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(painter, state);
    draw(painter, state);
    for (; i < children_.size(); ++i) children_[i]->visit(painter, state);
}

}  // namespace engine
