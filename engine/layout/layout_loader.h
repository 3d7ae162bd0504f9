#pragma once
// Node trees from layout files (docs/layout-format.md).

#include <string_view>

namespace engine {

class Node;

// A fresh tree built from the file: the root keeps the content size and anchor the file gives.
// None, with one log line, when the file is missing, not a layout, or its root is unusable; a bad
// part below the root is left out with its own line. The node is not added anywhere: the caller
// adds it, as with every create().
Node* loadLayout(std::string_view path);

}  // namespace engine
