/*
 * Turns live engine state into JSON text: treeDump walks a node and its descendants, indenting by
 * two spaces a level, and storeDump lists the store's entries in the order the store gives them.
 * Both end their text with a line break.
 */
#include "apps/spotlight/automation/dumps.h"

#include "apps/spotlight/automation/node_fields.h"
#include "engine/core/node.h"
#include "engine/io/json_text.h"
#include "engine/store/store.h"

namespace automation {

namespace {

void dumpNode(const engine::Node& node, int depth, std::string& out) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    std::string fields = nodeJson(node);
    fields.pop_back();  // reopen the object for its children
    out += indent + fields + ",\"children\":[";
    const auto& children = node.children();
    if (children.empty()) {
        out += "]}";
        return;
    }
    out += "\n";
    // The comma goes after every child but the last, as JSON allows none before the closing
    // bracket.
    for (size_t i = 0; i < children.size(); ++i) {
        dumpNode(*children[i], depth + 1, out);
        out += i + 1 < children.size() ? ",\n" : "\n";
    }
    out += indent + "]}";
}

}  // namespace

std::string treeDump(const engine::Node& root) {
    std::string out;
    dumpNode(root, 0, out);
    return out + "\n";
}

std::string storeDump(const engine::Store& store) {
    std::string out = "{";
    bool first = true;
    for (const auto& e : store.entries()) {
        out += first ? "\n" : ",\n";
        first = false;
        const bool isBool = e.type == engine::Store::Entry::Type::Bool;
        out += "  " + engine::jsonQuote(e.key) + ":{\"type\":" + (isBool ? "\"bool\"" : "\"int\"") +
               ",\"value\":" + (isBool ? (e.value ? "true" : "false") : std::to_string(e.value)) + "}";
    }
    // first is still true only for an empty store, which then gives "{}" on one line.
    return out + (first ? "}\n" : "\n}\n");
}

}  // namespace automation
