/*
 * Keeps a scene apart from the director's running one, built on the first root() call together
 * with a listener that can swallow touches. showing() and blocking() only inspect that scene and
 * never create it, and reset() takes both down so that the next root() builds afresh.
 */
#include "engine/render/overlay.h"

#include "engine/core/director.h"
#include "engine/input/touch.h"

namespace engine {

Overlay& Overlay::instance() {
    static Overlay overlay;
    return overlay;
}

Node* Overlay::root() {
    if (!root_) {
        root_ = Scene::create();
        root_->setContentSize(Director::instance().windowSize());
        root_->onEnter();
        blocker_ = TouchListener::create();
        blocker_->swallows = true;
        blocker_->onBegan = [](const Touch&) { return Overlay::instance().blocking(); };
        InputDispatcher::instance().add(blocker_.get(), kTouchPriority, root_.get());
    }
    return root_.get();
}

bool Overlay::showing() const {
    if (!root_ || !root_->visible()) return false;
    for (Node* child : root_->children()) {
        if (child->visible()) return true;
    }
    return false;
}

// Asked at the start of a touch. With only a kPassesTouches child visible, showing() is true and
// this is false.
bool Overlay::blocking() const {
    if (!root_ || !root_->visible()) return false;
    for (Node* child : root_->children()) {
        if (child->visible() && child->tag() != kPassesTouches) return true;
    }
    return false;
}

void Overlay::reset() {
    if (blocker_) InputDispatcher::instance().remove(blocker_.get());
    blocker_.reset();
    if (root_) {
        root_->onExit();
        root_->cleanup();
    }
    root_.reset();
}

}  // namespace engine
