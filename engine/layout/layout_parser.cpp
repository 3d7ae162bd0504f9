/*
 * Parses layout JSON into a LayoutDescription, checking values before they are stored. parseLayout
 * runs RapidJSON through a depth-limiting handler into a document, then DescriptionReader walks
 * the root node and TimelineReader the tracks and animations, borrowing the first reader's value
 * checks and logging. A text that does not parse or a root that cannot be built fails the whole
 * file; other faults log a line with their place, and mostly just the bad part is left out.
 */
#include "engine/layout/layout_parser.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "engine/core/log.h"

namespace engine {
namespace {

using rapidjson::Value;

// Coordinates, sizes and frames beyond these are typing mistakes, and would overflow later sums.
constexpr double kMaxCoordinate = 1e6;
// Bounds anchors as well as scales.
constexpr double kMaxScale = 1e3;
constexpr double kMaxFontSize = 1e3;
// 216000 frames, which is an hour at the default 60 frames a second and two hours at 30.
constexpr int kMaxFrame = 60 * 60 * 60;  // an hour of frames

// Forwards the reader's events to the document, refusing to go deeper than the limit so that a
// hostile file cannot make the document (or anything walking it later) arbitrarily deep.
struct DepthLimitedHandler {
    // The document is itself a RapidJSON event handler that stacks up values. It takes these
    // events only while Populate is running, which then makes the finished value the document's
    // content.
    rapidjson::Document& doc;
    unsigned depth = 0;
    // A handler that returns false makes the reader stop with a general termination error; this
    // flag lets parseLayout name the real cause.
    bool tooDeep = false;

    bool Null() { return doc.Null(); }
    bool Bool(bool b) { return doc.Bool(b); }
    bool Int(int i) { return doc.Int(i); }
    bool Uint(unsigned u) { return doc.Uint(u); }
    bool Int64(int64_t i) { return doc.Int64(i); }
    bool Uint64(uint64_t u) { return doc.Uint64(u); }
    bool Double(double d) { return doc.Double(d); }
    // The reader sends this only when told to keep numbers as strings, which parseLayout does not
    // do.
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc.Key(s, n, copy); }
    bool StartObject() { return enter() && doc.StartObject(); }
    // Leaving a level gives it back, so only nesting counts: [[],[]] reaches depth 2, not 3.
    bool EndObject(rapidjson::SizeType n) { --depth; return doc.EndObject(n); }
    bool StartArray() { return enter() && doc.StartArray(); }
    bool EndArray(rapidjson::SizeType n) { --depth; return doc.EndArray(n); }

    bool enter() {
        // Exactly kMaxLayoutJsonDepth open arrays and objects are allowed; the next one stops the
        // parse before the document sees it.
        if (++depth <= kMaxLayoutJsonDepth) return true;
        tooDeep = true;
        return false;
    }
};

struct LineColumn {
    size_t line = 1, column = 1;
};

LineColumn lineColumnAt(const std::string& text, size_t offset) {
    LineColumn at;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++at.line;
            at.column = 1;
        } else {
            ++at.column;
        }
    }
    return at;
}

// Names in the file for an enumeration, in one table each.
template <class E>
struct Named {
    std::string_view name;
    E value;
};

// Names must match exactly, including case. A new kind needs a row here and a case in
// LayoutBuilder::createKind.
constexpr Named<NodeKind> kKinds[] = {
    {"Node", NodeKind::Node},         {"Sprite", NodeKind::Sprite},
    {"Text", NodeKind::Text},         {"BitmapText", NodeKind::BitmapText},
    {"LoadingBar", NodeKind::LoadingBar}, {"Layout", NodeKind::Layout},
};

// The numbers are those NodeDescription::align carries and the builder casts to Text::Align.
constexpr Named<int> kAligns[] = {{"left", -1}, {"centre", 0}, {"right", 1}};

constexpr Named<TrackProperty> kProperties[] = {
    {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
    {"rotation", TrackProperty::Rotation}, {"opacity", TrackProperty::Opacity},
    {"visible", TrackProperty::Visible},   {"picture", TrackProperty::Picture},
    {"color", TrackProperty::Color},
};

constexpr Named<Ease> kEases[] = {
    {"linear", Ease::Linear}, {"step", Ease::Step},     {"in", Ease::In},          {"out", Ease::Out},
    {"inOut", Ease::InOut},   {"backIn", Ease::BackIn}, {"backOut", Ease::BackOut},
};

// The row named by a JSON string, or none (also for a value that is not a string).
template <class E, size_t N>
const Named<E>* lookup(const Named<E> (&rows)[N], const rapidjson::Value& v) {
    if (!v.IsString()) return nullptr;
    std::string_view name(v.GetString(), v.GetStringLength());
    for (const Named<E>& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// The value must be a string. The view points into the document, so it must not outlive it.
std::string_view view(const Value& v) { return {v.GetString(), v.GetStringLength()}; }

// Walks the document, checking each member's type and logging what it leaves out.
class DescriptionReader {
public:
    // Keeps a reference, so the source string must outlive the reader.
    explicit DescriptionReader(const std::string& source) : source_(source) {}

    void bad(const std::string& where, std::string_view what) const {
        logLine("layout \"" + source_ + "\": " + where + ": " + std::string(what));
    }

    // Shared contract of the value checks: on failure they log one line, return false and leave
    // out untouched, so defaults survive a bad value. The limit is tested as a double, before
    // narrowing to float; a number beyond it gets the same message as a non-number.
    bool number(const Value& v, const std::string& where, double limit, float& out) const {
        if (!v.IsNumber() || !std::isfinite(v.GetDouble()) || std::fabs(v.GetDouble()) > limit) {
            bad(where, "expected a number");
            return false;
        }
        out = static_cast<float>(v.GetDouble());
        return true;
    }

    bool integer(const Value& v, const std::string& where, int lo, int hi, int& out) const {
        // IsInt is false for a number written with a fraction, so 5.0 is refused where 5 is
        // accepted.
        if (!v.IsInt() || v.GetInt() < lo || v.GetInt() > hi) {
            bad(where, "expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
            return false;
        }
        out = v.GetInt();
        return true;
    }

    bool boolean(const Value& v, const std::string& where, bool& out) const {
        if (!v.IsBool()) {
            bad(where, "expected true or false");
            return false;
        }
        out = v.GetBool();
        return true;
    }

    bool string(const Value& v, const std::string& where, std::string& out) const {
        if (!v.IsString()) {
            bad(where, "expected a string");
            return false;
        }
        out.assign(v.GetString(), v.GetStringLength());
        return true;
    }

    bool pair(const Value& v, const std::string& where, double limit, Vec2& out) const {
        // The order matters: RapidJSON asserts on indexing something that is not an array or is
        // too short, so type and size are tested before v[0] and v[1].
        if (!v.IsArray() || v.Size() != 2 || !v[0].IsNumber() || !v[1].IsNumber() ||
            !std::isfinite(v[0].GetDouble()) || !std::isfinite(v[1].GetDouble()) ||
            std::fabs(v[0].GetDouble()) > limit || std::fabs(v[1].GetDouble()) > limit) {
            bad(where, "expected [x, y]");
            return false;
        }
        out = {static_cast<float>(v[0].GetDouble()), static_cast<float>(v[1].GetDouble())};
        return true;
    }

    // A scale is [sx, sy] or one number for both.
    bool scale(const Value& v, const std::string& where, Vec2& out) const {
        if (v.IsNumber()) {
            float s = 0;
            if (!number(v, where, kMaxScale, s)) return false;
            out = {s, s};
            return true;
        }
        return pair(v, where, kMaxScale, out);
    }

    bool color(const Value& v, const std::string& where, Color3& out) const {
        bool ok = v.IsArray() && v.Size() == 3;
        // A wrong type or length makes ok false at the start, so the loop never indexes such a
        // value.
        for (rapidjson::SizeType i = 0; ok && i < 3; ++i) ok = v[i].IsInt() && v[i].GetInt() >= 0 && v[i].GetInt() <= 255;
        if (!ok) {
            bad(where, "expected [r, g, b] with each 0..255");
            return false;
        }
        out = {static_cast<uint8_t>(v[0].GetInt()), static_cast<uint8_t>(v[1].GetInt()),
               static_cast<uint8_t>(v[2].GetInt())};
        return true;
    }

    // False when the node cannot be built at all (no usable type, or a Layout without a file).
    bool node(const Value& v, const std::string& where, int depth, NodeDescription& out) const {
        if (!v.IsObject()) {
            bad(where, "expected a node object");
            return false;
        }
        auto type = v.FindMember("type");
        if (type == v.MemberEnd() || !type->value.IsString()) {
            bad(where + ".type", "missing or not a string");
            return false;
        }
        // The kind is settled before the other members are read because member judges them by it.
        // A "text" written ahead of "type" is therefore still checked correctly.
        const auto* kind = lookup(kKinds, type->value);
        if (!kind) {
            bad(where + ".type", "unknown node type \"" + std::string(view(type->value)) + "\"");
            return false;
        }
        out.kind = kind->value;
        out.where = where;
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            std::string_view key = view(m->name);
            if (key == "type") continue;
            member(key, m->value, where + "." + std::string(key), depth, out);
        }
        // Also catches a "file" of the wrong type, since string leaves out.file empty when it
        // fails.
        if (out.kind == NodeKind::Layout && out.file.empty()) {
            bad(where + ".file", "a Layout node needs the file it places");
            return false;
        }
        return true;
    }

private:
    bool kindIs(const NodeDescription& n, std::initializer_list<NodeKind> kinds) const {
        return std::find(kinds.begin(), kinds.end(), n.kind) != kinds.end();
    }

    // Reads into a temporary and fills the slot only on success. A bad value thus leaves the slot
    // as it was, normally empty, and the builder treats the member as not given.
    template <class T, class Read>
    void optional(std::optional<T>& slot, Read read) const {
        T value{};
        if (read(value)) slot = value;
    }

    void member(std::string_view key, const Value& v, const std::string& at, int depth, NodeDescription& n) const {
        const bool textual = kindIs(n, {NodeKind::Text, NodeKind::BitmapText});
        auto notFor = [&] { bad(at, "not used by this node type"); };
        if (key == "name") {
            optional(n.name, [&](std::string& s) { return string(v, at, s); });
        } else if (key == "tag") {
            // The bounds span every int, so only values that are not 32-bit integers are refused.
            optional(n.tag, [&](int& i) { return integer(v, at, INT32_MIN, INT32_MAX, i); });
        } else if (key == "position") {
            optional(n.position, [&](Vec2& p) { return pair(v, at, kMaxCoordinate, p); });
        } else if (key == "anchor") {
            optional(n.anchor, [&](Vec2& p) { return pair(v, at, kMaxScale, p); });
        } else if (key == "size") {
            Vec2 s;
            if (pair(v, at, kMaxCoordinate, s)) {
                // Zero is allowed; only negative sides are refused, and then the size stays unset.
                if (s.x < 0 || s.y < 0) bad(at, "a size cannot be negative");
                else n.size = Size(s.x, s.y);
            }
        } else if (key == "scale") {
            optional(n.scale, [&](Vec2& s) { return scale(v, at, s); });
        } else if (key == "rotation") {
            optional(n.rotation, [&](float& r) { return number(v, at, kMaxCoordinate, r); });
        } else if (key == "opacity") {
            optional(n.opacity, [&](int& o) { return integer(v, at, 0, 255, o); });
        } else if (key == "cascadeOpacity") {
            optional(n.cascadeOpacity, [&](bool& b) { return boolean(v, at, b); });
        } else if (key == "visible") {
            optional(n.visible, [&](bool& b) { return boolean(v, at, b); });
        } else if (key == "color") {
            optional(n.color, [&](Color3& c) { return color(v, at, c); });
        } else if (key == "z") {
            optional(n.z, [&](int& z) { return integer(v, at, INT32_MIN, INT32_MAX, z); });
        } else if (key == "picture") {
            // The kind checks come before the value is looked at, so a member on the wrong kind of
            // node logs one line and is dropped.
            if (!kindIs(n, {NodeKind::Sprite, NodeKind::LoadingBar})) return notFor();
            optional(n.picture, [&](std::string& s) { return string(v, at, s); });
        } else if (key == "text") {
            if (!textual) return notFor();
            optional(n.text, [&](std::string& s) { return string(v, at, s); });
        } else if (key == "fontSize") {
            if (!textual) return notFor();
            float size = 0;
            if (number(v, at, kMaxFontSize, size)) {
                if (size <= 0) bad(at, "a font size must be above 0");
                else n.fontSize = size;
            }
        } else if (key == "font") {
            if (!textual) return notFor();
            optional(n.font, [&](std::string& s) { return string(v, at, s); });
        } else if (key == "textId") {
            if (!textual) return notFor();
            optional(n.textId, [&](std::string& s) { return string(v, at, s); });
        } else if (key == "align") {
            if (!textual) return notFor();
            const auto* a = lookup(kAligns, v);
            if (!a) bad(at, "expected \"left\", \"centre\" or \"right\"");
            else n.align = a->value;
        } else if (key == "percent") {
            if (n.kind != NodeKind::LoadingBar) return notFor();
            float p = 0;
            if (number(v, at, kMaxCoordinate, p)) {
                if (p < 0 || p > 100) bad(at, "a percent runs from 0 to 100");
                // Unlike other members, a percent outside the range is kept after its log line:
                // 150 becomes 100 and -5 becomes 0. Only a value that fails number leaves it
                // unset.
                n.percent = std::clamp(p, 0.0f, 100.0f);
            }
        } else if (key == "file") {
            if (n.kind != NodeKind::Layout) return notFor();
            string(v, at, n.file);
        } else if (key == "children") {
            // Allowed on every kind, Layout included, where the builder adds these children to the
            // placed file's root.
            children(v, at, depth, n);
        } else {
            bad(at, "unknown member");
        }
    }

    void children(const Value& v, const std::string& at, int depth, NodeDescription& n) const {
        if (!v.IsArray()) {
            bad(at, "expected an array of nodes");
            return;
        }
        if (v.Empty()) return;
        // The root has depth 0, so a limit of N keeps depths 0 to N-1. The node itself stays and
        // only its children are dropped; an empty array has already returned without a complaint.
        if (depth + 1 >= kMaxLayoutNodeDepth) {
            bad(at, "nodes nested deeper than " + std::to_string(kMaxLayoutNodeDepth) + " levels are left out");
            return;
        }
        n.children.reserve(v.Size());
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
            NodeDescription child;
            // The index is the one in the file, so where still points to the right entry after an
            // earlier sibling has been left out.
            if (node(v[i], at + "[" + std::to_string(i) + "]", depth + 1, child)) n.children.push_back(std::move(child));
        }
    }

    const std::string& source_;
};

// Reads the timeline members; everything bad is left out with its log line.
class TimelineReader {
public:
    // Keeps references to both arguments; they must outlive the reader.
    TimelineReader(const DescriptionReader& r, TimelineDescription& out) : r_(r), out_(out) {}

    void read(const Value& v, const std::string& at) {
        if (!v.IsObject()) {
            r_.bad(at, "expected an object");
            return;
        }
        bool hasDuration = false;
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            std::string_view key = view(m->name);
            std::string where = at + "." + std::string(key);
            if (key == "duration") {
                // A duration that fails its check leaves hasDuration false, so the length is then
                // worked out from the tracks.
                hasDuration = r_.integer(m->value, where, 0, kMaxFrame, out_.duration);
            } else if (key == "tracks") {
                forEach(m->value, where, [&](const Value& t, const std::string& w) { track(t, w); });
            } else if (key == "animations") {
                forEach(m->value, where, [&](const Value& a, const std::string& w) { animation(a, w); });
            } else {
                r_.bad(where, "unknown member");
            }
        }
        // Runs after the loop because tracks may come after other members. With last keys at
        // frames 30 and 45 the duration becomes 45; animations do not count. keys.back() relies on
        // track never storing a track without keys.
        if (!hasDuration) {
            for (const Track& t : out_.tracks) out_.duration = std::max(out_.duration, t.keys.back().frame);
        }
    }

private:
    template <class Fn>
    void forEach(const Value& v, const std::string& at, Fn fn) {
        if (!v.IsArray()) {
            r_.bad(at, "expected an array");
            return;
        }
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i) fn(v[i], at + "[" + std::to_string(i) + "]");
    }

    // Path, property and keys are looked up by name first, since keys cannot be checked until the
    // property is known, whatever their order in the file. An empty path is valid and means the
    // root.
    void track(const Value& v, const std::string& at) {
        if (!v.IsObject()) return r_.bad(at, "expected a track object");
        Track t;
        auto path = v.FindMember("path");
        auto property = v.FindMember("property");
        auto keys = v.FindMember("keys");
        if (path == v.MemberEnd() || !r_.string(path->value, at + ".path", t.path)) {
            // A path of the wrong type was already logged by string, so only a missing one needs a
            // line here.
            if (path == v.MemberEnd()) r_.bad(at + ".path", "missing");
            return;
        }
        if (property == v.MemberEnd() || !property->value.IsString()) return r_.bad(at + ".property", "missing or not a string");
        const auto* named = lookup(kProperties, property->value);
        if (!named) {
            return r_.bad(at + ".property", "unknown property \"" + std::string(view(property->value)) + "\"");
        }
        t.property = named->value;
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            std::string_view key = view(m->name);
            if (key != "path" && key != "property" && key != "keys") r_.bad(at + "." + std::string(key), "unknown member");
        }
        if (keys == v.MemberEnd()) return r_.bad(at + ".keys", "missing");
        forEach(keys->value, at + ".keys", [&](const Value& k, const std::string& w) { key(k, w, t); });
        if (t.keys.empty()) {
            // Bad keys have had their own lines; only a track that never had any is worth one more.
            if (keys->value.IsArray() && keys->value.Empty()) r_.bad(at + ".keys", "a track needs at least one key");
            return;
        }
        // The file may list keys in any order. A stable sort leaves keys on the same frame in file
        // order: frames 10, 0, 10 become 0, then the first 10, then the second.
        std::stable_sort(t.keys.begin(), t.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
        out_.tracks.push_back(std::move(t));
    }

    // A key without a usable frame and value is dropped. A bad or unknown ease, or a stray member,
    // only logs, and the key stays with linear easing.
    void key(const Value& v, const std::string& at, Track& t) {
        if (!v.IsObject()) return r_.bad(at, "expected a key object");
        Keyframe k;
        auto frame = v.FindMember("frame");
        auto value = v.FindMember("value");
        if (frame == v.MemberEnd()) return r_.bad(at + ".frame", "missing");
        if (!r_.integer(frame->value, at + ".frame", 0, kMaxFrame, k.frame)) return;
        if (value == v.MemberEnd()) return r_.bad(at + ".value", "missing");
        // keyValue picks its check by t.property, so the track must have its property set before
        // any key is read.
        if (!keyValue(value->value, at + ".value", t.property, k)) return;
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            std::string_view name = view(m->name);
            std::string where = at + "." + std::string(name);
            if (name == "ease") {
                const auto* e = lookup(kEases, m->value);
                if (!e) r_.bad(where, "expected one of linear, step, in, out, inOut, backIn, backOut");
                else k.ease = e->value;
            } else if (name != "frame" && name != "value") {
                r_.bad(where, "unknown member");
            }
        }
        // Values that cannot blend always step.
        if (t.property == TrackProperty::Visible || t.property == TrackProperty::Picture) k.ease = Ease::Step;
        t.keys.push_back(std::move(k));
    }

    // Fills just the slots of k that the property uses; the others keep their zero defaults.
    // Blendable values are stored as floats, so an opacity of 128 becomes 128.0 in v[0].
    bool keyValue(const Value& v, const std::string& at, TrackProperty p, Keyframe& k) {
        switch (p) {
        case TrackProperty::Position: {
            Vec2 xy;
            if (!r_.pair(v, at, kMaxCoordinate, xy)) return false;
            k.v[0] = xy.x, k.v[1] = xy.y;
            return true;
        }
        case TrackProperty::Scale: {
            Vec2 s;
            if (!r_.scale(v, at, s)) return false;
            k.v[0] = s.x, k.v[1] = s.y;
            return true;
        }
        case TrackProperty::Rotation:
            return r_.number(v, at, kMaxCoordinate, k.v[0]);
        case TrackProperty::Opacity: {
            int o = 0;
            if (!r_.integer(v, at, 0, 255, o)) return false;
            k.v[0] = static_cast<float>(o);
            return true;
        }
        case TrackProperty::Visible: {
            bool b = false;
            if (!r_.boolean(v, at, b)) return false;
            k.v[0] = b ? 1.0f : 0.0f;
            return true;
        }
        case TrackProperty::Picture:
            return r_.string(v, at, k.picture);
        case TrackProperty::Color: {
            Color3 c;
            if (!r_.color(v, at, c)) return false;
            k.v[0] = c.r, k.v[1] = c.g, k.v[2] = c.b;
            return true;
        }
        }
        return false;
    }

    void animation(const Value& v, const std::string& at) {
        if (!v.IsObject()) return r_.bad(at, "expected an animation object");
        Animation a;
        auto name = v.FindMember("name");
        auto from = v.FindMember("from");
        auto to = v.FindMember("to");
        if (name == v.MemberEnd() || from == v.MemberEnd() || to == v.MemberEnd()) {
            return r_.bad(at, "an animation needs name, from and to");
        }
        if (!r_.string(name->value, at + ".name", a.name) || !r_.integer(from->value, at + ".from", 0, kMaxFrame, a.from) ||
            !r_.integer(to->value, at + ".to", 0, kMaxFrame, a.to)) {
            return;
        }
        // Both ends are inclusive, so equal frames make a valid animation of one frame. The range
        // is not compared with the duration here.
        if (a.to < a.from) return r_.bad(at, "\"to\" comes before \"from\"");
        for (auto m = v.MemberBegin(); m != v.MemberEnd(); ++m) {
            std::string_view key = view(m->name);
            if (key != "name" && key != "from" && key != "to") r_.bad(at + "." + std::string(key), "unknown member");
        }
        out_.animations.push_back(std::move(a));
    }

    const DescriptionReader& r_;
    TimelineDescription& out_;
};

}  // namespace

// Returns none after one log line for a file that fails as a whole. Otherwise the result has a
// root that can be described and a timeline that is never none, possibly with lines logged for
// parts left out.
std::shared_ptr<const LayoutDescription> parseLayout(const std::string& text, const std::string& source) {
    DescriptionReader reader(source);
    if (text.size() > kMaxLayoutFileBytes) {
        reader.bad("file", "larger than " + std::to_string(kMaxLayoutFileBytes) + " bytes");
        return nullptr;
    }
    // The stream used below ends at the first NUL, so without this check anything after one would
    // be ignored silently.
    if (text.find('\0') != std::string::npos) {
        reader.bad("file", "contains a NUL byte");
        return nullptr;
    }
    rapidjson::Document doc;
    DepthLimitedHandler handler{doc};
    rapidjson::ParseResult result;
    // RapidJSON's UTF-8 check takes every byte a lead byte announces, even past the end of the
    // text: a file ending inside a sequence would be read beyond its buffer. A NUL for each byte a
    // sequence can still announce keeps it inside (and fails the check, as it should).
    std::string padded = text;
    padded.append(4, '\0');
    auto generate = [&](rapidjson::Document&) {
        // The iterative flag keeps the parser's state in its own stack instead of recursing for
        // each level of nesting.
        rapidjson::Reader json;
        rapidjson::StringStream in(padded.c_str());
        result = json.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(in, handler);
        return !result.IsError();
    };
    // Populate takes the built value only if generate returns true. Otherwise the document stays
    // null and result holds the error.
    doc.Populate(generate);
    if (result.IsError()) {
        // The offset counts in padded, which begins with the same bytes as text, so the position
        // is right in text too. An offset in the padding is cut to the end.
        LineColumn at = lineColumnAt(text, result.Offset());
        std::string where = "line " + std::to_string(at.line) + " column " + std::to_string(at.column);
        reader.bad(where, handler.tooDeep ? "nested deeper than " + std::to_string(kMaxLayoutJsonDepth) + " levels"
                                          : std::string(rapidjson::GetParseError_En(result.Code())));
        return nullptr;
    }
    // The member loop below needs an object; an array or a bare value is also valid JSON and would
    // trip RapidJSON's assertion.
    if (!doc.IsObject()) {
        reader.bad("file", "expected a JSON object");
        return nullptr;
    }

    auto desc = std::make_shared<LayoutDescription>();
    desc->source = source;
    auto timeline = std::make_shared<TimelineDescription>();
    timeline->source = source;
    // Both pointers refer into doc and are used after the loop, so the order of the top-level
    // members does not matter.
    const Value* root = nullptr;
    const Value* timelineValue = nullptr;
    for (auto m = doc.MemberBegin(); m != doc.MemberEnd(); ++m) {
        std::string_view key = view(m->name);
        const Value& v = m->value;
        if (key == "format") {
            // A wrong format or version only logs; reading goes on. Leaving either out logs
            // nothing.
            if (!v.IsString() || view(v) != "spotlight-layout") reader.bad("format", "expected \"spotlight-layout\"");
        } else if (key == "version") {
            if (!v.IsInt() || v.GetInt() != 1) reader.bad("version", "only version 1 is known; read as version 1");
        } else if (key == "fps") {
            float fps = 0;
            if (reader.number(v, "fps", 1000, fps)) {
                // Zero or less is refused and the default of 60 stays.
                if (fps <= 0) reader.bad("fps", "must be above 0");
                else timeline->fps = fps;
            }
        } else if (key == "root") {
            root = &v;
        } else if (key == "timeline") {
            timelineValue = &v;
        } else {
            reader.bad(std::string(key), "unknown member");
        }
    }
    if (!root) {
        reader.bad("root", "missing");
        return nullptr;
    }
    if (!reader.node(*root, "root", 0, desc->root)) return nullptr;
    // A bad timeline never fails the file: the nodes are still returned, with whatever tracks and
    // animations passed.
    if (timelineValue) TimelineReader(reader, *timeline).read(*timelineValue, "timeline");
    desc->timeline = std::move(timeline);
    return desc;
}

}  // namespace engine
