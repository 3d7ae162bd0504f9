#pragma once
// A picture ready to draw: its pixels, and their copy on the current renderer (uploaded on first
// draw, again after the renderer changes). Render targets keep their pixels on the renderer only
// and read them back on demand.

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/media/image.h"

struct SDL_Texture;

namespace engine {

class Texture : public Object {
public:
    // The file's texture from the cache (decoded once); none when the picture cannot be read.
    static Texture* fromFile(const std::string& name);
    // A texture of a copy of the picture's pixels: painting the picture later does not show here
    // until updateRows copies it in.
    static Texture* create(const Image* image);
    // A texture showing a picture that is being painted, with no copy of its own: it takes the
    // picture's pixels now, and later only the rectangles updateRect sends it. Without a renderer
    // yet it keeps a copy until its first upload, so it never shows more than it was sent.
    static Texture* createShowing(Image* picture);
    // A drawing target of the renderer; none without a renderer.
    static Texture* createTarget(int width, int height);
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isTarget() const { return target_; }
    const std::string& path() const { return path_; }

    // The renderer's copy, uploading it when needed; none without a renderer.
    SDL_Texture* sdlTexture();
    // The pixels, rows top first: a target, and a texture showing a picture, read them back from
    // the renderer.
    bool readPixels(Image& out);
    // Rectangle (x, y, width, height) of a picture of this size (rows top first, clamped to the
    // picture) becomes this texture's, and only it is sent to the renderer's copy: a brush changes
    // a small part of a picture, and sending all of it on every refresh was most of the cost of
    // painting. A texture with pixels of its own copies the rectangle in first; one showing a
    // picture sends it straight from there. Refused (false) for targets, for file textures (the
    // cache shares them) and for a picture of another size.
    bool updateRect(const Image& from, int x, int y, int width, int height);
    // Rows [firstRow, firstRow + rowCount), whole.
    bool updateRows(const Image& from, int firstRow, int rowCount);

    // The software renderer draws a scaled picture that reaches past the target's edges by
    // scaling it whole into a fresh picture on every draw and copying that in: for a screen's
    // background, most of a headless frame. The second time in a row the same source rectangle is
    // drawn at the same size, the scaled picture is made the same way and kept, and from then on
    // only the copy is left to do. None: draw as usual (the first time, after a change of size,
    // for a texture being painted, or for a target).
    SDL_Texture* scaledCopy(int srcX, int srcY, int srcWidth, int srcHeight, int width, int height);
    bool keepsScaledCopy() const { return scaled_.texture != nullptr; }

private:
    friend class TextureCache;
    Texture() = default;
    void dropDeviceCopy();
    void dropScaledCopy();
    bool readDeviceCopy(Image& out);

    int width_ = 0, height_ = 0;
    bool target_ = false;
    std::string path_;
    Ref<Image> pixels_;          // none for targets, and for a texture showing a picture once uploaded
    Ref<Image> showing_;         // the picture a texture made by createShowing shows
    SDL_Texture* device_ = nullptr;
    uint64_t generation_ = 0;    // renderer generation that device_ belongs to
    struct Scaled {
        int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0, width = 0, height = 0;
        SDL_Texture* texture = nullptr;
        uint64_t generation = 0;
    } scaled_;                   // the last size drawn at, and its kept picture once asked twice
};

}  // namespace engine
