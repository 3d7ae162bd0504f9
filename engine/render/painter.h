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

class Painter {
public:
    virtual ~Painter() = default;
    virtual void drawQuad(const Quad& quad) = 0;
    // Clipping in window units (scroll views); nested clips intersect.
    virtual void pushClip(const Rect& windowRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
