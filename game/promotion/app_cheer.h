#pragma once
// A promotion panel with no app to show (no network, or no answer yet) cheers the child on
// instead: her face and a line, the node "soon" of its layout, stand where the apps would. What
// only means something beside apps (the you-may-like panel's more button, the wall's section
// titles) waits with them; when the apps come they take her place.

#include <initializer_list>

namespace engine {
class Node;
}

// groups hold the panel's apps: a group shows one when a child of it is shown (a slot, or a row
// of the wall, which is built only for apps). None of the nodes given changes nothing.
void cheerUnlessApps(engine::Node* soon, std::initializer_list<engine::Node*> groups,
                     std::initializer_list<engine::Node*> besideApps);
