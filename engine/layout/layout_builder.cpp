/*
 * Turns a checked layout description into a live node tree. build enters buildFile, which fetches
 * the description from the cache and hands its root to buildNode; that creates each node, applies
 * the members the file names, then builds and attaches the children. A Layout node leads from
 * createKind back into buildFile, so files nest by recursion, and open_ holds the chain of files
 * being built to stop cycles and runaway nesting.
 */
#include "engine/layout/layout_builder.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/io/files.h"
#include "engine/layout/layout_cache.h"
#include "engine/layout/layout_loader.h"
#include "engine/media/bitmap_text.h"
#include "engine/media/sprite.h"
#include "engine/media/text.h"
#include "engine/ui/loading_bar.h"

namespace engine {
namespace {

void logAt(const std::string& source, const std::string& where, const std::string& what) {
    logLine("layout \"" + source + "\": " + where + ": " + what);
}

// Pictures and text sit on their position; containers grow from their corner.
Vec2 defaultAnchor(NodeKind kind) {
    return kind == NodeKind::Sprite || kind == NodeKind::Text ? Vec2(0.5f, 0.5f) : Vec2(0, 0);
}

}  // namespace

Node* loadLayout(std::string_view path) {
    return LayoutBuilder().build(path);
}

Node* LayoutBuilder::build(std::string_view path) {
    return buildFile(path, {}, {});
}

Node* LayoutBuilder::buildFile(std::string_view path, const std::string& from, const std::string& where) {
    std::string full = Files::instance().fullPath(path);
    // An empty from marks the outermost file: nothing is open yet, and a missing file gets its log
    // line from the cache. A placed file is reported here instead, with the place in the file that
    // asked for it.
    if (!from.empty()) {
        if (full.empty()) {
            logAt(from, where, "no layout \"" + std::string(path) + "\"");
            return nullptr;
        }
        // Resolved paths are compared, so a file that places itself under another name is still
        // caught.
        if (std::find(open_.begin(), open_.end(), full) != open_.end()) {
            logAt(from, where, "\"" + std::string(path) + "\" places itself; left out");
            return nullptr;
        }
        // open_ counts the outermost file too, so with a limit of 16 a seventeenth file in the
        // chain is refused.
        if (open_.size() >= kMaxFileNesting) {
            logAt(from, where, "files placed more than " + std::to_string(kMaxFileNesting) + " deep; left out");
            return nullptr;
        }
    }
    // Holding the shared pointer keeps the description alive through the recursive build, even if
    // the cache is cleared meanwhile.
    auto desc = LayoutCache::instance().get(path);
    if (!desc) return nullptr;
    open_.push_back(full);
    Node* root = buildNode(desc->root, desc->source);
    // The path is open only while its own tree is built, so the same file may be placed many times
    // side by side.
    open_.pop_back();
    return root;
}

Node* LayoutBuilder::buildNode(const NodeDescription& desc, const std::string& source) {
    Node* node = createKind(desc, source);
    if (!node) return nullptr;
    // For a Layout node, node is the root of the placed file, already built with its own members.
    // Applying afterwards lets the placing file override just what it names, and children listed
    // here join those the placed root already has.
    apply(node, desc);
    for (const NodeDescription& childDesc : desc.children) {
        // The child's z was set by its own apply, so it can be passed on here. A child that fails
        // is skipped and its siblings stay.
        if (Node* child = buildNode(childDesc, source)) node->addChild(child, child->localZ());
    }
    return node;
}

Node* LayoutBuilder::createKind(const NodeDescription& desc, const std::string& source) {
    switch (desc.kind) {
    case NodeKind::Layout:
        return buildFile(desc.file, source, desc.where + ".file");
    case NodeKind::Sprite: {
        Node* sprite = nullptr;
        // An empty picture name counts as no picture and logs nothing.
        if (desc.picture && !desc.picture->empty()) {
            if (Files::instance().exists(*desc.picture)) {
                sprite = Sprite::create(*desc.picture);
            } else {
                logAt(source, desc.where + ".picture", "no picture \"" + *desc.picture + "\"");
            }
        }
        // Without its picture the sprite still stands in the tree, so code that finds it by name
        // works on an empty node instead of on none.
        if (!sprite) sprite = Sprite::create();
        sprite->setAnchor(defaultAnchor(desc.kind));
        return sprite;
    }
    case NodeKind::Text:
    case NodeKind::BitmapText: {
        std::string font = desc.font.value_or("");
        if (!font.empty() && !Files::instance().exists(font)) {
            logAt(source, desc.where + ".font", "no font \"" + font + "\"; the default fonts show it");
            font.clear();
        }
        const std::string text = desc.text.value_or("");
        const float size = desc.fontSize.value_or(24);
        Text* node = desc.kind == NodeKind::Text ? Text::create(text, size, font) : BitmapText::create(text, size, font);
        node->setAnchor(defaultAnchor(desc.kind));
        if (desc.textId) node->setTextId(*desc.textId);
        // Text::Align must use the numbers the parser stores: -1, 0 and 1.
        if (desc.align) node->setAlign(Text::Align(*desc.align));
        // A text given a size wraps and shrinks into it.
        if (desc.size) node->setBox(*desc.size);
        return node;
    }
    case NodeKind::LoadingBar: {
        std::string picture = desc.picture.value_or("");
        if (!picture.empty() && !Files::instance().exists(picture)) {
            logAt(source, desc.where + ".picture", "no picture \"" + picture + "\"");
            picture.clear();
        }
        Node* bar = LoadingBar::create(picture, desc.percent.value_or(100));
        bar->setAnchor(defaultAnchor(desc.kind));
        return bar;
    }
    case NodeKind::Node: {
        Node* node = Node::create();
        node->setAnchor(defaultAnchor(desc.kind));
        return node;
    }
    }
    // Every NodeKind returns above; this is reached only by a value outside the enumeration.
    return nullptr;
}

void LayoutBuilder::apply(Node* node, const NodeDescription& desc) {
    if (desc.name) node->setName(*desc.name);
    if (desc.tag) node->setTag(*desc.tag);
    if (desc.size) node->setContentSize(*desc.size);
    // Replaces the default anchor set in createKind, or the placed file's own anchor on a Layout
    // node.
    if (desc.anchor) node->setAnchor(*desc.anchor);
    if (desc.position) node->setPosition(*desc.position);
    if (desc.scale) node->setScale(desc.scale->x, desc.scale->y);
    if (desc.rotation) node->setRotation(*desc.rotation);
    if (desc.cascadeOpacity) node->setCascadesOpacity(*desc.cascadeOpacity);
    // The parser admits only 0 to 255, so the narrowing loses nothing.
    if (desc.opacity) node->setOpacity(static_cast<uint8_t>(*desc.opacity));
    if (desc.visible) node->setVisible(*desc.visible);
    if (desc.color) node->setColor(*desc.color);
    if (desc.z) node->setLocalZ(*desc.z);
}

}  // namespace engine
