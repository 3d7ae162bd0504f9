#pragma once
// Builds nodes from a checked layout. Layout nodes pull in other files; the builder keeps the
// chain of files it is inside, so that a file that places itself (directly or not) stops there.

#include <string>
#include <vector>

#include "engine/layout/layout_description.h"

namespace engine {

class Node;

class LayoutBuilder {
public:
    // Files placed inside files no deeper than this; also what stops a long cycle of references.
    static constexpr size_t kMaxFileNesting = 16;

    Node* build(std::string_view path);

private:
    Node* buildFile(std::string_view path, const std::string& from, const std::string& where);
    Node* buildNode(const NodeDescription& desc, const std::string& source);
    Node* createKind(const NodeDescription& desc, const std::string& source);
    void apply(Node* node, const NodeDescription& desc);

    std::vector<std::string> open_;  // resolved paths of the files being built, outermost first
};

}  // namespace engine
