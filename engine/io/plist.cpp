/*
 * Turns property-list XML into a tree of Plist values and answers typed lookups on that tree.
 * Reading runs from readFile through parse into the recursive Reader, whose first failure abandons
 * the whole tree, so a caller gets either a complete value or none. Lookups hand out references
 * into the tree or to one shared none value. The conversion methods switch on type_ to read a
 * scalar as the type the caller wants, with a fallback where that cannot work.
 */
#include "engine/io/plist.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace engine {

namespace {

// Deeper nesting than any real file has is a hostile file: refuse it before recursion runs out.
constexpr int kMaxDepth = 64;

// A function-local static, so the reference a failed lookup returns stays valid after the call and
// chained lookups can go on from it.
const Plist& none() {
    static const Plist n;
    return n;
}

// Accepts one decimal number with white space around it: " 42\n" gives 42, while "42px", "0x1F"
// (reading stops at the x) and empty text are refused.
std::optional<int64_t> parseInteger(const char* s) {
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s, &end, 10);
    if (end == s || errno == ERANGE) return std::nullopt;
    while (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r') ++end;
    if (*end) return std::nullopt;
    return v;
}

std::optional<double> parseReal(const char* s) {
    char* end = nullptr;
    double v = std::strtod(s, &end);
    // strtod accepts "inf" and "nan" and turns an overflow such as 1e999 into infinity; the finite
    // check refuses them.
    if (end == s || !std::isfinite(v)) return std::nullopt;
    while (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r') ++end;
    if (*end) return std::nullopt;
    return v;
}

struct Reader {
    std::string error;

    // Recurses once per nested array or dict. An empty result means error holds the reason, and
    // callers pass it straight up, so one bad leaf drops the whole list.
    std::optional<Plist> value(const pugi::xml_node& node, int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        std::string_view tag = node.name();
        // Data and dates keep their element text as it stands; nothing is decoded here.
        if (tag == "string" || tag == "data" || tag == "date") return Plist::string(node.text().get());
        if (tag == "integer") {
            auto v = parseInteger(node.text().get());
            if (!v) return fail("integer \"" + std::string(node.text().get()) + "\"");
            return Plist::integer(*v);
        }
        if (tag == "real") {
            auto v = parseReal(node.text().get());
            if (!v) return fail("real \"" + std::string(node.text().get()) + "\"");
            return Plist::real(*v);
        }
        if (tag == "true") return Plist::boolean(true);
        if (tag == "false") return Plist::boolean(false);
        if (tag == "array") {
            std::vector<Plist> items;
            for (pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                auto v = value(child, depth + 1);
                if (!v) return std::nullopt;
                items.push_back(std::move(*v));
            }
            return Plist::array(std::move(items));
        }
        if (tag == "dict") {
            std::vector<std::pair<std::string, Plist>> entries;
            std::optional<std::string> key;
            for (pugi::xml_node child : node.children()) {
                if (child.type() != pugi::node_element) continue;
                // Child elements alternate between key and value, and a set key means a value is
                // due. A second key element in a row is therefore taken as a value and fails as an
                // unknown element.
                if (!key) {
                    if (std::string_view(child.name()) != "key") return fail("dict entry without a key");
                    key = child.text().get();
                    continue;
                }
                auto v = value(child, depth + 1);
                if (!v) return std::nullopt;
                entries.emplace_back(std::move(*key), std::move(*v));
                key.reset();
            }
            if (key) return fail("key \"" + *key + "\" without a value");
            return Plist::dict(std::move(entries));
        }
        return fail("unknown element <" + std::string(tag) + ">");
    }

    // Returns nullopt_t so that value can log a reason and leave in one statement; the first
    // reason recorded is the one kept.
    std::nullopt_t fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return std::nullopt;
    }
};

}  // namespace

Plist Plist::readFile(std::string_view name) {
    auto text = Files::instance().readText(name);
    if (!text) {
        logf("property list missing: %.*s", int(name.size()), name.data());
        return {};
    }
    return parse(*text, name);
}

Plist Plist::parse(std::string_view text, std::string_view what) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed) {
        logf("property list unreadable: %.*s: %s", int(what.size()), what.data(), parsed.description());
        return {};
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) == "plist") {
        pugi::xml_node first;
        for (pugi::xml_node child : root.children()) {
            if (child.type() == pugi::node_element) {
                first = child;
                break;
            }
        }
        // An empty plist element leaves first null, which ends as "no value" below. A document
        // whose root is itself a value skips this step and is read directly.
        root = first;
    }
    Reader reader;
    std::optional<Plist> value;
    if (root) value = reader.value(root, 0);
    else reader.error = "no value";
    if (!value) {
        logf("property list unreadable: %.*s: %s", int(what.size()), what.data(), reader.error.c_str());
        return {};
    }
    return std::move(*value);
}

Plist Plist::string(std::string s) {
    Plist p;
    p.type_ = Type::String;
    p.string_ = std::move(s);
    return p;
}

Plist Plist::integer(int64_t v) {
    Plist p;
    p.type_ = Type::Integer;
    p.integer_ = v;
    return p;
}

Plist Plist::real(double v) {
    Plist p;
    p.type_ = Type::Real;
    p.real_ = v;
    return p;
}

Plist Plist::boolean(bool v) {
    Plist p;
    p.type_ = Type::Boolean;
    p.boolean_ = v;
    return p;
}

Plist Plist::array(std::vector<Plist> items) {
    Plist p;
    p.type_ = Type::Array;
    p.items_ = std::move(items);
    return p;
}

Plist Plist::dict(std::vector<std::pair<std::string, Plist>> entries) {
    Plist p;
    p.type_ = Type::Dict;
    p.entries_ = std::move(entries);
    return p;
}

size_t Plist::size() const {
    if (type_ == Type::Array) return items_.size();
    if (type_ == Type::Dict) return entries_.size();
    return 0;
}

// The reference points into items_, so it lasts no longer than this Plist.
const Plist& Plist::operator[](size_t index) const {
    if (type_ != Type::Array || index >= items_.size()) return none();
    return items_[index];
}

const Plist& Plist::operator[](std::string_view key) const {
    if (type_ != Type::Dict) return none();
    for (const auto& [k, v] : entries_) {
        if (k == key) return v;
    }
    return none();
}

bool Plist::has(std::string_view key) const {
    if (type_ != Type::Dict) return false;
    for (const auto& entry : entries_) {
        if (entry.first == key) return true;
    }
    return false;
}

std::string Plist::text(std::string fallback) const {
    switch (type_) {
        case Type::String: return string_;
        case Type::Integer: return std::to_string(integer_);
        case Type::Real: {
            char buf[32];
            // %g keeps six significant digits: 0.5 gives "0.5", but 1234567.0 gives "1.23457e+06".
            std::snprintf(buf, sizeof buf, "%g", real_);
            return buf;
        }
        default: return fallback;
    }
}

double Plist::number(double fallback) const {
    switch (type_) {
        case Type::Integer: return double(integer_);
        case Type::Real: return real_;
        case Type::Boolean: return boolean_ ? 1 : 0;
        case Type::String: {
            auto v = parseReal(string_.c_str());
            // The whole string must be a number: "12" gives 12, "12px" the fallback.
            return v ? *v : fallback;
        }
        default: return fallback;
    }
}

int64_t Plist::integerValue(int64_t fallback) const {
    // Returned directly because a trip through double would round integers beyond 2^53.
    if (type_ == Type::Integer) return integer_;
    double v = number(std::nan(""));
    // NaN stands for "no number" here. The 9e18 bound lies just under the int64_t limit of about
    // 9.22e18, so the cast below cannot overflow; it drops the fraction, 2.9 giving 2 and -2.9
    // giving -2.
    if (std::isnan(v) || std::fabs(v) > 9e18) return fallback;
    return int64_t(v);
}

// Strings are not converted, so even "1" gives the fallback.
bool Plist::flag(bool fallback) const {
    if (type_ == Type::Boolean) return boolean_;
    if (isNumber()) return number() != 0;
    return fallback;
}

}  // namespace engine
