#pragma once
// Single-touch listeners and their dispatch.
//
// Order: fixed-priority listeners with a negative priority first (ascending), then listeners bound
// to a node in drawing order (the node drawn on top first), then fixed priorities >= 0 (ascending).
// Equal fixed priorities: the listener added later is served first.
// A listener claims a touch by returning true from began; moved, ended and cancelled then go to the
// claimers only. A swallowing claimer hides the touch from every listener after it. Each finger is
// dispatched on its own.

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class Node;

struct Touch {
    int id = 0;          // finger
    Vec2 location;       // window units, origin bottom left
    Vec2 previous;       // location at the previous event of this finger
    Vec2 start;          // location at began
    Vec2 delta() const { return location - previous; }
};

class TouchListener : public Object {
public:
    static TouchListener* create();
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    bool swallows = false;
    bool enabled = true;
};

enum class Key { Back, Other };

class KeyListener : public Object {
public:
    static KeyListener* create();
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;
    bool enabled = true;
};

class InputDispatcher {
public:
    static InputDispatcher& instance();

    // Bound to the node's drawing order; paused and removed with the node.
    void add(TouchListener* listener, Node* node);
    void add(TouchListener* listener, int fixedPriority);
    void add(KeyListener* listener, Node* node);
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

    void reset();
};

}  // namespace engine
