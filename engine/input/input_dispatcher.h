#pragma once
// Dispatch of touches and keys to their listeners.
//
// Order of a touch's began: fixed-priority listeners with a negative priority first (ascending),
// then listeners bound to a node, the node drawn on top first (the reverse of the drawing visit:
// later z and later insertion first, a parent below its children of z >= 0 and above those of
// z < 0), then fixed priorities >= 0 (ascending). Ties (equal fixed priorities, or several
// listeners on one node): the listener added later is served first, as the newest panel is the one
// on top.
// Listeners bound to a node are skipped while the node is paused or outside the running scene,
// and go with the node when it is cleaned up or destroyed; visibility is the listener's own affair.
// A fixed-priority listener may have an owner node: it keeps its place in the order, and is
// skipped and removed with its owner just as a bound one is.
// Each finger is dispatched on its own. Listeners added during a dispatch are not served that
// event; removed ones are not served any more. A claimer that goes away while its finger is down
// (its node removed by a screen switch) simply gets no more of that touch.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class Node;
class TouchListener;
class KeyListener;
struct Touch;
enum class Key;

class InputDispatcher {
public:
    static InputDispatcher& instance();

    // Bound to the node's drawing order; paused and removed with the node.
    void add(TouchListener* listener, Node* node);
    // At a fixed priority, owned by the node: skipped while it is paused or out of the scene, and
    // removed with it.
    void add(TouchListener* listener, int fixedPriority, Node* owner);
    // At a fixed priority with no owner: served until removed (tests, hosts' own overlays).
    void add(TouchListener* listener, int fixedPriority);
    void add(KeyListener* listener, Node* node);
    // Adding a listener that is already registered is ignored.
    void remove(TouchListener* listener);
    void remove(KeyListener* listener);
    void removeAllFor(Node* node);

    // Entry points for the window, the automation runner and tests.
    void touchBegan(int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    void touchCancelled(int finger, Vec2 location);
    void keyPressed(Key key);
    void keyReleased(Key key);

    // Fingers currently down, for inspection.
    size_t fingersDown() const { return fingers_.size(); }
    void reset();

private:
    struct TouchEntry {
        Ref<TouchListener> listener;
        Node* node = nullptr;  // the drawing-order node, or a fixed listener's owner
        bool fixed = false;
        int priority = 0;
        uint64_t order = 0;    // registration order, for ties
        bool removed = false;
    };
    struct KeyEntry {
        Ref<KeyListener> listener;
        Node* node = nullptr;
        uint64_t order = 0;
        bool removed = false;
    };
    struct Finger;
    enum class Phase { Moved, Ended, Cancelled };

    void addTouch(TouchListener* listener, Node* node, bool fixed, int fixedPriority);
    bool servable(const TouchEntry& e) const;
    std::vector<std::shared_ptr<TouchEntry>> touchOrder() const;
    void follow(int finger, Vec2 location, Phase phase);
    void dispatchKey(Key key, bool pressed);
    void compact();

    std::vector<std::shared_ptr<TouchEntry>> touch_;
    std::vector<std::shared_ptr<KeyEntry>> keys_;
    std::unordered_map<int, std::unique_ptr<Finger>> fingers_;
    uint64_t nextOrder_ = 0;
    int dispatching_ = 0;
};

}  // namespace engine
