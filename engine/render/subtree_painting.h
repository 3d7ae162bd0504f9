#pragma once
// Drawing one subtree alone, as it stands in its tree: with the world transform, opacity and tint
// its ancestors give it now.

#include "engine/core/node.h"

namespace engine {

class Painter;

// What the node's parent passes down when the whole tree is drawn.
DrawState drawStateAbove(const Node& node);
void paintSubtree(Painter& painter, Node& node);

}  // namespace engine
