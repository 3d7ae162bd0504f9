#pragma once
// Flat-coloured shapes in the node's own space: dots, thick segments, polygons, filled
// rectangles. Everything drawn since the last clear() stays until the next.

#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/render/painter.h"

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();
    DrawNode() = default;  // create() is the way in

    void drawDot(Vec2 centre, float radius, Color4 color);
    // A segment with round ends, radius half its thickness.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color4 color);
    // A convex polygon, filled, with an optional border of the given width.
    void drawPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth, Color4 border);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4 color);
    void clear() { triangles_.clear(); }
    size_t triangleCount() const { return triangles_.size() / 3; }

    void draw(Painter& painter, const DrawState& state) override;

private:
    void triangle(Vec2 a, Vec2 b, Vec2 c, Color4 color);
    std::vector<Vertex> triangles_;  // node space
};

}  // namespace engine
