#pragma once
// What visiting the tree produces: textured quads with an affine transform, a colour and an
// opacity. The SDL painter draws them; rotation-with-axis-scales quads take the copy path.

#include "engine/core/geometry.h"

namespace engine {

class Texture;

struct Quad {
    Texture* texture = nullptr;  // none: a flat colour
    Rect source;                 // texels, origin top left of the texture
    Size size;                   // node units
    Affine world;                // node space (0,0)-(w,h) to window space
    Color4 color;                // tint and opacity
    bool flipX = false, flipY = false;
};

// A corner of a triangle, already in window space.
struct Vertex {
    Vec2 position;   // window units
    Vec2 uv;         // 0..1 of the texture, origin top left
    Color4 color;
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual void drawQuad(const Quad& quad) = 0;
    // Triangles (count a multiple of 3), textured or (none) flat; for draw nodes and streaks.
    // Painters that only record quads may leave them undrawn.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int count) {}
    // Clipping in window units (scroll views); nested clips intersect.
    virtual void pushClip(const Rect& windowRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
