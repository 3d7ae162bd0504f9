#pragma once
// The top layer for hosts: what a host shows over the game (a simulated advertisement, the splash,
// a link page) is added under Overlay::root(). The frame renderer draws it above the running
// scene and every screenshot, and while any child of the root is visible the overlay takes every
// touch, so the game below sees none. A child tagged kPassesTouches (a banner across the top, which
// a phone shows while the game goes on) is drawn without taking them.
//
// Touches for the overlay's own buttons: register a fixed-priority TouchListener with a priority
// below Overlay::kTouchPriority (e.g. kTouchPriority - 1); it is served before the overlay's
// blocking listener and before every listener of the game.
//
// The root is a running tree of its own: actions and schedules on its nodes run with the
// director's clock. Overlay::reset() drops it (call it with InputDispatcher::reset()).

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

class TouchListener;

class Overlay {
public:
    static constexpr int kTouchPriority = -1000000;
    static constexpr int kPassesTouches = 1000001;  // a node tag no game node uses
    static Overlay& instance();

    Node* root();             // created on first use, sized to the window
    bool showing() const;     // some child of the root is visible
    bool blocking() const;    // some visible child takes the touches
    void reset();

private:
    Ref<Scene> root_;
    Ref<TouchListener> blocker_;
};

}  // namespace engine
