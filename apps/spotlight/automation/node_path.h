#pragma once
// Paths to nodes of the running scene, as scripts and tests name them: segments separated by "/",
// each `name`, `name#tag`, `#tag`, `@ClassName`, `*` (any one node) or `**` (any number of nodes,
// none included). The match is the first node, depth first in drawing order (a parent before its
// children), whose chain of ancestors below the root fits the segments.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace automation {

class NodePath {
public:
    // None, with the reason in error, when the text is not a path.
    static std::optional<NodePath> parse(std::string_view text, std::string* error = nullptr);

    engine::Node* find(engine::Node* root) const;
    // Every match, in the same order (hidden nodes included).
    std::vector<engine::Node*> findAll(engine::Node* root) const;
    const std::string& text() const { return text_; }

private:
    struct Segment {
        enum class Kind { Name, Class, Any, AnyDepth } kind = Kind::Name;
        std::string name;           // Name: may be empty with a tag; Class: the class name
        std::optional<int> tag;
    };
    template <class Take> void visit(engine::Node* root, Take&& take) const;
    void closeOver(std::vector<char>& states) const;
    // The states after node, from the states before it; false when none is left.
    bool step(const std::vector<char>& before, const engine::Node* node, std::vector<char>& after) const;
    static bool matches(const engine::Node* node, const Segment& segment);

    std::vector<Segment> segments_;
    std::string text_;
};

}  // namespace automation
