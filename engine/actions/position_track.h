#pragma once
#include "engine/core/geometry.h"

namespace engine {

class Node;

// Lets several position actions share one node (a jump while a move carries it along): an action
// that finds the node where it left it sets its exact value, so alone it ends exactly on its end
// value; one that finds the node moved by someone else adds only its own change since its last step.
class PositionTrack {
public:
    void begin(Vec2 from) { lastSet_ = lastWant_ = from; }
    void apply(Node* node, Vec2 want);

private:
    Vec2 lastSet_, lastWant_;
};

}  // namespace engine
