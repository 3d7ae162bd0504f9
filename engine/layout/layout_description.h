#pragma once
// A layout file as it was read and checked: what the loader builds nodes from and what timelines
// play. Parsed once per file and shared; building from it never looks at JSON again.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

enum class NodeKind { Node, Sprite, Text, BitmapText, LoadingBar, Layout };

// Every member is optional so that a Layout node applies only what it names over the other file's root.
struct NodeDescription {
    NodeKind kind = NodeKind::Node;
    std::string where;  // the node's place in the file, for the lines logged while building
    std::optional<std::string> name;
    std::optional<int> tag;
    std::optional<Vec2> position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<int> opacity;
    std::optional<bool> cascadeOpacity;
    std::optional<bool> visible;
    std::optional<Color3> color;
    std::optional<int> z;
    std::optional<std::string> picture;
    std::optional<std::string> text;
    std::optional<float> fontSize;
    std::optional<std::string> font;
    std::optional<std::string> textId;  // Text, BitmapText: the language table's id for the words
    std::optional<int> align;           // Text, BitmapText: -1 left, 0 centre, 1 right
    std::optional<float> percent;
    std::string file;  // Layout only
    std::vector<NodeDescription> children;
};

enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible, Picture, Color };

// How a value goes from one key to the next.
enum class Ease { Linear, Step, In, Out, InOut, BackIn, BackOut };

struct Keyframe {
    int frame = 0;
    Ease ease = Ease::Linear;
    float v[3] = {0, 0, 0};  // position/scale: x, y; rotation, opacity: v[0]; colour: r, g, b; visible: 0/1
    std::string picture;
};

struct Track {
    std::string path;  // name path below the root; "" is the root
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // sorted by frame, never empty
};

struct Animation {
    std::string name;
    int from = 0, to = 0;  // inclusive
};

struct TimelineDescription {
    std::string source;  // the file, for log lines
    float fps = 60;
    int duration = 0;    // the last frame
    std::vector<Track> tracks;
    std::vector<Animation> animations;
};

struct LayoutDescription {
    std::string source;
    NodeDescription root;
    std::shared_ptr<const TimelineDescription> timeline;  // never none: a file without one has an empty timeline
};

}  // namespace engine
