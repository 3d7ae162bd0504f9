/*
 * Keeps the registered touch and key listeners and calls them when a finger or key event arrives.
 * A touch's began walks a sorted snapshot from touchOrder, and the listeners that accept it are
 * stored with the finger, so follow can send the later events to them without sorting again. Keys
 * are ranked afresh on each event and nothing is claimed. Removal during a dispatch only marks an
 * entry; compact erases it once dispatching_ is back to zero, and the loops test the mark before
 * each call.
 */
#include "engine/input/input_dispatcher.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/input/touch.h"

namespace engine {

// The claimers are shared with touch_, so an entry that compact drops from there stays readable
// through its removed flag while the finger is down.
struct InputDispatcher::Finger {
    Touch touch;
    std::vector<std::shared_ptr<TouchEntry>> claimers;  // in the order they claimed
};

namespace {

// Position of every node in the drawing visit of the running scene: a parent after its children
// of negative z and before the others. Higher means drawn later, that is on top.
void rankVisit(const Node* node, std::unordered_map<const Node*, size_t>& rank) {
    // The two loops split the children at the first one with z >= 0, so the ranks match the
    // drawing order only if children() is sorted by z. With children at z -1, 0 and 2, the first
    // gets rank 0, the node 1 and the others 2 and 3.
    const auto& kids = node->children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ() < 0; ++i) rankVisit(kids[i], rank);
    rank.emplace(node, rank.size());
    for (; i < kids.size(); ++i) rankVisit(kids[i], rank);
}

bool nodeServes(const Node* node) { return node->running() && !node->paused(); }

}  // namespace

InputDispatcher& InputDispatcher::instance() {
    static InputDispatcher* d = new InputDispatcher();  // outlives every node destroyed at exit
    return *d;
}

void InputDispatcher::add(TouchListener* listener, Node* node) {
    if (!listener || !node) {
        logLine("input: touch listener without a listener or a node ignored");
        return;
    }
    // The priority of 0 is a filler: touchOrder sorts unfixed entries by rank and registration
    // order alone.
    addTouch(listener, node, false, 0);
}

void InputDispatcher::add(TouchListener* listener, int fixedPriority, Node* owner) {
    if (!listener || !owner) {
        logLine("input: fixed touch listener without a listener or an owner ignored");
        return;
    }
    addTouch(listener, owner, true, fixedPriority);
}

void InputDispatcher::add(TouchListener* listener, int fixedPriority) {
    if (!listener) {
        logLine("input: touch listener of none ignored");
        return;
    }
    addTouch(listener, nullptr, true, fixedPriority);
}

// A listener already registered keeps its place: adding it again does nothing.
void InputDispatcher::addTouch(TouchListener* listener, Node* node, bool fixed, int fixedPriority) {
    // Entries marked removed do not count, so a listener removed and added again within one
    // dispatch gets a new entry with a new order.
    for (auto& e : touch_)
        if (!e->removed && e->listener.get() == listener) return;
    auto e = std::make_shared<TouchEntry>();
    e->listener = listener;
    e->node = node;
    e->fixed = fixed;
    e->priority = fixedPriority;
    e->order = nextOrder_++;
    touch_.push_back(std::move(e));
}

void InputDispatcher::add(KeyListener* listener, Node* node) {
    if (!listener || !node) {
        logLine("input: key listener without a listener or a node ignored");
        return;
    }
    for (auto& e : keys_)
        if (!e->removed && e->listener.get() == listener) return;
    auto e = std::make_shared<KeyEntry>();
    e->listener = listener;
    e->node = node;
    e->order = nextOrder_++;
    keys_.push_back(std::move(e));
}

void InputDispatcher::remove(TouchListener* listener) {
    for (auto& e : touch_)
        if (e->listener.get() == listener) e->removed = true;
    compact();
}

void InputDispatcher::remove(KeyListener* listener) {
    for (auto& e : keys_)
        if (e->listener.get() == listener) e->removed = true;
    compact();
}

void InputDispatcher::removeAllFor(Node* node) {
    if (!node) return;
    // This matches fixed listeners through their owner as well as bound ones. Entries hold the
    // node as a bare pointer that nodeServes dereferences, so they must be gone before the node is
    // freed.
    for (auto& e : touch_)
        if (e->node == node) e->removed = true;
    for (auto& e : keys_)
        if (e->node == node) e->removed = true;
    compact();
}

// An entry without a node depends only on its own flags; the others also need their node running
// and not paused.
bool InputDispatcher::servable(const TouchEntry& e) const {
    if (e.removed || !e.listener->enabled) return false;
    return !e.node || nodeServes(e.node);
}

// Returns copies of the shared pointers, so call-backs may add or remove listeners without
// disturbing the walk over the result.
std::vector<std::shared_ptr<InputDispatcher::TouchEntry>> InputDispatcher::touchOrder() const {
    std::vector<std::shared_ptr<TouchEntry>> before, graph, after;
    for (auto& e : touch_) {
        if (!servable(*e)) continue;
        if (!e->fixed)
            graph.push_back(e);
        else
            (e->priority < 0 ? before : after).push_back(e);
    }
    // Priorities -5, -1, 0 and 3 are served in that order, with the node-bound listeners between
    // -1 and 0. Of two at priority 0 with orders 4 and 9, the one with 9 comes first. Orders are
    // unique, so the result does not depend on std::sort being unstable.
    auto byPriority = [](const auto& x, const auto& y) {
        return x->priority != y->priority ? x->priority < y->priority : x->order > y->order;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);
    if (!graph.empty()) {
        std::unordered_map<const Node*, size_t> rank;
        // Without a running scene the rank map stays empty, so every node-bound entry is dropped
        // below and only fixed ones remain.
        if (Scene* scene = Director::instance().runningScene()) rankVisit(scene, rank);
        // A running node outside the running scene's tree (none in the game) is never served.
        std::erase_if(graph, [&](const auto& e) { return !rank.count(e->node); });
        std::sort(graph.begin(), graph.end(), [&](const auto& x, const auto& y) {
            size_t rx = rank[x->node], ry = rank[y->node];
            return rx != ry ? rx > ry : x->order > y->order;
        });
    }
    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

void InputDispatcher::touchBegan(int finger, Vec2 location) {
    // A finger that goes down again without having come up lost its end somewhere: close it first.
    if (fingers_.count(finger)) follow(finger, location, Phase::Cancelled);

    auto f = std::make_unique<Finger>();
    // All three positions start equal, so delta() is zero during began.
    f->touch = {finger, location, location, location};
    ++dispatching_;
    for (auto& e : touchOrder()) {
        if (!servable(*e)) continue;  // an earlier listener may have removed or disabled it
        // A copy is called, so a call-back that replaces its listener's onBegan does not destroy
        // the function being run.
        auto began = e->listener->onBegan;
        if (!began || !began(f->touch)) continue;
        // A listener removed during its own began claims nothing, even if it returned true, and
        // cannot swallow the touch either.
        if (e->removed) continue;
        f->claimers.push_back(e);
        if (e->listener->swallows) break;
    }
    --dispatching_;
    // The finger is stored even when nobody claimed it, so it counts as down until its end or
    // cancel.
    fingers_[finger] = std::move(f);
    compact();
}

void InputDispatcher::touchMoved(int finger, Vec2 location) { follow(finger, location, Phase::Moved); }
void InputDispatcher::touchEnded(int finger, Vec2 location) { follow(finger, location, Phase::Ended); }
void InputDispatcher::touchCancelled(int finger, Vec2 location) { follow(finger, location, Phase::Cancelled); }

void InputDispatcher::follow(int finger, Vec2 location, Phase phase) {
    auto it = fingers_.find(finger);
    // Events for a finger that is not down, such as a second end, are ignored.
    if (it == fingers_.end()) return;
    it->second->touch.previous = it->second->touch.location;
    it->second->touch.location = location;
    // Touch and claimers are copied because the erase below frees the Finger, and a call-back may
    // change fingers_ as well.
    Touch touch = it->second->touch;
    auto claimers = it->second->claimers;
    if (phase != Phase::Moved) fingers_.erase(it);  // before the call-backs, which may start a new touch

    ++dispatching_;
    for (auto& e : claimers) {
        // This is tested per event and the claim is kept, so a claimer paused for one move
        // receives later ones again after it resumes.
        if (!servable(*e)) continue;
        const TouchListener& l = *e->listener;
        std::function<void(const Touch&)> fn =
            phase == Phase::Moved ? l.onMoved : phase == Phase::Ended ? l.onEnded : l.onCancelled;
        if (fn) fn(touch);
    }
    --dispatching_;
    compact();
}

void InputDispatcher::keyPressed(Key key) { dispatchKey(key, true); }
void InputDispatcher::keyReleased(Key key) { dispatchKey(key, false); }

void InputDispatcher::dispatchKey(Key key, bool pressed) {
    ++dispatching_;
    std::vector<std::shared_ptr<KeyEntry>> order;
    std::unordered_map<const Node*, size_t> rank;
    if (Scene* scene = Director::instance().runningScene()) rankVisit(scene, rank);
    // The rank test leaves out nodes that run outside the running scene's tree.
    for (auto& e : keys_)
        if (!e->removed && e->listener->enabled && nodeServes(e->node) && rank.count(e->node)) order.push_back(e);
    std::sort(order.begin(), order.end(), [&](const auto& x, const auto& y) {
        size_t rx = rank[x->node], ry = rank[y->node];
        return rx != ry ? rx > ry : x->order > y->order;
    });
    for (auto& e : order) {
        // Tested again because an earlier call-back may have removed or disabled this listener or
        // paused its node. No listener can stop a key from reaching those after it.
        if (e->removed || !e->listener->enabled || !nodeServes(e->node)) continue;
        auto fn = pressed ? e->listener->onPressed : e->listener->onReleased;
        if (fn) fn(key);
    }
    --dispatching_;
    compact();
}

void InputDispatcher::compact() {
    // The counter allows for nesting: when a call-back starts another touch, the inner dispatch
    // must not erase entries from the lists while the outer one is still going.
    if (dispatching_ > 0) return;
    std::erase_if(touch_, [](const auto& e) { return e->removed; });
    std::erase_if(keys_, [](const auto& e) { return e->removed; });
}

void InputDispatcher::reset() {
    // Marking comes before clearing because shared copies of these entries can outlive the lists,
    // and servable refuses them by this flag.
    for (auto& e : touch_) e->removed = true;
    for (auto& e : keys_) e->removed = true;
    touch_.clear();
    keys_.clear();
    fingers_.clear();
    dispatching_ = 0;
}

}  // namespace engine
