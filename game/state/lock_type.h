#pragma once
// One locked item: the kind of list it belongs to (the list icons' icon name, the tool nodes' node
// name) and its number in that list (icon number, tool tag).

#include <cstdint>
#include <string>

struct LOCK_TYPE {
    std::string name;
    int32_t number = 0;
    bool operator==(const LOCK_TYPE&) const = default;
};
