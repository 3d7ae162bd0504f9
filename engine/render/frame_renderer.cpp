/*
 * Draws the running scene and then the overlay through an SdlPainter, for the window or for a
 * picture. The public functions share drawScene(), which paints into whichever render target is
 * current, so the target is chosen before it is called. A headless picture comes straight from the
 * device's own surface, while a window's goes through a temporary target texture.
 */
#include "engine/render/frame_renderer.h"

#include <SDL.h>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/media/image.h"
#include "engine/media/png_writer.h"
#include "engine/media/texture.h"
#include "engine/render/overlay.h"
#include "engine/render/render_device.h"
#include "engine/render/sdl_painter.h"

namespace engine {

namespace {

// Needs an open device. The clear to opaque black removes the previous frame, and the height must
// be the target's own, because the painter measures y up from the bottom edge and flips it for
// SDL.
void drawScene(int width, int height) {
    SDL_Renderer* renderer = RenderDevice::instance().renderer();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SdlPainter painter(renderer, width, height);
    DrawState root;
    if (Scene* scene = Director::instance().runningScene()) scene->visit(painter, root);
    Overlay& overlay = Overlay::instance();
    if (overlay.showing()) overlay.root()->visit(painter, root);
}

}  // namespace

void presentFrame() {
    auto& device = RenderDevice::instance();
    if (!device.ready() || device.headless()) return;
    drawScene(device.width(), device.height());
    SDL_RenderPresent(device.renderer());
}

bool renderSceneToImage(Image& out) {
    auto& device = RenderDevice::instance();
    if (!device.ensure()) {
        logLine("screenshot: no renderer");
        return false;
    }
    int w = device.width(), h = device.height();
    SDL_Renderer* renderer = device.renderer();
    if (device.headless()) {
        // A target left set by earlier drawing would otherwise receive the scene in place of the
        // surface.
        SDL_SetRenderTarget(renderer, nullptr);
        drawScene(w, h);
        out.resizeToFill(w, h);
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(),
                                    int(out.stride())) == 0;
    }
    // The window is scaled and letterboxed; the picture is taken at the game's own size.
    Ref<Texture> target = Texture::createTarget(w, h);
    if (!target) return false;
    SDL_SetRenderTarget(renderer, target->sdlTexture());
    drawScene(w, h);
    // Later drawing must not land in the temporary texture, which is released on return.
    SDL_SetRenderTarget(renderer, nullptr);
    return target->readPixels(out);
}

bool saveScreenshot(const std::string& path) {
    auto& device = RenderDevice::instance();
    if (device.ensure() && device.headless()) {
        // Headless, the frame is drawn into pixels of our own, and written from where it lies: a
        // copy of a phone-sized frame into a fresh picture cost a tenth of the whole shot.
        SDL_SetRenderTarget(device.renderer(), nullptr);
        drawScene(device.width(), device.height());
        // SDL may batch draw calls, so without the flush the surface could still lack part of the
        // frame when its pixels are read directly.
        SDL_RenderFlush(device.renderer());
        const SDL_Surface* frame = device.surface();
        std::string error;
        if (!writePng(path, static_cast<const uint8_t*>(frame->pixels), frame->w, frame->h, size_t(frame->pitch), error)) {
            logf("picture not written: %s: %s", path.c_str(), error.c_str());
            return false;
        }
        return true;
    }
    // Reached with a window, or when ensure() failed; in the second case renderSceneToImage()
    // tries it again and returns false if it still fails.
    Ref<Image> image = Image::create(1, 1);
    if (!renderSceneToImage(*image)) {
        logf("screenshot not written: %s", path.c_str());
        return false;
    }
    return image->savePng(path);
}

}  // namespace engine
