#include "engine/media/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <numeric>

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

bool Texture::updateRows(const Image& from, int firstRow, int rowCount) {
    if (target_ || !path_.empty() || !pixels_ || from.width() != width_ || from.height() != height_)
        return false;
    const int first = std::clamp(firstRow, 0, height_);
    const int end = int(std::clamp(int64_t(firstRow) + std::max(rowCount, 0), int64_t(first), int64_t(height_)));
    if (first == end) return true;
    const size_t stride = pixels_->stride();
    std::memcpy(pixels_->pixel(0, first), from.pixel(0, first), size_t(end - first) * stride);
    // Without a copy on the current renderer the next draw uploads every row anyway.
    auto& device = RenderDevice::instance();
    if (!device_ || generation_ != device.generation()) return true;
    // The band starts on a row whose address keeps the picture buffer's alignment (at most 15
    // rows earlier): SDL's blitters read unaligned sources many times slower.
    const size_t period = kPixelAlign / std::gcd(stride, kPixelAlign);
    const int start = first - int(size_t(first) % period);
    const SDL_Rect band{0, start, width_, end - start};
    if (SDL_UpdateTexture(device_, &band, pixels_->pixel(0, start), int(stride)) != 0)
        logf("texture: update of rows %d..%d refused: %s", start, end - 1, SDL_GetError());
    return true;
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
