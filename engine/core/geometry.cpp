/*
 * Supplies the arithmetic behind the plain geometry types: edge tests and unions on rectangles,
 * and mapping, chaining and inverting 2D transforms. Nodes chain then() from child to parent, and
 * use inverted() to bring window points back into their own space.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

bool Rect::contains(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersects(const Rect& o) const {
    // Strict comparisons make touching edges count: spans 0..10 and 10..20 intersect, since 10 >
    // 10 is false.
    return !(o.minX() > maxX() || o.maxX() < minX() || o.minY() > maxY() || o.maxY() < minY());
}

Rect Rect::united(const Rect& o) const {
    float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
    float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Affine::apply(const Rect& r) const {
    // Rotation can make any corner the extreme one, so all four are mapped.
    Vec2 p[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                 apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine Affine::then(const Affine& o) const {
    return {o.a * a + o.c * b,          o.b * a + o.d * b,
            o.a * c + o.c * d,          o.b * c + o.d * d,
            o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

Affine Affine::inverted() const {
    float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        // A zero scale collapses the space to a point: send every point far outside any window so
        // that nothing under it is ever hit, without producing NaNs that would spread.
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    float inv = 1.0f / det;
    // The translation is undone through the inverted matrix: scale 2 with tx 10 gives scale 0.5
    // with tx -5, so 10 maps back to 0.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
