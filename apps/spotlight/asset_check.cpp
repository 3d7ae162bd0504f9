/*
 * Checks each row of the contract tables against one asset pack and gathers the findings in an
 * AssetCheckResult. checkAssetPack expands numbered rows and hands every name to a single Checker,
 * whose entry() finds, reads and judges a file by its kind and keeps the outcome for later rows.
 * Reading a layout also reads the layouts it places, so one row can load a whole tree of files.
 * Text ids from rows and layouts, and the id sets of the language files, build up along the way;
 * take() compares them and must therefore come last.
 */
#include "apps/spotlight/asset_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/plist.h"
#include "engine/layout/layout_builder.h"
#include "engine/layout/layout_parser.h"

namespace fs = std::filesystem;
using engine::LayoutDescription;
using engine::NodeKind;
using engine::NodeDescription;
using engine::Plist;

namespace {

// Puts the number in place of each "{}": "card{}.png" with 7 gives "card7.png". Without a number
// the pattern comes back as it stands.
std::string expand(std::string_view pattern, std::optional<int> number) {
    std::string out(pattern);
    if (!number) return out;
    for (size_t at = out.find("{}"); at != std::string::npos; at = out.find("{}"))
        out.replace(at, 2, std::to_string(*number));
    return out;
}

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

NodeType typeOf(NodeKind k) {
    switch (k) {
        case NodeKind::Node: return NodeType::Node;
        case NodeKind::Sprite: return NodeType::Sprite;
        case NodeKind::Text: return NodeType::Text;
        case NodeKind::BitmapText: return NodeType::BitmapText;
        case NodeKind::LoadingBar: return NodeType::LoadingBar;
        case NodeKind::Layout: return NodeType::Layout;
    }
    return NodeType::Any;
}

// The engine's readers say what they leave out through the log; while one of them reads a file
// of the pack, its lines are collected here instead of going to standard error.
class LogCapture {
public:
    // The sink holds this object's address, so the object must stay in place while the sink is
    // installed; that is why copying is deleted. The previous sink goes back in the destructor,
    // which lets captures nest.
    LogCapture()
        : previous_(engine::setLogSink([this](std::string_view line) { lines_.emplace_back(line); })) {}
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines without the reader's own prefix naming the file, which the checker's report does.
    std::vector<std::string> take(std::string_view prefix) {
        for (std::string& line : lines_)
            if (line.compare(0, prefix.size(), prefix) == 0) line.erase(0, prefix.size());
        return std::move(lines_);
    }

private:
    // Must be declared before previous_: members are initialised in this order, and the sink
    // installed while previous_ is being initialised may append to lines_ from then on.
    std::vector<std::string> lines_;
    engine::LogSink previous_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "" : "; ") + l;
    return out;
}

// The keys the engine's particle reader reads (docs/particle-format.md), with the
// values it takes from each. Any other key is ignored by the game, which is nearly always a key
// spelt the way another particle editor spells it.
enum class ParticleValue { Picture, Count, Number, Colour, Placement };
struct ParticleKey {
    std::string_view key;
    ParticleValue value;
};
// readParticle takes the kind of value to expect from this table and reports any key without a row
// as one that changes nothing, so a key added to the engine's reader needs a row here too.
constexpr ParticleKey kParticleKeys[] = {
    {"texture", ParticleValue::Picture},
    {"maxParticles", ParticleValue::Count},
    {"emissionRate", ParticleValue::Number},
    {"duration", ParticleValue::Number},
    {"life", ParticleValue::Number},
    {"lifeVariance", ParticleValue::Number},
    {"speed", ParticleValue::Number},
    {"speedVariance", ParticleValue::Number},
    {"angle", ParticleValue::Number},
    {"angleVariance", ParticleValue::Number},
    {"gravityX", ParticleValue::Number},
    {"gravityY", ParticleValue::Number},
    {"startSize", ParticleValue::Number},
    {"startSizeVariance", ParticleValue::Number},
    {"endSize", ParticleValue::Number},
    {"endSizeVariance", ParticleValue::Number},
    {"startColor", ParticleValue::Colour},
    {"startColorVariance", ParticleValue::Colour},
    {"endColor", ParticleValue::Colour},
    {"endColorVariance", ParticleValue::Colour},
    {"startSpin", ParticleValue::Number},
    {"startSpinVariance", ParticleValue::Number},
    {"endSpin", ParticleValue::Number},
    {"endSpinVariance", ParticleValue::Number},
    {"positionVarianceX", ParticleValue::Number},
    {"positionVarianceY", ParticleValue::Number},
    {"positionType", ParticleValue::Placement},
};
constexpr int kMaxParticles = 10000;  // the reader refuses a file that asks for more

// number() gives back its argument when the value is not numeric, so a NaN default tells a missing
// number from a real 0.
bool isNumber(const Plist& v) { return !std::isnan(v.number(std::nan(""))); }

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The keys the reader does read that look like the one it does not ("gravity" → gravityX, gravityY).
std::string likelyMeant(std::string_view unknown) {
    std::string u = lower(unknown), out;
    for (const ParticleKey& k : kParticleKeys) {
        std::string known = lower(k.key);
        // The match works both ways round: "lifespan" contains "life", so "life" is suggested.
        // Shorter words would match by chance: "x" is in "texture" and "maxParticles" as well as
        // in "gravityX".
        if (u.size() >= 3 && (known.find(u) != std::string::npos || u.find(known) != std::string::npos))
            out += (out.empty() ? "" : ", ") + std::string(k.key);
    }
    return out;
}

// One file of the pack as the checker saw it; read once however many rows name it.
struct Entry {
    std::optional<fs::path> path;  // none: not found
    std::string malformed;         // empty: the game can use it
    // Set by readLayout alone, and null if the parser refused the file. BuiltNode points into it,
    // so it has to stay alive while nodes are walked.
    std::shared_ptr<const LayoutDescription> layout;
    int width = 0, height = 0;
};

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    // An empty file inserts nothing and sets the stream's failbit, yet str() still gives an empty
    // string, so the readers judge it by its content and not as unreadable.
    s << in.rdbuf();
    return s.str();
}

// The caller must make sure that at + 3 lies inside b. Each byte goes through uint8_t first,
// because a signed char of 0x80 or more would spread its sign bit over the higher bytes. The bytes
// 00 00 04 00 give 1024.
uint32_t bigEndian32(const std::string& b, size_t at) {
    return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
           (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
}

void readPicture(const std::string& bytes, Entry& e) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 33 bytes are the 8 of the signature plus a whole IHDR chunk: 4 for the length, 4 for the
    // type, 13 of data and 4 of checksum. The size test comes first because the reads at 16, 20
    // and 25 rely on it.
    if (bytes.size() < 33 || bytes.compare(0, 8, reinterpret_cast<const char*>(kSignature), 8) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        e.malformed = "is not a PNG picture";
        return;
    }
    e.width = int(bigEndian32(bytes, 16));
    e.height = int(bigEndian32(bytes, 20));
    // Byte 25 is the colour type, where 6 means red, green, blue and alpha. The size is stored by
    // now, but check() stops at a malformed entry before it compares sizes, so such a picture gets
    // one finding and not two.
    if (uint8_t(bytes[25]) != 6) e.malformed = "is a PNG without an alpha channel (it must be RGBA)";
}

void readSound(const fs::path& path, const std::string& bytes, Entry& e) {
    std::string ext = path.extension().string();
    // Gives 0 beyond the end, so an empty or one-byte file fails the frame test below instead of
    // being read out of bounds.
    auto byte = [&](size_t i) { return i < bytes.size() ? uint8_t(bytes[i]) : 0; };
    if (ext == ".mp3") {
        bool id3 = bytes.compare(0, 3, "ID3") == 0;
        // An MP3 without an ID3 tag starts with a frame header, whose first 11 bits are all set:
        // 0xff 0xfb passes, 0xff 0x1b does not.
        bool frame = byte(0) == 0xff && (byte(1) & 0xe0) == 0xe0;
        if (!id3 && !frame) e.malformed = "is not an MP3 file";
    } else if (ext == ".wav") {
        if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
            e.malformed = "is not a WAV file";
    }
    if (e.malformed.empty() && bytes.size() < 64) e.malformed = "is too short to hold any sound";
}

void readFont(const std::string& bytes, Entry& e) {
    // The first entry needs its explicit length, since a string_view made from the literal alone
    // would end at the leading zero byte. A file shorter than four bytes equals none of them.
    static constexpr std::array<std::string_view, 4> kMagic = {
        std::string_view("\0\1\0\0", 4), "OTTO", "ttcf", "true"};
    for (auto m : kMagic)
        if (bytes.compare(0, 4, m) == 0) return;
    e.malformed = "is not a TrueType or OpenType font";
}

// A step of a node path: "name", "name#tag" or "*#tag".
struct PathStep {
    std::string name;  // "*": any name
    std::optional<int> tag;
};

// "panel/star#3" gives the steps "panel" without a tag and "star" with tag 3. An empty path gives
// no steps, and a slash at the end adds none.
std::vector<PathStep> splitPath(std::string_view path) {
    std::vector<PathStep> steps;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        PathStep s{std::string(part), std::nullopt};
        if (size_t hash = part.find('#'); hash != std::string_view::npos) {
            s.name = std::string(part.substr(0, hash));
            std::string_view digits = part.substr(hash + 1);
            int tag = 0;
            // from_chars stops at the first character that is not a digit without calling it an
            // error, so end is compared as well: "3x" would otherwise pass as 3.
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

// A node as the game builds it: a Layout node becomes the root of the file it places, with the
// Layout node's own name, tag and children over it.
struct BuiltNode {
    // Both pointers lead into layouts held by the checker's entries, so a BuiltNode must not
    // outlive the Checker.
    const NodeDescription* desc = nullptr;    // the node in its own file
    const NodeDescription* placed = nullptr;  // a Layout node's: the root of the file it places
    std::vector<std::string> files;    // the files it sits inside, outermost first; its own last

    // The Layout node's own name wins, and the placed root's name counts only when the node has
    // none. tag() follows the same rule, with -1 for no tag, while type() always prefers the
    // placed root.
    std::string name() const {
        if (desc->name || !placed) return desc->name.value_or("");
        return placed->name.value_or("");
    }
    int tag() const {
        if (desc->tag || !placed) return desc->tag.value_or(-1);
        return placed->tag.value_or(-1);
    }
    NodeType type() const { return typeOf(placed ? placed->kind : desc->kind); }
};

class Checker {
public:
    explicit Checker(fs::path root) : root_(std::move(root)) {}

    // The tests run from the most basic to the most specific and stop where the later ones would
    // mean nothing: found, usable, size, timeline, node. A missing file is reported for every row
    // that names it, since each row has its own use for it.
    void check(const ContractRow& row, const std::string& file, const std::string& node) {
        ++result_.itemsChecked;
        if (row.asset == AssetKind::Text) {
            // In a Text row, file holds a text id and not a file name. It is only noted here,
            // because the language files may come in later rows. try_emplace keeps the first user
            // of an id, which is the one the report names.
            textIds_.try_emplace(file, "the game's code, for " + std::string(row.usedFor));
            return;
        }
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
        const auto& timeline = *e.layout->timeline;
        if (row.needsTimeline && (timeline.duration <= 0 || timeline.tracks.empty()))
            report(file, "has no timeline (a duration and at least one track); the game plays it for " +
                             std::string(row.usedFor));
        if (!node.empty()) checkNode(row, file, node, e);
    }

    AssetCheckResult take() {
        // Needs the ids from all rows, so it runs only now. The result is moved out, which makes
        // take() the last call on a Checker.
        checkTexts();
        return std::move(result_);
    }

private:
    void report(const std::string& file, std::string message) {
        result_.problems.push_back({file, std::move(message)});
    }

    // The game's own lookup, so the check can never pass a pack the game cannot read.
    std::optional<fs::path> resolve(const std::string& name) const {
        std::string found = engine::findInPack(root_.string(), kPackSearchPaths, name);
        if (found.empty()) return std::nullopt;
        return fs::path(found);
    }

    void needPicture(const std::string& file, const std::string& picture) {
        if (!picture.empty() && !resolve(picture))
            report(file, "refers to the picture \"" + picture + "\", which is not in the pack");
    }

    // The entry goes into the map before its file is read. When layouts place each other in a
    // circle, the nested call finds the entry and returns, which ends the recursion. std::map
    // keeps its elements in place, so e stays valid while nested calls add more. The kind given in
    // the first call decides which reader runs; later calls get the stored outcome whatever kind
    // they pass.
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
            switch (kind) {
                case AssetKind::Layout: readLayout(file, *bytes, e); break;
                case AssetKind::Picture: readPicture(*bytes, e); break;
                case AssetKind::Sound: readSound(*e.path, *bytes, e); break;
                case AssetKind::Font: readFont(*bytes, e); break;
                case AssetKind::Particle: readParticle(file, *bytes, e); break;
                case AssetKind::Language: readLanguage(file, *bytes, e); break;
                case AssetKind::Text: break;
            }
        }
        if (!e.malformed.empty()) report(file, e.malformed);
        return e;
    }

    // Through the engine's own parser, so the checker sees the tree the game builds. What the
    // parser leaves out is reported as it says it, with its place in the file.
    void readLayout(const std::string& file, const std::string& text, Entry& e) {
        std::vector<std::string> lines;
        {
            // The inner block ends this capture before walkFile and reportSelfPlacing, which can
            // parse further layouts under captures of their own.
            LogCapture capture;
            e.layout = engine::parseLayout(text, file);
            lines = capture.take("layout \"" + file + "\": ");
        }
        if (!e.layout) {
            e.malformed = "is not a readable layout: " + (lines.empty() ? "the game cannot read it" : joined(lines));
            return;
        }
        for (const std::string& l : lines) report(file, "at " + l + " (the game skips over this)");
        walkFile(file, e.layout->root);
        std::vector<std::string> files{file};
        reportSelfPlacing(e.layout->root, files);
        for (const auto& track : e.layout->timeline->tracks)
            for (const auto& key : track.keys) needPicture(file, key.picture);
    }

    // Every picture, font and placed file a layout names must be in the pack.
    void walkFile(const std::string& file, const NodeDescription& n) {
        if (n.textId && !n.textId->empty()) textIds_.try_emplace(*n.textId, "\"" + file + "\" at " + n.where);
        if (n.kind == NodeKind::Sprite || n.kind == NodeKind::LoadingBar) needPicture(file, n.picture.value_or(""));
        if (n.font && !n.font->empty() && !resolve(*n.font))
            report(file, "at " + n.where + " uses the font \"" + *n.font +
                             "\", which is not in the pack; the default fonts show the text instead");
        if (n.kind == NodeKind::Layout) {
            // This reads the placed file too, and its own faults are reported under its own name.
            // Only its absence is reported here, against the layout that asks for it.
            Entry& placed = entry(AssetKind::Layout, n.file);
            if (!placed.path)
                report(file, "at " + n.where + " places the layout \"" + n.file + "\", which is not in the pack");
        }
        for (const NodeDescription& c : n.children) walkFile(file, c);
    }

    void readParticle(const std::string& file, const std::string& text, Entry& e) {
        Plist root = readPlist(file, text, e);
        if (!e.malformed.empty()) return;
        if (!root.isDict()) {
            e.malformed = "is not a particle definition (its property list must hold a dictionary)";
            return;
        }
        auto problem = [&](const std::string& key, const std::string& what) {
            report(file, "\"" + key + "\" " + what);
        };
        std::vector<std::string_view> seen;
        for (const auto& [key, value] : root.entries()) {
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                problem(key, "is given twice; the game reads only the first");
                continue;
            }
            seen.push_back(key);
            // A structured binding cannot be captured by every compiler we build with (clang 14).
            const std::string& name = key;
            auto known = std::find_if(std::begin(kParticleKeys), std::end(kParticleKeys),
                                      [&name](const ParticleKey& k) { return k.key == name; });
            if (known == std::end(kParticleKeys)) {
                std::string meant = likelyMeant(key);
                problem(key, "is not a key the game reads, so it changes nothing" +
                                 (meant.empty() ? std::string() : "; the game reads " + meant));
                continue;
            }
            switch (known->value) {
                case ParticleValue::Picture:
                    if (value.type() != Plist::Type::String) problem(key, "must be a string naming a picture");
                    else needPicture(file, value.text());
                    break;
                case ParticleValue::Count:
                    if (value.type() != Plist::Type::Integer) {
                        problem(key, "must be a whole number");
                    } else if (value.integerValue() < 0 || value.integerValue() > kMaxParticles) {
                        // This goes into malformed and not through problem(), because the value
                        // costs the whole effect and not one setting. Both limits are allowed: 0
                        // and 10000 pass, 10001 does not. The message is then reported by entry().
                        e.malformed = "asks for " + std::to_string(value.integerValue()) +
                                      " particles; the game takes 0 to " + std::to_string(kMaxParticles) +
                                      " and shows nothing otherwise";
                    }
                    break;
                case ParticleValue::Number:
                    if (!isNumber(value)) problem(key, "must be a number; the game uses its default instead");
                    break;
                case ParticleValue::Colour: {
                    bool ok = value.isArray() && (value.size() == 3 || value.size() == 4);
                    bool inRange = true;
                    // Stops at the first value that is not a number, so a wrong type is reported
                    // before a wrong range. An array of 1, 0.5 and 2 is numeric throughout, so ok
                    // stays true, but the 2 makes inRange false.
                    for (size_t i = 0; ok && i < value.size(); ++i) {
                        ok = isNumber(value[i]);
                        inRange = inRange && ok && value[i].number() >= 0 && value[i].number() <= 1;
                    }
                    if (!ok) problem(key, "must be an array of 3 or 4 numbers (red, green, blue, opacity)");
                    else if (!inRange) problem(key, "has a channel outside 0 to 1");
                    break;
                }
                case ParticleValue::Placement:
                    if (value.text() != "world" && value.text() != "relative")
                        e.malformed = "has \"positionType\" \"" + value.text() +
                                      "\"; the game takes \"world\" or \"relative\" and shows nothing otherwise";
                    break;
            }
        }
        if (!root.has("texture")) report(file, "has no \"texture\", so the game draws none of its particles");
    }

    // Language files: an array of dictionaries, each with the strings "id" and "info".
    void readLanguage(const std::string& file, const std::string& text, Entry& e) {
        Plist root = readPlist(file, text, e);
        if (!e.malformed.empty()) return;
        if (!root.isArray()) {
            e.malformed = "is not a language file (its property list must hold an array of texts)";
            return;
        }
        std::set<std::string> ids;
        for (size_t i = 0; i < root.size(); ++i) {
            const Plist& item = root[i];
            if (item["id"].type() != Plist::Type::String || item["info"].type() != Plist::Type::String) {
                e.malformed = "has an entry (number " + std::to_string(i + 1) +
                              ") without the strings \"id\" and \"info\"";
                // Leaving here keeps the file out of languages_, so a list read only in part is
                // not also reported as lacking texts.
                return;
            }
            ids.insert(item["id"].text());
        }
        languages_.emplace_back(file, std::move(ids));
    }

    // Every text id the layouts and the code use, against every language file of the contract:
    // one line for each id and language that lacks it; an id no file has is a problem, since the
    // player would see the layout's own words or nothing.
    void checkTexts() {
        // Without this return, an id would have 0 lacking files out of 0, count as missing
        // everywhere, and front() would be called on an empty vector.
        if (languages_.empty()) return;
        for (const auto& [id, usedAt] : textIds_) {
            size_t lacking = 0;
            for (const auto& [file, ids] : languages_) {
                if (ids.count(id)) continue;
                ++lacking;
                // With three language files, an id that one of them lacks gives one line here and
                // no problem. An id that all three lack gives three lines here and one problem,
                // filed under the first language file.
                result_.missingTexts.push_back(
                    {file, "lacks the text \"" + id + "\" (used by " + usedAt + "); the English text shows instead"});
            }
            if (lacking == languages_.size())
                report(languages_.front().first, "and every other language file lack the text \"" + id +
                                                     "\", used by " + usedAt);
        }
    }

    Plist readPlist(const std::string& file, const std::string& text, Entry& e) {
        LogCapture capture;
        Plist root = Plist::parse(text, file);
        if (root.isNone()) {
            auto lines = capture.take("property list unreadable: " + file + ": ");
            e.malformed = "is not a readable property list (" + (lines.empty() ? "empty" : joined(lines)) + ")";
        }
        return root;
    }

    // Whether the builder places this file here: not inside itself, directly or through others,
    // and not nested too deep. Compared by where the names lead, as the builder does.
    bool placeable(const std::string& placed, const std::vector<std::string>& files) const {
        if (files.size() >= engine::LayoutBuilder::kMaxFileNesting) return false;
        auto target = resolve(placed);
        // A placed file that is not in the pack resolves to nothing and so equals none of the
        // files around it, which were all found. It passes here, and place() then leaves placed
        // null because its entry has no layout.
        return std::none_of(files.begin(), files.end(), [&](const std::string& f) { return resolve(f) == target; });
    }

    // placed stays null for an ordinary node, for a placement the game leaves out and for a file
    // without a usable layout. Such a node stands with its own name, tag and children alone.
    BuiltNode place(const NodeDescription& desc, std::vector<std::string> files) {
        BuiltNode b{&desc, nullptr, std::move(files)};
        if (desc.kind != NodeKind::Layout || !placeable(desc.file, b.files)) return b;
        if (const Entry& placed = entry(AssetKind::Layout, desc.file); placed.layout) b.placed = &placed.layout->root;
        return b;
    }

    // In the order the builder adds them: the placed file's children, then the Layout node's own.
    std::vector<BuiltNode> childrenOf(const BuiltNode& n) {
        // The order counts, because checkNode takes the first child that fits. Children from the
        // placed file sit one file deeper, while the node's own children still belong to the file
        // they are written in, hence n.files for them.
        std::vector<BuiltNode> out;
        if (n.placed) {
            std::vector<std::string> inside = n.files;
            inside.push_back(n.desc->file);
            for (const NodeDescription& c : n.placed->children) out.push_back(place(c, inside));
        }
        for (const NodeDescription& c : n.desc->children) out.push_back(place(c, n.files));
        return out;
    }

    // A file placed inside itself is left out by the game; said once for each place that does it.
    void reportSelfPlacing(const NodeDescription& n, std::vector<std::string>& files) {
        if (n.kind == NodeKind::Layout) {
            const Entry& placed = entry(AssetKind::Layout, n.file);
            if (placed.layout) {
                if (!placeable(n.file, files)) {
                    // A layout is walked again for each file that places it, so the enclosing file
                    // and the place in it form a key that keeps the same finding from being
                    // repeated.
                    if (selfPlacing_.insert(files.back() + "\n" + n.where).second)
                        report(files.back(), "at " + n.where + " places \"" + n.file +
                                                 "\", which holds this file already (or nests too deep); the "
                                                 "game leaves it out");
                } else {
                    files.push_back(n.file);
                    reportSelfPlacing(placed.layout->root, files);
                    // The whole walk shares one list, so each push needs its pop before the
                    // siblings are visited. Otherwise a file placed twice side by side would look
                    // as if it sat inside itself.
                    files.pop_back();
                }
            }
        }
        for (const NodeDescription& c : n.children) reportSelfPlacing(c, files);
    }

    // Goes down the path step by step and never turns back: the first child that fits a step is
    // taken. With two children named "row" of which only the second holds "star", the path
    // "row/star" is reported as missing.
    void checkNode(const ContractRow& row, const std::string& file, const std::string& path, Entry& e) {
        BuiltNode at{&e.layout->root, nullptr, {file}};
        std::string where = "the root";
        for (const PathStep& step : splitPath(path)) {
            std::optional<BuiltNode> found;
            std::vector<int> tagsSeen;
            for (BuiltNode& c : childrenOf(at)) {
                if (step.name != "*" && c.name() != step.name) continue;
                if (step.tag && c.tag() != *step.tag) {
                    tagsSeen.push_back(c.tag());
                    continue;
                }
                // Moved out of the list because the vector from childrenOf lives only as long as
                // this loop, while the next step still needs the node.
                found = std::move(c);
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
            at = std::move(*found);
            where = "\"" + at.name() + "\"";
        }
        // A Layout node passes both as the kind of the root it places and as a Layout, since
        // type() alone would hide that it is one.
        bool matches = row.type == NodeType::Any || row.type == at.type() ||
                       (row.type == NodeType::Layout && at.desc->kind == NodeKind::Layout);
        if (!matches)
            report(file, "\"" + path + "\" is a " + std::string(typeName(at.type())) + "; the game needs a " +
                             std::string(typeName(row.type)) + " for " + std::string(row.usedFor));
    }

    fs::path root_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> selfPlacing_;
    std::map<std::string, std::string> textIds_;  // id: where it is first used
    std::vector<std::pair<std::string, std::set<std::string>>> languages_;  // in the order of the rows
    AssetCheckResult result_;
};

}  // namespace

// One Checker serves all the tables, so a file named in several of them is read once, and texts
// are compared after the last table.
AssetCheckResult checkAssetPack(const std::string& packRoot, std::span<const ContractTable> tables) {
    Checker checker{fs::path(packRoot)};
    for (const ContractTable& table : tables) {
        for (const ContractRow& row : table.rows) {
            if (row.first == 0 && row.last == 0) {
                checker.check(row, expand(row.file, std::nullopt), expand(row.node, std::nullopt));
                continue;
            }
            // Both ends belong to the range: first 1 and last 3 check three names and add 3 to
            // itemsChecked.
            for (int n = row.first; n <= row.last; ++n)
                checker.check(row, expand(row.file, n), expand(row.node, n));
        }
    }
    return checker.take();
}
