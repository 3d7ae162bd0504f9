/*
 * Takes the inherited state from the node's direct parent alone, then visits the node with it; a
 * node without a parent is drawn with a default DrawState.
 */
#include "engine/render/subtree_painting.h"

namespace engine {

DrawState drawStateAbove(const Node& node) {
    DrawState state;
    if (const Node* parent = node.parent()) {
        state.world = parent->localToWorld();
        state.opacity = parent->displayedOpacity();
        state.color = parent->displayedColor();
        state.cascadeOpacity = parent->cascadesOpacity();
        state.cascadeColor = parent->cascadesColor();
    }
    return state;
}

void paintSubtree(Painter& painter, Node& node) { node.visit(painter, drawStateAbove(node)); }

}  // namespace engine
