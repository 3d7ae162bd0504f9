// spotlight play [--size WxH] [--data-dir DIR] [--seed N] [--pack DIR] [--promo-server URL]
//
// The game in a resizable window. The logical size is fixed at launch, because layouts are fitted
// once when they load; a resized window scales that picture and letterboxes it.

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "apps/spotlight/commands.h"
#include "apps/spotlight/promotion_server_setting.h"
#include "engine/core/director.h"
#include "engine/input/touch.h"
#include "engine/io/files.h"
#include "engine/media/audio.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/render_device.h"
#include "engine/store/store.h"
#include "game/app/game_launch.h"
#include "game/promotion/promotion_address.h"
#include "hosts/desktop/desktop_host.h"

namespace {

constexpr const char* kUsage = "usage: spotlight play [--size WxH] [--data-dir DIR] [--seed N] [--pack DIR] [--promo-server URL]\n";
// A frame longer than this (a debugger stop, a dragged window) advances the game by this much.
constexpr float kLongestFrame = 0.1f;

struct PlayOptions {
    int width = 720, height = 1280;
    std::string dataDir, pack, promoServer;
    unsigned seed = unsigned(std::time(nullptr));
};

int usage(const char* why) {
    std::fprintf(stderr, "play: %s\n%s", why, kUsage);
    return 2;
}

bool parse(int argc, char** argv, PlayOptions& o, int& status) {
    for (int i = 0; i < argc; ++i) {
        std::string_view arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--size" && value && std::sscanf(value, "%dx%d", &o.width, &o.height) == 2 && o.width > 0 &&
            o.height > 0 && o.width <= 8192 && o.height <= 8192) {
        } else if (arg == "--data-dir" && value) {
            o.dataDir = value;
        } else if (arg == "--seed" && value) {
            o.seed = unsigned(std::strtoul(value, nullptr, 10));
        } else if (arg == "--pack" && value) {
            o.pack = value;
        } else if (arg == "--promo-server" && value && isWebUrl(value)) {
            o.promoServer = value;
        } else {
            status = usage(("cannot read \"" + std::string(arg) + "\"").c_str());
            return false;
        }
        ++i;
    }
    return true;
}

// The window at the game's size, shrunk to fit the display it opens on.
SDL_Window* openWindow(int width, int height) {
    float scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        scale = std::min({1.0f, usable.w * 0.95f / width, usable.h * 0.95f / height});
    }
    return SDL_CreateWindow("Spotlight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(width * scale),
                            int(height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Mouse and fingers as the engine's touches: window units, origin bottom left.
class TouchInput {
public:
    explicit TouchInput(int height) : height_(float(height)) {}

    void handle(const SDL_Event& e, int width) {
        auto& input = engine::InputDispatcher::instance();
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
                mouseDown_ = true;
                input.touchBegan(kMouse, at(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
                input.touchMoved(kMouse, at(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
                mouseDown_ = false;
                input.touchEnded(kMouse, at(float(e.button.x), float(e.button.y)));
                break;
            case SDL_FINGERDOWN: {
                int id = nextFinger_++;
                fingers_[e.tfinger.fingerId] = id;
                input.touchBegan(id, at(e.tfinger.x * width, e.tfinger.y * height_));
                break;
            }
            case SDL_FINGERMOTION: {
                auto it = fingers_.find(e.tfinger.fingerId);
                if (it != fingers_.end()) input.touchMoved(it->second, at(e.tfinger.x * width, e.tfinger.y * height_));
                break;
            }
            case SDL_FINGERUP: {
                auto it = fingers_.find(e.tfinger.fingerId);
                if (it == fingers_.end()) return;
                input.touchEnded(it->second, at(e.tfinger.x * width, e.tfinger.y * height_));
                fingers_.erase(it);
                break;
            }
            default: break;
        }
    }

private:
    static constexpr int kMouse = 0;
    engine::Vec2 at(float x, float y) const { return {x, height_ - y}; }

    float height_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
};

bool isBackKey(const SDL_Event& e) {
    return e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK;
}

int loop(int width, int height) {
    auto& director = engine::Director::instance();
    TouchInput touches(height);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    bool minimised = false;
    for (;;) {
        SDL_Event e;
        bool waitForEvent = minimised;
        while (waitForEvent ? SDL_WaitEventTimeout(&e, 100) : SDL_PollEvent(&e)) {
            waitForEvent = false;
            if (e.type == SDL_QUIT) return 0;
            if (e.type == SDL_WINDOWEVENT) {
                // Minimised is the phone's background: the game holds, and resumes without a jump.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) minimised = false;
                desktopHostWindowVisible(!minimised);
            } else if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && isBackKey(e) && !e.key.repeat) {
                // An advert covering the window has the keys, as it has on a phone.
                if (desktopHostPausesGame()) continue;
                if (e.type == SDL_KEYDOWN) engine::InputDispatcher::instance().keyPressed(engine::Key::Back);
                else engine::InputDispatcher::instance().keyReleased(engine::Key::Back);
            } else {
                touches.handle(e, width);
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = std::clamp(float(double(now - last) / frequency), 0.0f, kLongestFrame);
        last = now;
        if (minimised) continue;
        // While an advert covers the window the director's loop is stopped and this tick does
        // nothing; the host still counts the advert down and the frame still shows it.
        director.tick(dt);
        desktopHostFrame(dt);
        engine::presentFrame();
        // Without vsync (a software renderer, a virtual display) nothing else holds the loop to
        // the frame rate, and a spinning loop would take every core for frames nobody sees.
        double spent = double(SDL_GetPerformanceCounter() - now) / frequency;
        double wait = director.frameInterval() - spent;
        if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
    }
}

}  // namespace

int runPlay(int argc, char** argv) {
    PlayOptions options;
    int status = 0;
    if (!parse(argc, argv, options, status)) return status;

    const char* driver = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen") {
        std::fprintf(stderr,
                     "play: no display to open a window on (%s); run headless instead: "
                     "spotlight shot --out FILE, or spotlight script FILE\n",
                     driver ? driver : SDL_GetError());
        SDL_Quit();
        return 3;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = openWindow(options.width, options.height);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "play: no window could be opened: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 3;
    }
    auto& device = engine::RenderDevice::instance();
    device.openWindow(window, renderer, options.width, options.height);

    auto& director = engine::Director::instance();
    director.setWindowSize({float(options.width), float(options.height)});
    director.setSafeArea({0, 0, float(options.width), float(options.height)});
    director.setFrameInterval(1.0f / 60.0f);
    engine::Files::instance().setRoot(engine::Files::locatePack(options.pack));
    choosePlayPromotionServer(options.promoServer);
    std::string dataDir = options.dataDir.empty() ? engine::Store::defaultDirectory() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    engine::Store::instance().open((std::filesystem::path(dataDir) / engine::Store::kFileName).string());
    std::srand(options.seed);
    engine::Audio::installDefault();

    installDesktopHost();
    launchGame();
    int result = loop(options.width, options.height);

    director.reset();
    engine::Overlay::instance().reset();
    engine::InputDispatcher::instance().reset();
    engine::Audio::install(nullptr);
    engine::Store::instance().close();
    device.close();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}
