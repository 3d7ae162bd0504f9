#pragma once
// The persistent key-value store: typed booleans and 32-bit integers under string keys.
// A setter returns once the value is durable. A file that is not a readable store is moved aside,
// logged, and the store starts empty.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Store {
public:
    static Store& instance();
    bool open(const std::string& path);   // false only when no store can be made at all
    void close();
    const std::string& path() const;

    bool getBool(std::string_view key, bool fallback = false) const;
    int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int32_t value);

    struct Entry {
        std::string key;
        enum class Type { Bool, Int } type;
        int32_t value;
    };
    std::vector<Entry> entries() const;  // sorted by key
};

}  // namespace engine
