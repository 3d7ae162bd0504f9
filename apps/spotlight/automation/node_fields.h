#pragma once
// The fields of a node as dumps show them and expectations compare them.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace automation {

// name tag type visible opacity x y z scaleX scaleY rotation anchor size box picture text percent
// actions children (the number of children).
bool isNodeField(std::string_view field);

// The field as JSON ("box" in window space).
std::string nodeFieldJson(const engine::Node& node, std::string_view field);

// One node's fields as a JSON object without "children", in the dump's order.
std::string nodeJson(const engine::Node& node);

// Whether the field equals the expected words: numbers within 0.001 (relative above 1), lists of
// numbers as "X Y" or "[X,Y]", booleans as true/false, text exactly (the words joined by blanks),
// a percent of none as "null". actual receives the field's JSON.
bool nodeFieldEquals(const engine::Node& node, std::string_view field, const std::vector<std::string>& expected,
                     std::string* actual);

}  // namespace automation
