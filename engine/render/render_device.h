#pragma once
// The one SDL renderer that every texture, render texture and frame is drawn with: the window's
// in play, a software renderer on a memory surface in scripts, tests and shots.
//
// Textures upload lazily to whichever renderer is current; reopening the device (a new test, a
// new window) bumps the generation, and textures upload again on their next draw.

#include <cstdint>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class RenderDevice {
public:
    static RenderDevice& instance();
    ~RenderDevice() { close(); }

    // A software renderer on an RGBA surface of the given size; needs no window or display.
    bool openHeadless(int width, int height);
    // Adopts a window's renderer; the logical size is what the game lays out against.
    bool openWindow(SDL_Window* window, SDL_Renderer* renderer, int logicalWidth, int logicalHeight);
    void close();
    // A renderer for pictures: the open one, or a headless one at the director's window size
    // (reopened when that size changed since). False when there is no window size yet.
    bool ensure();

    bool ready() const { return renderer_ != nullptr; }
    bool headless() const { return surface_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The headless renderer's pixels (RGBA, rows top first); none with a window.
    SDL_Surface* surface() const { return surface_; }
    SDL_Window* window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t generation() const { return generation_; }

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Window* window_ = nullptr;
    int width_ = 0, height_ = 0;
    uint64_t generation_ = 1;
};

}  // namespace engine
