#pragma once
// Draws quads with SDL_Renderer onto its current target.
//
// A quad whose transform is a rotation with axis scales (and flips) goes through SDL's copy path,
// which the software renderer runs several times faster than geometry; only skewed quads are
// drawn as geometry. Window space (origin bottom left, y up) becomes SDL's top-left space here.

#include <vector>

struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

#include "engine/render/painter.h"

struct SDL_Renderer;

namespace engine {

class SdlPainter : public Painter {
public:
    // targetHeight: the height of the picture drawn into, for the flip to SDL's rows.
    SdlPainter(SDL_Renderer* renderer, int targetWidth, int targetHeight);
    ~SdlPainter() override;

    void drawQuad(const Quad& quad) override;
    void drawTriangles(Texture* texture, const Vertex* vertices, int count) override;
    void pushClip(const Rect& windowRect) override;
    void popClip() override;

    int copies() const { return copies_; }
    int geometries() const { return geometries_; }

private:
    void drawGeometry(const Quad& quad);
    // On the software renderer, the texture's kept scaled picture where drawing src at dst would
    // scale it past the target's edges; none otherwise.
    SDL_Texture* scaledCopy(Texture& texture, const SDL_Rect& src, const SDL_FRect& dst);
    void geometry(SDL_Texture* texture, const void* vertices, int count, const int* indices, int indexCount);
    void applyClip();

    SDL_Renderer* renderer_;
    int width_, height_;
    std::vector<Rect> clips_;   // window units, already intersected
    int copies_ = 0, geometries_ = 0;
};

}  // namespace engine
