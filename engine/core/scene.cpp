/*
 * Makes a scene through makeNode and sizes it to the director's window.
 */
#include "engine/core/director.h"
#include "engine/core/node.h"

namespace engine {

Scene* Scene::create() {
    Scene* s = makeNode<Scene>();
    s->setContentSize(Director::instance().windowSize());
    return s;
}

}  // namespace engine
