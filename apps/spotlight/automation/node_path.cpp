#include "apps/spotlight/automation/node_path.h"

#include <charconv>

#include "engine/core/node.h"

namespace automation {

namespace {

std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

std::optional<NodePath> NodePath::parse(std::string_view text, std::string* error) {
    auto failWith = [&](std::string message) -> std::optional<NodePath> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    NodePath path;
    path.text_ = text;
    std::string_view body = text;
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);  // "from the running scene" either way
    if (body.empty()) return failWith("empty path");
    for (std::string_view part : split(body)) {
        Segment segment;
        if (part.empty()) return failWith("empty segment in path \"" + std::string(text) + "\"");
        if (part == "**") {
            segment.kind = Segment::Kind::AnyDepth;
        } else if (part == "*") {
            segment.kind = Segment::Kind::Any;
        } else if (part.front() == '@') {
            if (part.size() == 1) return failWith("\"@\" without a class name in \"" + std::string(text) + "\"");
            segment.kind = Segment::Kind::Class;
            segment.name = part.substr(1);
        } else {
            const size_t hash = part.rfind('#');
            segment.name = part.substr(0, hash);
            if (hash != std::string_view::npos) {
                std::string_view digits = part.substr(hash + 1);
                int tag = 0;
                auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), tag);
                if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
                    return failWith("bad tag \"" + std::string(digits) + "\" in \"" + std::string(text) + "\"");
                segment.tag = tag;
            }
        }
        path.segments_.push_back(std::move(segment));
    }
    return path;
}

bool NodePath::matches(const engine::Node* node, const Segment& segment) {
    switch (segment.kind) {
        case Segment::Kind::Any: return true;
        case Segment::Kind::AnyDepth: return true;
        case Segment::Kind::Class: return node->className() == segment.name;
        case Segment::Kind::Name:
            if (segment.tag && node->tag() != *segment.tag) return false;
            return (segment.name.empty() && segment.tag) || node->name() == segment.name;
    }
    return false;
}

// Whether chain[node..] fits segments_[segment..]; "**" takes any number of chain entries.
bool NodePath::fits(const std::vector<engine::Node*>& chain, size_t node, size_t segment) const {
    if (segment == segments_.size()) return node == chain.size();
    const Segment& s = segments_[segment];
    if (s.kind == Segment::Kind::AnyDepth) {
        for (size_t taken = node; taken <= chain.size(); ++taken)
            if (fits(chain, taken, segment + 1)) return true;
        return false;
    }
    return node < chain.size() && matches(chain[node], s) && fits(chain, node + 1, segment + 1);
}

// Depth first in drawing order; chain holds the nodes from below the root down to the candidate.
// take() is given each match and says whether to go on.
template <class Take>
void NodePath::visit(engine::Node* root, Take&& take) const {
    if (!root) return;
    std::vector<engine::Node*> chain;
    auto walk = [&](auto&& self, engine::Node* parent) -> bool {
        for (engine::Node* child : parent->children()) {
            chain.push_back(child);
            if (fits(chain, 0, 0) && !take(child)) return true;
            if (self(self, child)) return true;
            chain.pop_back();
        }
        return false;
    };
    walk(walk, root);
}

engine::Node* NodePath::find(engine::Node* root) const {
    engine::Node* found = nullptr;
    visit(root, [&](engine::Node* n) {
        found = n;
        return false;
    });
    return found;
}

std::vector<engine::Node*> NodePath::findAll(engine::Node* root) const {
    std::vector<engine::Node*> found;
    visit(root, [&](engine::Node* n) {
        found.push_back(n);
        return true;
    });
    return found;
}

}  // namespace automation
