/*
 * Shows either the cheering node or the things beside the apps, depending on whether a group has a
 * visible child now, so slots must be filled or hidden before the call.
 */
#include "game/promotion/app_cheer.h"

#include "engine/core/node.h"

void cheerUnlessApps(engine::Node* soon, std::initializer_list<engine::Node*> groups,
                     std::initializer_list<engine::Node*> besideApps) {
    bool any = false;
    for (engine::Node* group : groups)
        if (group)
            for (engine::Node* child : group->children()) any = any || child->visible();
    if (soon) soon->setVisible(!any);
    for (engine::Node* node : besideApps)
        if (node) node->setVisible(any);
}
