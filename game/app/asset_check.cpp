/*
 * Checks a pack directory against rows of expected files and returns the mismatches as messages.
 * checkAssetPack expands each row into one or more checks, which Checker runs in turn. The first
 * check to name a file finds it, reads it with the reader for its asset kind and caches the
 * outcome in an Entry. Later checks reuse that Entry, so a fault inside a file is reported once,
 * while size, timeline and node are tested for each row that asks for them.
 */
#include "game/app/asset_check.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The root counts as level 1, so a node at level 64 is read and one at level 65 is refused. The
// message in LayoutReader::node spells the number out and has to change with it.
constexpr int kMaxDepth = 64;  // the layout format's nesting limit

// Searching again from the start ends because the digits put in never contain "{}": "level#{}"
// with 3 becomes "level#3". Without a number the pattern comes back as it is.
std::string expand(std::string_view pattern, std::optional<int> number) {
    std::string out(pattern);
    if (!number) return out;
    for (size_t at = out.find("{}"); at != std::string::npos; at = out.find("{}"))
        out.replace(at, 2, std::to_string(*number));
    return out;
}

// These spellings serve twice, in messages and, through typeFromName, as the "type" values a
// layout may hold, so rewording one changes which files are accepted.
std::string_view typeName(NodeType t) {
    switch (t) {
        case NodeType::Any: return "any node";
        case NodeType::Node: return "Node";
        case NodeType::Sprite: return "Sprite";
        case NodeType::Text: return "Text";
        case NodeType::BitmapText: return "BitmapText";
        case NodeType::LoadingBar: return "LoadingBar";
        case NodeType::Layout: return "Layout";
    }
    return "?";
}

// Any is not in the list, so a layout cannot claim it. A new NodeType is refused in layouts until
// it is added here and in typeName.
std::optional<NodeType> typeFromName(std::string_view s) {
    for (NodeType t : {NodeType::Node, NodeType::Sprite, NodeType::Text, NodeType::BitmapText,
                       NodeType::LoadingBar, NodeType::Layout})
        if (typeName(t) == s) return t;
    return std::nullopt;
}

struct LayoutNode {
    std::string name;
    int tag = -1;
    NodeType type = NodeType::Node;
    std::vector<LayoutNode> children;
};

struct LayoutFile {
    LayoutNode root;
    bool hasTimeline = false;  // a timeline with a duration and at least one track
    std::vector<std::string> pictures;
};

// One file of the pack as the checker saw it; read once however many rows name it.
struct Entry {
    std::optional<fs::path> path;  // none: not found
    std::string malformed;         // empty: readable
    // Set only once the whole layout has been read without a fault, so a malformed layout has
    // none.
    std::optional<LayoutFile> layout;
    int width = 0, height = 0;
};

// None means the file could not be opened; an empty file gives an empty string, which the reader
// for its kind then judges.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The caller must make sure four bytes exist from at. Each char goes through uint8_t first, as a
// negative one would otherwise spread its sign over the higher bits. Bytes 00 00 02 80 give 640.
uint32_t bigEndian32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

// Reads a layout document's node tree; the first structural fault makes the file malformed.
class LayoutReader {
public:
    std::string error;
    std::vector<std::string> pictures;

    // Reads one node, then its children, depth first. A fault stores its message through fail and
    // travels up as nullopt, so nothing more is read and error keeps that first message. The where
    // argument is the readable path in it, such as root/di/agree.
    std::optional<LayoutNode> node(const rapidjson::Value& v, const std::string& where, int depth) {
        if (depth > kMaxDepth) return fail(where + ": nodes are nested deeper than 64 levels");
        if (!v.IsObject()) return fail(where + ": a node must be a JSON object");
        LayoutNode n;
        auto type = v.FindMember("type");
        if (type == v.MemberEnd() || !type->value.IsString())
            return fail(where + ": the node has no \"type\"");
        auto t = typeFromName(type->value.GetString());
        if (!t) return fail(where + ": unknown node type \"" + type->value.GetString() + "\"");
        n.type = *t;
        if (auto m = v.FindMember("name"); m != v.MemberEnd()) {
            if (!m->value.IsString()) return fail(where + ": \"name\" must be a string");
            n.name = m->value.GetString();
        }
        if (auto m = v.FindMember("tag"); m != v.MemberEnd()) {
            if (!m->value.IsInt()) return fail(where + ": \"tag\" must be an integer");
            n.tag = m->value.GetInt();
        }
        if (auto m = v.FindMember("picture"); m != v.MemberEnd()) {
            if (!m->value.IsString()) return fail(where + ": \"picture\" must be a string");
            if (n.type == NodeType::Sprite || n.type == NodeType::LoadingBar)
                pictures.push_back(m->value.GetString());
        }
        if (auto m = v.FindMember("children"); m != v.MemberEnd()) {
            if (!m->value.IsArray()) return fail(where + ": \"children\" must be an array");
            int i = 0;
            for (const auto& c : m->value.GetArray()) {
                // IsObject comes first because HasMember may only be asked of an object. A child
                // without a usable name is labelled by its position from 0, so the third one under
                // the root reads root/#2.
                std::string label = c.IsObject() && c.HasMember("name") && c["name"].IsString()
                                        ? c["name"].GetString()
                                        : "#" + std::to_string(i);
                auto child = node(c, where + "/" + label, depth + 1);
                if (!child) return std::nullopt;
                n.children.push_back(std::move(*child));
                ++i;
            }
        }
        return n;
    }

private:
    std::optional<LayoutNode> fail(std::string why) {
        error = std::move(why);
        return std::nullopt;
    }
};

// Each early return leaves a message in malformed and no layout; only the last line sets layout.
void readLayout(const std::string& text, Entry& e) {
    rapidjson::Document d;
    d.Parse(text.c_str(), text.size());
    if (d.HasParseError()) {
        e.malformed = std::string("is not valid JSON (") + rapidjson::GetParseError_En(d.GetParseError()) +
                      " at byte " + std::to_string(d.GetErrorOffset()) + ")";
        return;
    }
    if (!d.IsObject() || !d.HasMember("format") || !d["format"].IsString() ||
        std::string_view(d["format"].GetString()) != "spotlight-layout") {
        e.malformed = "is not a layout file (it needs \"format\": \"spotlight-layout\")";
        return;
    }
    if (!d.HasMember("root")) {
        e.malformed = "has no \"root\" node";
        return;
    }
    LayoutReader reader;
    auto root = reader.node(d["root"], "root", 1);
    if (!root) {
        e.malformed = "is not a readable layout: " + reader.error;
        return;
    }
    LayoutFile f{std::move(*root), false, std::move(reader.pictures)};
    // A layout may do without a timeline. One that is not an object spoils the file, while a zero
    // duration or an empty track list only leaves hasTimeline false, which matters to rows with
    // needsTimeline alone.
    if (auto tl = d.FindMember("timeline"); tl != d.MemberEnd()) {
        const auto& t = tl->value;
        if (!t.IsObject()) {
            e.malformed = "has a \"timeline\" that is not an object";
            return;
        }
        bool duration = t.HasMember("duration") && t["duration"].IsNumber() && t["duration"].GetDouble() > 0;
        bool tracks = t.HasMember("tracks") && t["tracks"].IsArray() && !t["tracks"].Empty();
        f.hasTimeline = duration && tracks;
    }
    e.layout = std::move(f);
}

void readPicture(const std::string& bytes, Entry& e) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the 8-byte signature plus a full IHDR chunk (4 length, 4 type, 13 data, 4
    // checksum), so the reads up to byte 25 below stay within the string.
    if (bytes.size() < 33 || bytes.compare(0, 8, reinterpret_cast<const char*>(kSignature), 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        e.malformed = "is not a PNG picture";
        return;
    }
    e.width = int(bigEndian32(bytes, 16));
    e.height = int(bigEndian32(bytes, 20));
    if (uint8_t(bytes[25]) != 6) e.malformed = "is a PNG without an alpha channel (it must be RGBA)";
}

void readSound(const fs::path& path, const std::string& bytes, Entry& e) {
    std::string ext = path.extension().string();
    auto byte = [&](size_t i) { return i < bytes.size() ? uint8_t(bytes[i]) : 0; };
    if (ext == ".mp3") {
        bool id3 = bytes.compare(0, 3, "ID3") == 0;
        // An MPEG audio frame starts with eleven set bits: all of the first byte and the top three
        // of the second.
        bool frame = byte(0) == 0xff && (byte(1) & 0xe0) == 0xe0;
        if (!id3 && !frame) e.malformed = "is not an MP3 file";
    } else if (ext == ".wav") {
        if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
            e.malformed = "is not a WAV file";
    }
    // Applies to other extensions too, which have no signature test above; a file already found
    // malformed keeps its first message.
    if (e.malformed.empty() && bytes.size() < 64) e.malformed = "is too short to hold any sound";
}

void readFont(const std::string& bytes, Entry& e) {
    // The first entry needs its explicit length, since a string_view made from the literal alone
    // would end at its leading zero byte. A file shorter than four bytes matches none.
    static constexpr std::array<std::string_view, 4> kMagic = {
        std::string_view("\0\1\0\0", 4), "OTTO", "ttcf", "true"};
    for (auto m : kMagic)
        if (bytes.compare(0, 4, m) == 0) return;
    e.malformed = "is not a TrueType or OpenType font";
}

// Property lists: particle definitions hold one dictionary; language files an array of
// dictionaries, each with the strings "id" and "info".
void readPlist(const fs::path& path, AssetKind kind, Entry& e, std::vector<std::string>& textures) {
    pugi::xml_document d;
    auto r = d.load_file(path.c_str());
    if (!r) {
        e.malformed = std::string("is not a readable property list (") + r.description() + " at byte " +
                      std::to_string(r.offset) + ")";
        return;
    }
    // pugixml answers a missing child with a null node whose name is empty, so a file without a
    // plist element, or with an empty one, fails the name tests below.
    auto top = d.child("plist").first_child();
    if (kind == AssetKind::Particle) {
        if (std::string_view(top.name()) != "dict") {
            e.malformed = "is not a particle definition (its property list must hold a dictionary)";
            return;
        }
        for (auto k = top.child("key"); k; k = k.next_sibling("key"))
            if (std::string_view(k.text().get()) == "texture")
                textures.push_back(k.next_sibling().text().get());
        return;
    }
    if (std::string_view(top.name()) != "array") {
        e.malformed = "is not a language file (its property list must hold an array of texts)";
        return;
    }
    int i = 0;
    for (auto dict = top.first_child(); dict; dict = dict.next_sibling(), ++i) {
        bool id = false, info = false;
        if (std::string_view(dict.name()) == "dict")
            for (auto k = dict.child("key"); k; k = k.next_sibling("key")) {
                bool isString = std::string_view(k.next_sibling().name()) == "string";
                id |= isString && std::string_view(k.text().get()) == "id";
                info |= isString && std::string_view(k.text().get()) == "info";
            }
        if (!id || !info) {
            e.malformed = "has an entry (number " + std::to_string(i + 1) +
                          ") without the strings \"id\" and \"info\"";
            return;
        }
    }
}

// A step of a node path: "name", "name#tag" or "*#tag".
struct PathStep {
    std::string name;  // "*": any name
    std::optional<int> tag;
    std::string text;
};

// Cuts the path at each slash: "di/level#3" gives "di" without a tag, then "level" with tag 3. An
// empty path gives no steps, and a slash at the very end adds none.
std::vector<PathStep> splitPath(std::string_view path) {
    std::vector<PathStep> steps;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        PathStep s{std::string(part), std::nullopt, std::string(part)};
        if (size_t hash = part.find('#'); hash != std::string_view::npos) {
            s.name = std::string(part.substr(0, hash));
            std::string_view digits = part.substr(hash + 1);
            int tag = 0;
            // from_chars may stop early, so end must also reach the last character; "3x" is not
            // taken as 3.
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), tag);
            // A row whose tag is not a number asks for a tag no node has, so it is reported.
            s.tag = ec == std::errc() && end == digits.data() + digits.size() ? tag : INT32_MIN;
        }
        steps.push_back(std::move(s));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return steps;
}

std::string describe(const PathStep& s) {
    std::string out = s.name == "*" ? std::string("child") : "child named \"" + s.name + "\"";
    if (s.tag) out += " with tag " + std::to_string(*s.tag);
    return out;
}

class Checker {
public:
    explicit Checker(fs::path root) : root_(std::move(root)) {}

    // Order matters: the file must be found and well formed before size, timeline and node are
    // tested. A missing file is reported for each check that names it, with that row's purpose.
    void check(const ContractRow& row, const std::string& file, const std::string& node) {
        ++result_.itemsChecked;
        Entry& e = entry(row.asset, file);
        if (!e.path) {
            report(file, "is missing: the game uses it for " + std::string(row.usedFor) +
                             ". Looked in the pack's root and in common/, sound/ and particle/.");
            return;
        }
        if (!e.malformed.empty()) return;  // reported once, when the file was read
        if (row.width && (e.width != row.width || e.height != row.height)) {
            report(file, "is " + std::to_string(e.width) + " x " + std::to_string(e.height) +
                             " pixels; the game needs " + std::to_string(row.width) + " x " +
                             std::to_string(row.height) + " for " + std::string(row.usedFor));
        }
        if (row.asset != AssetKind::Layout) return;
        if (row.needsTimeline && !e.layout->hasTimeline)
            report(file, "has no timeline (a duration and at least one track); the game plays it for " +
                             std::string(row.usedFor));
        if (!node.empty()) checkNode(row, file, node, e.layout->root);
    }

    AssetCheckResult take() { return std::move(result_); }

private:
    void report(const std::string& file, std::string message) {
        result_.problems.push_back({file, std::move(message)});
    }

    // The root wins over the search paths, which are tried in their listed order. The error_code
    // overload makes a path that cannot be examined count as not found instead of throwing.
    std::optional<fs::path> resolve(const std::string& name) const {
        std::error_code ec;
        if (fs::is_regular_file(root_ / name, ec)) return root_ / name;
        for (auto dir : kPackSearchPaths)
            if (fs::is_regular_file(root_ / dir / name, ec)) return root_ / dir / name;
        return std::nullopt;
    }

    // The entry is stored before the file is looked for, so a missing one is cached too. The first
    // check to name a file chooses its reader by kind, and later checks get the same entry. The
    // reference stays valid because std::map does not move its elements.
    Entry& entry(AssetKind kind, const std::string& file) {
        auto [it, fresh] = entries_.try_emplace(file);
        Entry& e = it->second;
        if (!fresh) return e;
        e.path = resolve(file);
        if (!e.path) return e;
        auto bytes = readFile(*e.path);
        if (!bytes) {
            e.malformed = "cannot be read";
        } else {
            std::vector<std::string> textures;
            switch (kind) {
                case AssetKind::Layout: readLayout(*bytes, e); break;
                case AssetKind::Picture: readPicture(*bytes, e); break;
                case AssetKind::Sound: readSound(*e.path, *bytes, e); break;
                case AssetKind::Font: readFont(*bytes, e); break;
                case AssetKind::Particle:
                case AssetKind::Language: readPlist(*e.path, kind, e, textures); break;
            }
            if (e.layout) textures = e.layout->pictures;
            for (const auto& t : textures)
                if (!resolve(t)) report(file, "refers to the picture \"" + t + "\", which is not in the pack");
        }
        if (!e.malformed.empty()) report(file, e.malformed);
        return e;
    }

    // Each step takes the first child in file order that fits name and tag, and later steps search
    // only below it. The first step without a match is reported and ends the walk.
    void checkNode(const ContractRow& row, const std::string& file, const std::string& path,
                   const LayoutNode& root) {
        const LayoutNode* at = &root;
        std::string where = "the root";
        for (const PathStep& step : splitPath(path)) {
            const LayoutNode* found = nullptr;
            // Tags of children with the right name but another tag, so the message can tell a
            // wrong tag from a missing name: asking for level#3 among level#1 and level#2 lists 1
            // 2.
            std::vector<int> tagsSeen;
            for (const LayoutNode& c : at->children) {
                if (step.name != "*" && c.name != step.name) continue;
                if (step.tag && c.tag != *step.tag) {
                    tagsSeen.push_back(c.tag);
                    continue;
                }
                found = &c;
                break;
            }
            if (!found) {
                std::string msg = "has no " + describe(step) + " under " + where;
                if (!tagsSeen.empty()) {
                    msg += " (its \"" + step.name + "\" children have the tags";
                    for (int t : tagsSeen) msg += " " + std::to_string(t);
                    msg += ")";
                }
                report(file, msg + "; the game needs it for " + std::string(row.usedFor));
                return;
            }
            at = found;
            where = "\"" + (step.name == "*" ? found->name : step.name) + "\"";
        }
        if (row.type != NodeType::Any && at->type != row.type)
            report(file, "\"" + path + "\" is a " + std::string(typeName(at->type)) + "; the game needs a " +
                             std::string(typeName(row.type)) + " for " + std::string(row.usedFor));
    }

    fs::path root_;
    std::map<std::string, Entry> entries_;
    AssetCheckResult result_;
};

}  // namespace

// A row with first and last both 0 is checked once; otherwise each number from first to last, both
// included, goes into file and node alike. With node "level#{}" and 1 to 6, one layout is read
// once and six nodes are looked for.
AssetCheckResult checkAssetPack(const std::string& packRoot, std::span<const ContractTable> tables) {
    Checker checker{fs::path(packRoot)};
    for (const ContractTable& table : tables) {
        for (const ContractRow& row : table.rows) {
            if (row.first == 0 && row.last == 0) {
                checker.check(row, expand(row.file, std::nullopt), expand(row.node, std::nullopt));
                continue;
            }
            for (int n = row.first; n <= row.last; ++n)
                checker.check(row, expand(row.file, n), expand(row.node, n));
        }
    }
    return checker.take();
}
