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
            // "**/**" means what "**" means; keeping one keeps the match linear.
            if (!path.segments_.empty() && path.segments_.back().kind == Segment::Kind::AnyDepth) continue;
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

// The segments as a little automaton: a state is the number of segments fitted so far, "**" stays
// in its state while it takes nodes and lets the next segment start at once. Walking down the tree
// keeps the set of states each depth can be in, so a path costs the nodes times its segments,
// whatever its stars (trying every split instead took minutes on a line of repeated "**").
void NodePath::closeOver(std::vector<char>& states) const {
    for (size_t s = 0; s < segments_.size(); ++s)
        if (states[s] && segments_[s].kind == Segment::Kind::AnyDepth) states[s + 1] = 1;
}

bool NodePath::step(const std::vector<char>& before, const engine::Node* node, std::vector<char>& after) const {
    after.assign(segments_.size() + 1, 0);
    bool any = false;
    for (size_t s = 0; s < segments_.size(); ++s) {
        if (!before[s]) continue;
        if (segments_[s].kind == Segment::Kind::AnyDepth) {
            after[s] = 1, any = true;
        } else if (matches(node, segments_[s])) {
            after[s + 1] = 1, any = true;
        }
    }
    closeOver(after);
    return any;
}

// Depth first in drawing order. take() is given each match and says whether to go on.
template <class Take>
void NodePath::visit(engine::Node* root, Take&& take) const {
    if (!root) return;
    std::vector<std::vector<char>> levels(1, std::vector<char>(segments_.size() + 1, 0));
    levels[0][0] = 1;
    closeOver(levels[0]);
    auto walk = [&](auto&& self, engine::Node* parent, size_t depth) -> bool {
        if (levels.size() <= depth + 1) levels.emplace_back();
        for (engine::Node* child : parent->children()) {
            // No state left: nothing below can fit either.
            if (!step(levels[depth], child, levels[depth + 1])) continue;
            if (levels[depth + 1][segments_.size()] && !take(child)) return true;
            if (self(self, child, depth + 1)) return true;
        }
        return false;
    };
    walk(walk, root, 0);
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
