// 50 rotated, alpha-blended 200 x 200 sprites in a tree two levels deep on a 1080 x 1920 software
// target: the engine's frame against raw SDL_RenderCopyEx of the same quads.

#include <SDL.h>

#include <cmath>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/director.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/render_device.h"
#include "engine/render/sdl_painter.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920, kGroups = 5, kPerGroup = 10, kSide = 200;

// Holds the one scene both benchmarks draw. The Refs own the scene and the texture; the sprite
// pointers own nothing and stay valid only while the scene keeps its tree.
struct Fixture {
    engine::Ref<engine::Scene> scene;
    engine::Ref<engine::Texture> texture;
    std::vector<engine::Sprite*> sprites;

    Fixture() {
        engine::Director::instance().setWindowSize({kWidth, kHeight});
        engine::RenderDevice::instance().openHeadless(kWidth, kHeight);
        engine::Ref<engine::Image> image = engine::Image::create(kSide, kSide);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                uint8_t* p = image->pixel(x, y);
                // Alpha runs from 128 to 255, for example 128 + 130 % 128 = 130 where x + y is
                // 130, so nearly every pixel has to be blended.
                p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 200, p[3] = uint8_t(128 + (x + y) % 128);
            }
        texture = engine::Texture::create(image.get());
        scene = engine::Scene::create();
        for (int g = 0; g < kGroups; ++g) {
            engine::Node* group = engine::Node::create();
            group->setPosition(200 + g * 170, 300 + g * 300);
            group->setRotation(g * 7.0f);
            scene->addChild(group);
            for (int i = 0; i < kPerGroup; ++i) {
                engine::Sprite* s = engine::Sprite::create(texture.get());
                s->setPosition(i * 40.0f - 180, (i % 3) * 90.0f);
                // The angles go from 5 to 9 * 33 + 5 = 302 degrees, and a group adds at most 28,
                // so no quad ends up upright.
                s->setRotation(i * 33.0f + 5);
                s->setOpacity(220);
                group->addChild(s);
                sprites.push_back(s);
            }
        }
        // Drained only now, when the groups and sprites have parents and the Refs hold the scene
        // and texture.
        engine::ReleasePool::instance().drain();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void clear(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
}

void EngineFrame(benchmark::State& state) {
    // This comes before renderer() because the first fixture() call opens the headless device.
    Fixture& f = fixture();
    SDL_Renderer* r = engine::RenderDevice::instance().renderer();
    bench::timed(state, "engine", [&] {
        clear(r);
        engine::SdlPainter painter(r, kWidth, kHeight);
        f.scene->visit(painter, engine::DrawState{});
        SDL_RenderFlush(r);
    });
}

void RawCopyEx(benchmark::State& state) {
    Fixture& f = fixture();
    SDL_Renderer* r = engine::RenderDevice::instance().renderer();
    SDL_Texture* tex = f.texture->sdlTexture();
    // The same quads, worked out once: what a hand-written SDL program would draw.
    struct Draw {
        SDL_FRect dst;
        double angle;
    };
    std::vector<Draw> draws;
    for (engine::Sprite* s : f.sprites) {
        // The quad is placed by its centre, since SDL turns it about the middle of dst when no
        // centre is given. World y grows upwards and SDL's downwards: a centre at (500, 600) gives
        // a left edge of 400 and a top edge of 1920 - 600 - 100 = 1220. Adding the parent's
        // rotation is enough because only the group and the sprite are turned.
        engine::Vec2 c = s->toWorld({kSide / 2.0f, kSide / 2.0f});
        draws.push_back({{c.x - kSide / 2.0f, kHeight - c.y - kSide / 2.0f, kSide, kSide},
                         double(s->rotation() + s->parent()->rotation())});
    }
    bench::timed(state, "raw", [&] {
        clear(r);
        for (const Draw& d : draws) {
            // The same 220 as the sprites' opacity, so both sides blend alike; a change to one
            // needs the other.
            SDL_SetTextureAlphaMod(tex, 220);
            SDL_RenderCopyExF(r, tex, nullptr, &d.dst, d.angle, nullptr, SDL_FLIP_NONE);
        }
        // Flushed inside the timed part, as in the engine's frame, so that both pay for the
        // drawing and not just for queueing it.
        SDL_RenderFlush(r);
    });
}

BENCHMARK(RawCopyEx)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv, {{"engine frame / raw SDL_RenderCopyEx", "engine", "raw", 1.15}});
}
