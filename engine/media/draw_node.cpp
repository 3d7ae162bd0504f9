/*
 * Collects coloured triangles in the node's own coordinates and paints them in one call. Dots are
 * built from triangles, segments from triangles and dots, and polygons from triangles and
 * segments, so shapes accumulate in triangles_ until draw() transforms and tints them.
 */
#include "engine/media/draw_node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Enough sides that a dot of the game's sizes reads as round.
int sidesFor(float radius) { return std::clamp(int(radius * 1.5f), 12, 64); }

}  // namespace

DrawNode* DrawNode::create() { return makeNode<DrawNode>(); }

void DrawNode::triangle(Vec2 a, Vec2 b, Vec2 c, Color4 color) {
    triangles_.push_back({a, {}, color});
    triangles_.push_back({b, {}, color});
    triangles_.push_back({c, {}, color});
}

void DrawNode::drawDot(Vec2 centre, float radius, Color4 color) {
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius > 0)) return;
    int n = sidesFor(radius);
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * kPi * float(i) / float(n), a1 = 2 * kPi * float(i + 1) / float(n);
        triangle(centre, centre + Vec2(std::cos(a0), std::sin(a0)) * radius,
                 centre + Vec2(std::cos(a1), std::sin(a1)) * radius, color);
    }
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color4 color) {
    if (!(radius > 0)) return;
    Vec2 d = to - from;
    float length = d.length();
    // Equal end points would divide by zero; the two dots alone then draw the shape.
    if (length > 0) {
        Vec2 n = Vec2(-d.y, d.x) * (radius / length);
        triangle(from + n, from - n, to - n, color);
        triangle(from + n, to - n, to + n, color);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, Color4 fill, float borderWidth, Color4 border) {
    if (points.size() < 3) return;
    if (fill.a > 0) {
        // A fan from the first point: four points give (0, 1, 2) and (0, 2, 3). It fits convex
        // outlines.
        for (size_t i = 1; i + 1 < points.size(); ++i) triangle(points[0], points[i], points[i + 1], fill);
    }
    if (borderWidth > 0 && border.a > 0) {
        for (size_t i = 0; i < points.size(); ++i) {
            // The modulo closes the outline; half the width is the radius, so the border straddles
            // the edge.
            drawSegment(points[i], points[(i + 1) % points.size()], borderWidth * 0.5f, border);
        }
    }
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4 color) {
    drawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color, 0, {});
}

void DrawNode::draw(Painter& painter, const DrawState& state) {
    if (triangles_.empty() || state.opacity == 0) return;
    // Transforming a copy leaves triangles_ in local coordinates for the next draw.
    std::vector<Vertex> world(triangles_);
    for (Vertex& v : world) {
        v.position = state.world.apply(v.position);
        // Channels multiply with 255 as one: 200 under a tint of 128 gives 100.
        v.color = {uint8_t(v.color.r * state.color.r / 255), uint8_t(v.color.g * state.color.g / 255),
                   uint8_t(v.color.b * state.color.b / 255), uint8_t(v.color.a * state.opacity / 255)};
    }
    painter.drawTriangles(nullptr, world.data(), int(world.size()));
}

}  // namespace engine
