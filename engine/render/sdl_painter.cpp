#include "engine/render/sdl_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/media/texture.h"
#include "engine/render/render_device.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Transforms whose axes are off square by less than this draw as copies; the difference stays
// under a tenth of a pixel on a 2048-pixel quad.
constexpr float kSkewTolerance = 1e-4f;

float snapped(float v) {
    float r = std::round(v);
    return std::fabs(v - r) < 1e-3f ? r : v;
}

// The whole pixels the software renderer turns a destination into: truncated, as it does.
SDL_Rect softwareRect(const SDL_FRect& r) { return {int(r.x), int(r.y), int(r.w), int(r.h)}; }

}  // namespace

SDL_Texture* SdlPainter::scaledCopy(Texture& texture, const SDL_Rect& src, const SDL_FRect& dst) {
    if (!RenderDevice::instance().headless()) return nullptr;
    const SDL_Rect at = softwareRect(dst);
    const bool scaled = at.w != src.w || at.h != src.h;
    const bool pastEdges = at.x < 0 || at.y < 0 || at.x + at.w > width_ || at.y + at.h > height_;
    if (!scaled || !pastEdges) return nullptr;
    return texture.scaledCopy(src.x, src.y, src.w, src.h, at.w, at.h);
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, int targetWidth, int targetHeight)
    : renderer_(renderer), width_(targetWidth), height_(targetHeight) {}

SdlPainter::~SdlPainter() {
    if (!clips_.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlPainter::drawQuad(const Quad& quad) {
    if (!renderer_ || quad.color.a == 0 || quad.size.width <= 0 || quad.size.height <= 0) return;
    const Affine& m = quad.world;
    // SDL space: x' = a px - c py + ox, y' = -b px + d py + oy for the quad's top-left-origin
    // point (px, py); see the flip at the window's edge.
    float e1x = m.a, e1y = -m.b, e2x = -m.c, e2y = m.d;
    float sx = std::sqrt(e1x * e1x + e1y * e1y);
    float sy = std::sqrt(e2x * e2x + e2y * e2y);
    if (sx == 0 || sy == 0) return;
    float dot = e1x * e2x + e1y * e2y;
    if (std::fabs(dot) > kSkewTolerance * sx * sy) {
        drawGeometry(quad);
        return;
    }
    float w = quad.size.width, h = quad.size.height;
    float ox = m.c * h + m.tx;
    float oy = float(height_) - m.d * h - m.ty;

    if (!quad.texture) {
        if (e1y == 0 && e2x == 0 && e1x > 0 && e2y > 0) {
            SDL_SetRenderDrawColor(renderer_, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
            SDL_FRect r{ox, oy, w * sx, h * sy};
            SDL_RenderFillRectF(renderer_, &r);
            ++copies_;
        } else {
            drawGeometry(quad);
        }
        return;
    }
    SDL_Texture* tex = quad.texture->sdlTexture();
    if (!tex) return;

    float angle = std::atan2(e1y, e1x);
    float cs = std::cos(angle), sn = std::sin(angle);
    int flip = SDL_FLIP_NONE;
    // Unit scales come out of the trigonometry a hair off 1; SDL's software renderer would then
    // resample the whole picture before turning it, so sizes within a thousandth of a pixel of a
    // whole number are taken as that number.
    float dw = snapped(w * sx), dh = snapped(h * sy);
    if (e1x * e2y - e1y * e2x < 0) {
        // A mirrored transform: draw flipped vertically, from the other edge of the quad.
        flip ^= SDL_FLIP_VERTICAL;
        ox -= -sn * dh;
        oy -= cs * dh;
    }
    if (quad.flipX) flip ^= SDL_FLIP_HORIZONTAL;
    if (quad.flipY) flip ^= SDL_FLIP_VERTICAL;

    SDL_Rect src;
    if (quad.source.size.width > 0 && quad.source.size.height > 0) {
        src = {int(std::lround(quad.source.origin.x)), int(std::lround(quad.source.origin.y)),
               int(std::lround(quad.source.size.width)), int(std::lround(quad.source.size.height))};
    } else {
        src = {0, 0, quad.texture->width(), quad.texture->height()};
    }
    SDL_SetTextureColorMod(tex, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(tex, quad.color.a);
    SDL_FRect dst{ox, oy, dw, dh};
    double degrees = double(angle) * 180.0 / kPi;
    if (std::fabs(degrees) < 1e-3 && flip == SDL_FLIP_NONE) {
        if (SDL_Texture* scaled = scaledCopy(*quad.texture, src, dst)) {
            // The same picture the renderer would scale to, copied in with the same tint.
            SDL_SetTextureColorMod(scaled, quad.color.r, quad.color.g, quad.color.b);
            SDL_SetTextureAlphaMod(scaled, quad.color.a);
            SDL_Rect at = softwareRect(dst);
            SDL_RenderCopy(renderer_, scaled, nullptr, &at);
            ++copies_;
            return;
        }
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    } else {
        SDL_FPoint pivot{0, 0};
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, degrees, &pivot, SDL_RendererFlip(flip));
    }
    ++copies_;
}

void SdlPainter::drawGeometry(const Quad& quad) {
    const Affine& m = quad.world;
    float w = quad.size.width, h = quad.size.height;
    SDL_Texture* tex = quad.texture ? quad.texture->sdlTexture() : nullptr;
    if (quad.texture && !tex) return;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (tex && quad.source.size.width > 0 && quad.source.size.height > 0) {
        float tw = float(quad.texture->width()), th = float(quad.texture->height());
        u0 = quad.source.origin.x / tw;
        v0 = quad.source.origin.y / th;
        u1 = (quad.source.origin.x + quad.source.size.width) / tw;
        v1 = (quad.source.origin.y + quad.source.size.height) / th;
    }
    if (quad.flipX) std::swap(u0, u1);
    if (quad.flipY) std::swap(v0, v1);
    SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
    // Node corners bottom-left, bottom-right, top-right, top-left; texture rows run top down.
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v1, v1, v0, v0};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.apply(corners[i]);
        vertices[i].position = {p.x, float(height_) - p.y};
        vertices[i].color = color;
        vertices[i].tex_coord = {us[i], vs[i]};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    geometry(tex, vertices, 4, indices, 6);
}

void SdlPainter::geometry(SDL_Texture* tex, const void* vertices, int count, const int* indices, int indexCount) {
    SDL_RenderGeometry(renderer_, tex, static_cast<const SDL_Vertex*>(vertices), count, indices, indexCount);
    if (tex) {
        // The software renderer leaves the vertex alpha on the texture; the next copy must not
        // inherit it.
        SDL_SetTextureAlphaMod(tex, 254);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
    }
    ++geometries_;
}

void SdlPainter::drawTriangles(Texture* texture, const Vertex* vertices, int count) {
    if (!renderer_ || count < 3) return;
    SDL_Texture* tex = texture ? texture->sdlTexture() : nullptr;
    if (texture && !tex) return;
    std::vector<SDL_Vertex> sdl(size_t(count / 3) * 3);
    for (size_t i = 0; i < sdl.size(); ++i) {
        const Vertex& v = vertices[i];
        sdl[i].position = {v.position.x, float(height_) - v.position.y};
        sdl[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        sdl[i].tex_coord = {v.uv.x, v.uv.y};
    }
    geometry(tex, sdl.data(), int(sdl.size()), nullptr, 0);
}

void SdlPainter::pushClip(const Rect& windowRect) {
    Rect r = windowRect;
    if (!clips_.empty()) {
        const Rect& top = clips_.back();
        float x0 = std::max(r.minX(), top.minX()), y0 = std::max(r.minY(), top.minY());
        float x1 = std::min(r.maxX(), top.maxX()), y1 = std::min(r.maxY(), top.maxY());
        r = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    clips_.push_back(r);
    applyClip();
}

void SdlPainter::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip();
}

void SdlPainter::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    int x0 = int(std::floor(r.minX())), x1 = int(std::ceil(r.maxX()));
    int top = int(std::floor(float(height_) - r.maxY())), bottom = int(std::ceil(float(height_) - r.minY()));
    // An empty clip must still clip everything: SDL reads a zero-size rectangle as "no clip".
    SDL_Rect sdl{x0, top, std::max(1, x1 - x0), std::max(1, bottom - top)};
    if (x1 <= x0 || bottom <= top) sdl = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &sdl);
}

}  // namespace engine
