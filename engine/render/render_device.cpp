/*
 * Holds the current SDL renderer: a software one created here on a memory surface, or a window's,
 * which is only borrowed. Both open calls close the previous device first, so a failed open leaves
 * none. A non-null surface_ marks the device as headless and its renderer as owned.
 */
#include "engine/render/render_device.h"

#include <SDL.h>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace engine {

RenderDevice& RenderDevice::instance() {
    static RenderDevice device;
    return device;
}

bool RenderDevice::openHeadless(int width, int height) {
    close();
    if (width <= 0 || height <= 0) return false;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        logf("renderer: no surface of %dx%d: %s", width, height, SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logf("renderer: no software renderer: %s", SDL_GetError());
        // close() returns early without a renderer, so the surface has to be freed here.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    width_ = width;
    height_ = height;
    return true;
}

bool RenderDevice::openWindow(SDL_Window* window, SDL_Renderer* renderer, int logicalWidth,
                              int logicalHeight) {
    close();
    if (!renderer || logicalWidth <= 0 || logicalHeight <= 0) return false;
    window_ = window;
    renderer_ = renderer;
    width_ = logicalWidth;
    height_ = logicalHeight;
    // A resized window scales this picture and letterboxes it; layouts were fitted once.
    SDL_RenderSetLogicalSize(renderer_, logicalWidth, logicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

bool RenderDevice::ensure() {
    Size window = Director::instance().windowSize();
    int w = int(window.width), h = int(window.height);
    // A window is kept whatever its size, and a headless device is kept when the director has no
    // usable size. A 640x960 surface under a 960x640 director is closed and reopened, which raises
    // the generation.
    if (ready() && (!headless() || (w == width_ && h == height_) || w <= 0 || h <= 0)) return true;
    return openHeadless(w, h);
}

void RenderDevice::close() {
    if (!renderer_) return;
    ++generation_;
    if (surface_) {
        // The renderer goes first because it draws into the surface.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // A window's renderer belongs to whoever opened the window.
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
    width_ = height_ = 0;
}

}  // namespace engine
