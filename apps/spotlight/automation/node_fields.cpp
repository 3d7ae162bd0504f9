/*
 * Reads a node's properties by field name and turns them into JSON text or compares them with the
 * words a script expects. Names, text and flags are handled directly in nodeFieldJson and
 * nodeFieldEquals, while the numeric fields pass through numbers(), so a dump and a comparison
 * start from the same values. isNodeField lets a caller refuse an unknown name beforehand, since
 * numbers() answers one with an empty list instead of an error.
 */
#include "apps/spotlight/automation/node_fields.h"

#include <cmath>

#include "apps/spotlight/automation/script.h"
#include "engine/core/node.h"
#include "engine/io/json_text.h"

namespace automation {

namespace {

// The order here is the order of keys in nodeJson. A new field needs an entry here and a branch in
// numbers(), or its own branches in nodeFieldJson and nodeFieldEquals.
constexpr std::string_view kFields[] = {"name",  "tag",      "type",   "visible", "opacity", "x",
                                        "y",     "z",        "scaleX", "scaleY",  "rotation", "anchor",
                                        "size",  "box",      "picture", "text",   "percent", "actions",
                                        "children"};

// Numbers of a field as the dump writes them.
std::vector<double> numbers(const engine::Node& node, std::string_view field) {
    using engine::Rect;
    if (field == "tag") return {double(node.tag())};
    if (field == "opacity") return {double(node.opacity())};
    if (field == "x") return {node.x()};
    if (field == "y") return {node.y()};
    if (field == "z") return {double(node.localZ())};
    if (field == "scaleX") return {node.scaleX()};
    if (field == "scaleY") return {node.scaleY()};
    if (field == "rotation") return {node.rotation()};
    if (field == "anchor") return {node.anchor().x, node.anchor().y};
    if (field == "size") return {node.contentSize().width, node.contentSize().height};
    if (field == "box") {
        const Rect b = node.worldBox();
        return {b.origin.x, b.origin.y, b.size.width, b.size.height};
    }
    if (field == "percent") return {node.percentValue()};
    if (field == "actions") return {double(node.runningActionCount())};
    if (field == "children") return {double(node.children().size())};
    return {};
}

// The tolerance grows with the expected value but never drops below 0.001: expecting 0.5 allows
// 0.001 either way, expecting 720 allows 0.72.
bool close(double actual, double expected) {
    return std::fabs(actual - expected) <= 1e-3 * std::max(1.0, std::fabs(expected));
}

}  // namespace

bool isNodeField(std::string_view field) {
    for (auto f : kFields)
        if (f == field) return true;
    return false;
}

std::string nodeFieldJson(const engine::Node& node, std::string_view field) {
    if (field == "name") return engine::jsonQuote(node.name());
    if (field == "type") return engine::jsonQuote(node.className());
    if (field == "visible") return node.visible() ? "true" : "false";
    if (field == "picture") return engine::jsonQuote(node.pictureName());
    if (field == "text") return engine::jsonQuote(node.textContent());
    if (field == "percent" && node.percentValue() < 0) return "null";
    // These hold whole numbers, so they are printed as integers and skip the float conversion
    // below. numbers() gives exactly one value for each of them, which [0] relies on.
    if (field == "tag" || field == "opacity" || field == "z" || field == "actions" || field == "children")
        return std::to_string(static_cast<long long>(numbers(node, field)[0]));
    auto values = numbers(node, field);
    if (values.size() == 1) return engine::jsonNumber(static_cast<float>(values[0]));
    std::string out = "[";
    for (double v : values) out += (out.size() > 1 ? "," : "") + engine::jsonNumber(static_cast<float>(v));
    return out + "]";
}

std::string nodeJson(const engine::Node& node) {
    std::string out = "{";
    for (auto field : kFields) {
        if (field == "children") continue;
        if (out.size() > 1) out += ',';
        out += engine::jsonQuote(field) + ":" + nodeFieldJson(node, field);
    }
    return out + "}";
}

bool nodeFieldEquals(const engine::Node& node, std::string_view field, const std::vector<std::string>& expected,
                     std::string* actual) {
    // Filled before any comparison, so the caller has the real value whichever return is taken.
    if (actual) *actual = nodeFieldJson(node, field);
    std::string joined;
    for (const auto& w : expected) joined += (joined.empty() ? "" : " ") + w;

    if (field == "name") return node.name() == joined;
    if (field == "type") return node.className() == joined;
    if (field == "picture") return node.pictureName() == joined;
    if (field == "text") return node.textContent() == joined;
    if (field == "visible") return joined == (node.visible() ? "true" : "false");
    // Must come before the number parsing, where "null" would simply fail to parse.
    if (field == "percent" && joined == "null") return node.percentValue() < 0;

    std::vector<double> want;
    std::string word;
    // The added blank flushes the last word. "[10,20]" and "10 20" both end up as 10 and 20.
    for (char c : joined + " ") {
        if (c == '[' || c == ']' || c == ',' || c == ' ') {
            if (!word.empty()) {
                auto v = parseNumber(word);
                if (!v) return false;
                want.push_back(*v);
                word.clear();
            }
        } else {
            word += c;
        }
    }
    auto have = numbers(node, field);
    // A negative percent stands for none, so it matches no number, not even an equal negative one.
    if (field == "percent" && have[0] < 0) return false;
    if (have.size() != want.size()) return false;
    for (size_t i = 0; i < have.size(); ++i)
        if (!close(have[i], want[i])) return false;
    return true;
}

}  // namespace automation
