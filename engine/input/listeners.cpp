/*
 * Both factories hand back autoreleased listeners, which InputDispatcher's entries then hold
 * through a Ref.
 */
#include "engine/input/touch.h"

namespace engine {

TouchListener* TouchListener::create() {
    auto* l = new TouchListener();
    l->autorelease();
    return l;
}

KeyListener* KeyListener::create() {
    auto* l = new KeyListener();
    l->autorelease();
    return l;
}

}  // namespace engine
