#pragma once
// The runner's dumps, as docs/automation.md describes them.

#include <string>

namespace engine {
class Node;
class Store;
}  // namespace engine

namespace automation {

// The tree below and including root, one node a line, children nested in drawing order.
std::string treeDump(const engine::Node& root);
// {"KEY":{"type":"bool","value":true},...}, keys sorted, one key a line.
std::string storeDump(const engine::Store& store);

}  // namespace automation
