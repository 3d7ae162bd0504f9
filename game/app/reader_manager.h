#pragma once
// Loads a layout file and fits it to the window: scaled by a SCALETYPE, placed by an ALIGNTYPE.

#include <string_view>

#include "engine/core/node.h"

enum ALIGNTYPE : int {
    ALIGN_NONE = 1,
    ALIGN_CENTER = 2,
    ALIGN_LEFT_BOTTOM = 3,
    ALIGN_LEFT_TOP = 4,
    ALIGN_LEFT_MIDDLE = 5,
    ALIGN_TOP_MIDDLE = 6,
    ALIGN_RIGHT_BOTTOM = 7,
    ALIGN_RIGHT_TOP = 8,
    ALIGN_RIGHT_MIDDLE = 9,
    ALIGN_BOTTOM_MIDDLE = 10,
};

enum SCALETYPE : int {
    SCALE_NONE = 1,
    SCALE_BIG = 2,
    SCALE_SMALL = 3,
    SCALE_FULL_XY = 4,
    SCALE_FULL_WIDTH = 5,
    SCALE_FULL_HEIGHT = 6,
};

class ReaderManager {
public:
    static constexpr int kTimelineTag = 1101;

    static engine::Node* getNodeFromStudio(std::string_view path, int align, int scale, float w, float h);
    static engine::Node* getNodeFromStudio680_1024(std::string_view path, int align, int scale);
    static engine::Node* getActionNodeFromStudio(std::string_view path, int align, int scale, bool loop);
    static engine::Node* getActionNodeFromStudio680_1024(std::string_view path, int align, int scale, bool loop);
    // The file's timeline alone, tagged 1101, from frame 0; the caller runs it on its node.
    static engine::Action* getActionFromStudio(std::string_view path, bool loop);

    // The fitting rules on a node already loaded (general or 680 × 1024 placement).
    static void scaleNode(engine::Node* node, int scale, float w, float h);
    static void placeNode(engine::Node* node, int align, float w, float h, bool designLoader);
};
