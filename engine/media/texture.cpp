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

Texture* Texture::createShowing(Image* picture) {
    if (!picture || picture->empty()) return nullptr;
    auto* texture = new Texture();
    texture->autorelease();
    texture->width_ = picture->width();
    texture->height_ = picture->height();
    texture->showing_ = picture;
    // Uploaded now, the renderer's copy is what it shows; with no renderer yet, a copy holds what
    // it was given until it can be.
    if (!RenderDevice::instance().ready() || !texture->sdlTexture()) texture->pixels_ = picture->copy();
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

Texture::~Texture() {
    dropScaledCopy();
    dropDeviceCopy();
}

void Texture::dropScaledCopy() {
    if (scaled_.texture && scaled_.generation == RenderDevice::instance().generation()) SDL_DestroyTexture(scaled_.texture);
    scaled_ = {};
}

SDL_Texture* Texture::scaledCopy(int srcX, int srcY, int srcWidth, int srcHeight, int width, int height) {
    auto& device = RenderDevice::instance();
    if (target_ || showing_ || !pixels_ || width <= 0 || height <= 0 || !device.ready()) return nullptr;
    const Scaled key{srcX, srcY, srcWidth, srcHeight, width, height, nullptr, device.generation()};
    const bool again = scaled_.srcX == srcX && scaled_.srcY == srcY && scaled_.srcWidth == srcWidth &&
                       scaled_.srcHeight == srcHeight && scaled_.width == width && scaled_.height == height &&
                       scaled_.generation == key.generation;
    if (again && scaled_.texture) return scaled_.texture;
    if (!again) {
        // A size seen once may be an animation passing through: it is only remembered.
        dropScaledCopy();
        scaled_ = key;
        return nullptr;
    }
    SDL_Rect src{srcX, srcY, srcWidth, srcHeight};
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_Rect inside;
    if (!pixels_->ensurePixels() || !SDL_IntersectRect(&src, &whole, &inside) || !SDL_RectEquals(&inside, &src)) return nullptr;
    // Scaled exactly as the renderer scales into its own picture: the same pixels, unblended,
    // nearest neighbour, into a picture of the scaled size.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels_->data(), width_, height_, 32, int(pixels_->stride()),
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = nullptr;
    if (from && scaled) {
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_Rect all{0, 0, width, height};
        if (SDL_BlitScaled(from, &src, scaled, &all) == 0) {
            texture = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
            if (texture) {
                SDL_UpdateTexture(texture, nullptr, scaled->pixels, scaled->pitch);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            }
        }
    }
    SDL_FreeSurface(scaled);
    SDL_FreeSurface(from);
    scaled_.texture = texture;
    return texture;
}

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
    // A texture showing a picture whose renderer went away takes the picture as it is now.
    const Image* source = pixels_ ? pixels_.get() : showing_.get();
    // A picture decodes here, on its first draw, if it has not before.
    if (!source || !source->ensurePixels()) return nullptr;
    SDL_Texture* sdl = SDL_CreateTexture(device.renderer(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!sdl) {
        logf("texture: upload of %s refused: %s", path_.empty() ? "a picture" : path_.c_str(),
             SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(sdl, nullptr, source->data(), int(source->stride()));
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    device_ = sdl;
    generation_ = device.generation();
    // From now on the renderer's copy is what it shows: the rectangles sent later go there alone.
    if (showing_) pixels_ = nullptr;
    return device_;
}

bool Texture::updateRows(const Image& from, int firstRow, int rowCount) {
    return updateRect(from, 0, firstRow, width_, rowCount);
}

bool Texture::updateRect(const Image& from, int x, int y, int width, int height) {
    if (target_ || !path_.empty() || (!pixels_ && !showing_) || from.width() != width_ || from.height() != height_)
        return false;
    auto clampSpan = [](int start, int length, int size, int& first, int& end) {
        first = std::clamp(start, 0, size);
        end = int(std::clamp(int64_t(start) + std::max(length, 0), int64_t(first), int64_t(size)));
    };
    int left, right, top, bottom;
    clampSpan(x, width, width_, left, right);
    clampSpan(y, height, height_, top, bottom);
    if (left == right || top == bottom) return true;
    dropScaledCopy();
    const size_t stride = from.stride();
    if (pixels_) {
        for (int row = top; row < bottom; ++row)
            std::memcpy(pixels_->pixel(left, row), from.pixel(left, row), size_t(right - left) * 4);
    }
    // Without a copy on the current renderer the next draw uploads every row anyway.
    auto& device = RenderDevice::instance();
    if (!device_ || generation_ != device.generation()) return true;
    // The rectangle starts at an address that keeps the picture buffer's alignment (at most 15
    // rows earlier and 15 columns to the left): SDL's blitters read unaligned sources many times
    // slower. What it takes in besides holds nothing that was not sent before.
    const size_t period = kPixelAlign / std::gcd(stride, kPixelAlign);
    const int startRow = top - int(size_t(top) % period);
    const int startCol = left - left % int(kPixelAlign / 4);
    const Image& source = pixels_ ? *pixels_ : from;
    const SDL_Rect rect{startCol, startRow, right - startCol, bottom - startRow};
    if (SDL_UpdateTexture(device_, &rect, source.pixel(startCol, startRow), int(stride)) != 0)
        logf("texture: update of rows %d..%d refused: %s", startRow, bottom - 1, SDL_GetError());
    return true;
}

bool Texture::readPixels(Image& out) {
    if (!target_) {
        if (showing_ && !pixels_) {
            if (device_ && generation_ == RenderDevice::instance().generation()) return readDeviceCopy(out);
            // Its renderer went away: the next draw takes the picture as it is now.
            if (!showing_->ensurePixels()) return false;
            out.resize(width_, height_);
            std::memcpy(out.data(), showing_->data(), showing_->byteSize());
            return !out.empty();
        }
        if (!pixels_ || !pixels_->ensurePixels()) return false;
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

bool Texture::readDeviceCopy(Image& out) {
    // A static texture cannot be read; drawn unblended onto a target of its size it can.
    Ref<Texture> target = createTarget(width_, height_);
    if (!target) return false;
    SDL_Renderer* renderer = RenderDevice::instance().renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target->device_);
    SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, device_, nullptr, nullptr);
    SDL_SetTextureBlendMode(device_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, previous);
    return target->readPixels(out);
}

}  // namespace engine
