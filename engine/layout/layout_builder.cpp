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
    if (!from.empty()) {
        if (full.empty()) {
            logAt(from, where, "no layout \"" + std::string(path) + "\"");
            return nullptr;
        }
        if (std::find(open_.begin(), open_.end(), full) != open_.end()) {
            logAt(from, where, "\"" + std::string(path) + "\" places itself; left out");
            return nullptr;
        }
        if (open_.size() >= kMaxFileNesting) {
            logAt(from, where, "files placed more than " + std::to_string(kMaxFileNesting) + " deep; left out");
            return nullptr;
        }
    }
    auto spec = LayoutCache::instance().get(path);
    if (!spec) return nullptr;
    open_.push_back(full);
    Node* root = buildNode(spec->root, spec->source);
    open_.pop_back();
    return root;
}

Node* LayoutBuilder::buildNode(const NodeSpec& spec, const std::string& source) {
    Node* node = createKind(spec, source);
    if (!node) return nullptr;
    apply(node, spec);
    for (const NodeSpec& childSpec : spec.children) {
        if (Node* child = buildNode(childSpec, source)) node->addChild(child, child->localZ());
    }
    return node;
}

Node* LayoutBuilder::createKind(const NodeSpec& spec, const std::string& source) {
    switch (spec.kind) {
    case NodeKind::Layout:
        return buildFile(spec.file, source, spec.where + ".file");
    case NodeKind::Sprite: {
        Node* sprite = nullptr;
        if (spec.picture && !spec.picture->empty()) {
            if (Files::instance().exists(*spec.picture)) {
                sprite = Sprite::create(*spec.picture);
            } else {
                logAt(source, spec.where + ".picture", "no picture \"" + *spec.picture + "\"");
            }
        }
        // Without its picture the sprite still stands in the tree, so code that finds it by name
        // works on an empty node instead of on none.
        if (!sprite) sprite = Sprite::create();
        sprite->setAnchor(defaultAnchor(spec.kind));
        return sprite;
    }
    case NodeKind::Text:
    case NodeKind::BitmapText: {
        std::string font = spec.font.value_or("");
        if (!font.empty() && !Files::instance().exists(font)) {
            logAt(source, spec.where + ".font", "no font \"" + font + "\"; the default fonts show it");
            font.clear();
        }
        const std::string text = spec.text.value_or("");
        const float size = spec.fontSize.value_or(24);
        Node* node = spec.kind == NodeKind::Text ? static_cast<Node*>(Text::create(text, size, font))
                                                 : BitmapText::create(text, size, font);
        node->setAnchor(defaultAnchor(spec.kind));
        return node;
    }
    case NodeKind::LoadingBar: {
        std::string picture = spec.picture.value_or("");
        if (!picture.empty() && !Files::instance().exists(picture)) {
            logAt(source, spec.where + ".picture", "no picture \"" + picture + "\"");
            picture.clear();
        }
        Node* bar = LoadingBar::create(picture, spec.percent.value_or(100));
        bar->setAnchor(defaultAnchor(spec.kind));
        return bar;
    }
    case NodeKind::Node: {
        Node* node = Node::create();
        node->setAnchor(defaultAnchor(spec.kind));
        return node;
    }
    }
    return nullptr;
}

void LayoutBuilder::apply(Node* node, const NodeSpec& spec) {
    if (spec.name) node->setName(*spec.name);
    if (spec.tag) node->setTag(*spec.tag);
    if (spec.size) node->setContentSize(*spec.size);
    if (spec.anchor) node->setAnchor(*spec.anchor);
    if (spec.position) node->setPosition(*spec.position);
    if (spec.scale) node->setScale(spec.scale->x, spec.scale->y);
    if (spec.rotation) node->setRotation(*spec.rotation);
    if (spec.cascadeOpacity) node->setCascadesOpacity(*spec.cascadeOpacity);
    if (spec.opacity) node->setOpacity(static_cast<uint8_t>(*spec.opacity));
    if (spec.visible) node->setVisible(*spec.visible);
    if (spec.color) node->setColor(*spec.color);
    if (spec.z) node->setLocalZ(*spec.z);
}

}  // namespace engine
