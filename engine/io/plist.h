#pragma once
// Property lists (XML): arrays, dictionaries, strings, integers, reals and booleans. The language
// files and the particle definitions are property lists.
//
// A file that is not a property list reads as none, with one log line naming the file; lookups
// on none, or of a key or index that is not there, give none, so a reader never needs to check
// each step.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Plist {
public:
    enum class Type { None, String, Integer, Real, Boolean, Array, Dict };

    static Plist readFile(std::string_view name);                       // through the search paths
    static Plist parse(std::string_view text, std::string_view what);   // what: for the log line

    static Plist string(std::string s);
    static Plist integer(int64_t v);
    static Plist real(double v);
    static Plist boolean(bool v);
    static Plist array(std::vector<Plist> items = {});
    static Plist dict(std::vector<std::pair<std::string, Plist>> entries = {});

    Type type() const { return type_; }
    bool isNone() const { return type_ == Type::None; }
    bool isArray() const { return type_ == Type::Array; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }

    // Arrays: items; dictionaries: entries in file order.
    size_t size() const;
    const Plist& operator[](size_t index) const;
    // The first entry with this key; none if there is none.
    const Plist& operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    const std::vector<Plist>& items() const { return items_; }
    const std::vector<std::pair<std::string, Plist>>& entries() const { return entries_; }

    // Conversions: numbers from integers and reals (and from strings of digits, as particle
    // editors write them), text from strings and numbers; fallback otherwise.
    std::string text(std::string fallback = {}) const;
    double number(double fallback = 0) const;
    int64_t integerValue(int64_t fallback = 0) const;
    bool flag(bool fallback = false) const;

private:
    Type type_ = Type::None;
    std::string string_;
    int64_t integer_ = 0;
    double real_ = 0;
    bool boolean_ = false;
    std::vector<Plist> items_;
    std::vector<std::pair<std::string, Plist>> entries_;
};

}  // namespace engine
