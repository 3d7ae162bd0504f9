#include "engine/media/texture.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/media/texture_cache.h"
#include "engine/render/render_device.h"

namespace engine {

Texture* Texture::fromFile(const std::string& name) { return TextureCache::instance().get(name); }

Texture* Texture::create(const Image* image) {
    if (!image || image->empty()) return nullptr;
    auto* texture = new Texture();
    texture->autorelease();
    texture->width_ = image->width();
    texture->height_ = image->height();
    texture->pixels_ = image->copy();
    return texture;
}

Texture* Texture::createTarget(int width, int height) {
    auto& device = RenderDevice::instance();
    if (!device.ensure()) {
        logLine("render texture: no renderer");
        return nullptr;
    }
    SDL_Texture* sdl = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_TARGET, width, height);
    if (!sdl) {
        logf("render texture: %dx%d refused: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    auto* texture = new Texture();
    texture->autorelease();
    texture->width_ = width;
    texture->height_ = height;
    texture->target_ = true;
    texture->device_ = sdl;
    texture->generation_ = device.generation();
    return texture;
}

Texture::~Texture() { dropDeviceCopy(); }

void Texture::dropDeviceCopy() {
    // A copy from an earlier renderer went with that renderer.
    if (device_ && generation_ == RenderDevice::instance().generation()) SDL_DestroyTexture(device_);
    device_ = nullptr;
}

SDL_Texture* Texture::sdlTexture() {
    auto& device = RenderDevice::instance();
    if (!device.ready()) return nullptr;
    if (device_ && generation_ == device.generation()) return device_;
    if (target_) return nullptr;  // its pixels lived on a renderer that is gone
    device_ = nullptr;
    if (!pixels_ || pixels_->empty()) return nullptr;
    SDL_Texture* sdl = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!sdl) {
        logf("texture: upload of %s refused: %s", path_.empty() ? "a picture" : path_.c_str(),
             SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(sdl, nullptr, pixels_->data(), int(pixels_->stride()));
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    device_ = sdl;
    generation_ = device.generation();
    return device_;
}

bool Texture::readPixels(Image& out) {
    if (!target_) {
        if (!pixels_) return false;
        out.resize(width_, height_);
        std::memcpy(out.data(), pixels_->data(), pixels_->byteSize());
        return !out.empty();
    }
    SDL_Texture* sdl = sdlTexture();
    if (!sdl) return false;
    SDL_Renderer* renderer = RenderDevice::instance().renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, sdl);
    out.resize(width_, height_);
    int rc = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), int(out.stride()));
    SDL_SetRenderTarget(renderer, previous);
    if (rc != 0) {
        logf("render texture: read-back failed: %s", SDL_GetError());
        out.resize(0, 0);
        return false;
    }
    return true;
}

}  // namespace engine
