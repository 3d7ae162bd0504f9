/*
 * Parents the current screen's view and remembers it through a weak reference; a null view changes
 * nothing.
 */
#include "game/app/main_layer.h"

#include "game/app/layer_instance.h"

namespace {
LayerInstance<MainLayer> instance;
}

MainLayer* MainLayer::getInstance() { return instance.get(); }

void MainLayer::addUINode(BaseView* node) {
    if (!node) return;
    addChild(node);
    setUINode(node);
}
