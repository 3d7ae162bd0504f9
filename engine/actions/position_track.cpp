/*
 * Places a node on an action's path while keeping the shifts that others gave it.
 */
#include "engine/actions/position_track.h"

#include "engine/core/node.h"

namespace engine {

void PositionTrack::apply(Node* node, Vec2 want) {
    Vec2 now = node->position();
    // Left at 10 and found at 15, with the wanted value going from 10 to 12, the node goes to 17.
    node->setPosition(now == lastSet_ ? want : now + (want - lastWant_));
    lastSet_ = node->position();
    lastWant_ = want;
}

}  // namespace engine
