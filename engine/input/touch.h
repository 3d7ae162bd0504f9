#pragma once
// Single-touch and key listeners; InputDispatcher (engine/input/input_dispatcher.h) serves them.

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

// A listener claims a touch by returning true from began; moved, ended and cancelled then go to it
// (and any other claimer) only. A swallowing claimer hides the touch from every listener after it.
// A disabled listener receives nothing, not even the rest of a touch it claimed.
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

// Keys go to every enabled key listener whose node is in the running scene and not paused, the
// node drawn on top first.

class KeyListener : public Object {
public:
    static KeyListener* create();
    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;
    bool enabled = true;
};

}  // namespace engine

#include "engine/input/input_dispatcher.h"
