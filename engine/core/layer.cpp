/*
 * Makes a layer that copies the director's window size once, in init(); create() returns it even
 * when that size is empty.
 */
#include "engine/core/director.h"
#include "engine/core/node.h"

namespace engine {

Layer* Layer::create() {
    Layer* l = makeNode<Layer>();
    l->init();
    return l;
}

bool Layer::init() {
    Size window = Director::instance().windowSize();
    setAnchor({0, 0});
    setPosition(0, 0);
    setContentSize(window);
    return window.width > 0 && window.height > 0;
}

}  // namespace engine
