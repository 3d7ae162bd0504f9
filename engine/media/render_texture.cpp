/*
 * Redirects the SDL renderer into a texture for the length of a drawing pass, then puts back the
 * target that was set before. A pass opens with begin() or beginWithClear(), takes draw() calls
 * and closes with end(); drawing_ marks it open, and the calls that need a pass do nothing without
 * one. The child sprite shows the same texture the passes paint, so new drawing appears without
 * further steps. Reading, snapshots and saving copy the pixels out through an Image.
 */
#include "engine/media/render_texture.h"

#include <SDL.h>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/render_device.h"
#include "engine/render/sdl_painter.h"
#include "engine/render/subtree_painting.h"

namespace engine {

RenderTexture::RenderTexture() = default;

// An open pass is closed here, while target_ is still held, so the renderer is not left pointing
// at a texture this node may be the last to own.
RenderTexture::~RenderTexture() {
    if (drawing_) end();
}

RenderTexture* RenderTexture::create(int width, int height) {
    Texture* target = Texture::createTarget(width, height);
    if (!target) return nullptr;
    auto* rt = makeNode<RenderTexture>();
    rt->target_ = target;
    rt->width_ = width;
    rt->height_ = height;
    rt->setContentSize({float(width), float(height)});
    rt->sprite_ = Sprite::create(target);
    rt->addChild(rt->sprite_);
    // Has to follow the assignment of target_, because begin() opens no pass without one.
    rt->clear({0, 0, 0, 0});
    return rt;
}

Texture* RenderTexture::texture() const { return target_.get(); }

// A second begin() in an open pass must do nothing: it would save this texture as its own previous
// target, and end() could not find the way back.
void RenderTexture::begin() {
    if (drawing_ || !target_) return;
    SDL_Texture* sdl = target_->sdlTexture();
    SDL_Renderer* renderer = RenderDevice::instance().renderer();
    if (!sdl || !renderer) return;
    previousTarget_ = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, sdl);
    drawing_ = true;
}

void RenderTexture::beginWithClear(Color4 color) {
    begin();
    if (!drawing_) return;
    SDL_Renderer* renderer = RenderDevice::instance().renderer();
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Outside a pass it opens and closes one of its own; inside one it leaves the pass open for the
// drawing that follows.
void RenderTexture::clear(Color4 color) {
    bool wasDrawing = drawing_;
    if (!wasDrawing) beginWithClear(color);
    else {
        SDL_Renderer* renderer = RenderDevice::instance().renderer();
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer);
    }
    if (!wasDrawing) end();
}

void RenderTexture::draw(Node* node) {
    if (!drawing_ || !node) return;
    SdlPainter painter(RenderDevice::instance().renderer(), width_, height_);
    paintSubtree(painter, *node);
}

// Passes on different render textures can nest if they end in reverse order, each restoring what
// it found. A null previous target is SDL's default one, the window.
void RenderTexture::end() {
    if (!drawing_) return;
    SDL_Renderer* renderer = RenderDevice::instance().renderer();
    if (renderer) SDL_SetRenderTarget(renderer, static_cast<SDL_Texture*>(previousTarget_));
    previousTarget_ = nullptr;
    drawing_ = false;
}

bool RenderTexture::readPixels(Image& out) const { return target_ && target_->readPixels(out); }

Texture* RenderTexture::snapshotTexture() const {
    Ref<Image> image = Image::create(1, 1);
    if (!readPixels(*image)) return nullptr;
    return Texture::create(image.get());
}

// True means the pixels were read and the write was queued, not that the file exists. The queued
// call holds its own reference to the image, so this node may be gone by then.
bool RenderTexture::saveToFile(const std::string& fullPath) {
    Ref<Image> image = Image::create(1, 1);
    if (!readPixels(*image)) {
        logf("render texture not written: %s", fullPath.c_str());
        return false;
    }
    // Written with the next frame, as a frame's drawing finishes before its picture is kept.
    Director::instance().post([image, fullPath] { image->savePng(fullPath); });
    return true;
}

}  // namespace engine
