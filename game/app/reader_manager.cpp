/*
 * Loads a layout, fills in its texts for the current language, scales it against a design size and
 * places it in the window. The general and the 680 × 1024 loaders differ only in how they centre a
 * node. The action variants build on them and also start the file's timeline. A layout that fails
 * to load gives null, and a loaded node comes back without a parent, for the caller to add.
 */
#include "game/app/reader_manager.h"

#include "engine/core/director.h"
#include "engine/layout/layout_loader.h"
#include "game/app/screen_manager.h"
#include "game/app/timeline_runner.h"
#include "game/state/language_manager.h"

using namespace engine;

// SCALE_FULL_XY stretches each axis on its own and may distort the picture; the other modes use
// one factor for both axes. SCALE_NONE and unknown values keep the node's present scale.
void ReaderManager::scaleNode(Node* node, int scale, float w, float h) {
    switch (scale) {
    case SCALE_BIG: node->setScale(ScreenManager::getScreenBigScale(w, h)); break;
    case SCALE_SMALL: node->setScale(ScreenManager::getScreenSmallScale(w, h)); break;
    case SCALE_FULL_XY:
        node->setScaleX(ScreenManager::getScreenFullScaleX(w));
        node->setScaleY(ScreenManager::getScreenFullScaleY(h));
        break;
    case SCALE_FULL_WIDTH: node->setScale(ScreenManager::getScreenFullScaleX(w)); break;
    case SCALE_FULL_HEIGHT: node->setScale(ScreenManager::getScreenFullScaleY(h)); break;
    default: break;
    }
}

// Call it after scaleNode, because the offsets come from the node's scale at this moment. In a
// 1360 × 1536 window, a 680 × 1024 layout at scale 1.5 measures 1020 × 1536, so ALIGN_RIGHT_TOP
// puts it at (340, 0).
void ReaderManager::placeNode(Node* node, int align, float w, float h, bool designLoader) {
    Size win = Director::instance().windowSize();
    float W = win.width, H = win.height;
    node->setPosition(0, 0);
    float sw = node->scaleX() * w, sh = node->scaleY() * h;
    switch (align) {
    case ALIGN_CENTER:
        // The design loader leaves the anchor alone and offsets the origin by half the free space:
        // (170, 0) in the example above. The general loader moves the anchor to the middle and
        // puts that on the window's centre, (680, 768).
        if (designLoader) {
            node->setPosition((W - sw) / 2, (H - sh) / 2);
        } else {
            node->setAnchor({0.5f, 0.5f});
            node->setPosition(W / 2, H / 2);
        }
        break;
    case ALIGN_LEFT_TOP: node->setPosition(0, H - sh); break;
    case ALIGN_LEFT_MIDDLE: node->setPosition(0, (H - sh) / 2); break;
    case ALIGN_TOP_MIDDLE: node->setPosition((W - sw) / 2, H - sh); break;
    case ALIGN_RIGHT_BOTTOM: node->setPosition(W - sw, 0); break;
    case ALIGN_RIGHT_TOP: node->setPosition(W - sw, H - sh); break;
    case ALIGN_RIGHT_MIDDLE: node->setPosition(W - sw, (H - sh) / 2); break;
    case ALIGN_BOTTOM_MIDDLE:
        if (designLoader) {
            node->setPosition((W - sw) / 2, 0);
        } else {
            // Only the horizontal anchor moves to the middle; the bottom edge stays on the
            // window's bottom.
            node->setAnchor({0.5f, 0});
            node->setPosition(W / 2, 0);
        }
        break;
    default: break;  // none, left bottom and unknown values stay at the origin
    }
}

// The size w × h is the design size the layout is fitted by; it is not measured from the loaded
// node.
Node* ReaderManager::getNodeFromStudio(std::string_view path, int align, int scale, float w, float h) {
    Node* node = loadLayout(path);
    if (!node) return nullptr;
    LanguageManager::getInstance()->fillTexts(node);
    scaleNode(node, scale, w, h);
    placeNode(node, align, w, h, false);
    return node;
}

Node* ReaderManager::getNodeFromStudio680_1024(std::string_view path, int align, int scale) {
    Node* node = loadLayout(path);
    if (!node) return nullptr;
    LanguageManager::getInstance()->fillTexts(node);
    scaleNode(node, scale, 680, 1024);
    placeNode(node, align, 680, 1024, true);
    return node;
}

Node* ReaderManager::getActionNodeFromStudio(std::string_view path, int align, int scale, bool loop) {
    Node* node = getNodeFromStudio(path, align, scale, 680, 1024);
    // The timeline runs under kTimelineTag, so it can later be found or stopped by that tag.
    if (node) runLayoutTimeline(node, path, loop, kTimelineTag);
    return node;
}

Node* ReaderManager::getActionNodeFromStudio680_1024(std::string_view path, int align, int scale, bool loop) {
    Node* node = getNodeFromStudio680_1024(path, align, scale);
    if (node) runLayoutTimeline(node, path, loop, kTimelineTag);
    return node;
}

// Only builds the action; nothing plays until the caller runs it on a node loaded from the same
// file.
Action* ReaderManager::getActionFromStudio(std::string_view path, bool loop) {
    return layoutTimeline(path, loop, kTimelineTag);
}
