// A scripted run draws nothing unless asked: 600 frames of a 2,000-node tree with running actions,
// headless (tick only) against the same frames drawn to a 720 x 1280 software target.

#include <SDL.h>

#include "bench/ratio.h"
#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/render_device.h"
#include "engine/render/sdl_painter.h"

namespace {

// Each benchmark builds the same tree afresh, and one timed call advances it by kFrames fixed
// steps; the drawn one also paints the tree after every step. A mean therefore covers 600 frames,
// and main divides it by kFrames to print the cost of one.
constexpr int kWidth = 720, kHeight = 1280, kNodes = 2000, kFrames = 600;

void buildScene() {
    auto& director = engine::Director::instance();
    director.reset();
    director.setWindowSize({kWidth, kHeight});
    engine::RenderDevice::instance().ensure();
    engine::Ref<engine::Image> image = engine::Image::create(24, 24);
    // i counts pixels, not rows, so this relies on the 24 rows lying in memory without padding
    // between them. Alpha 200 leaves the picture translucent.
    for (int i = 0; i < 24 * 24; ++i) image->data()[i * 4 + 0] = 255, image->data()[i * 4 + 3] = 200;
    engine::Texture* texture = engine::Texture::create(image.get());
    engine::Scene* scene = engine::Scene::create();
    director.runScene(scene);
    // Two levels: 40 groups of 49 sprites, every node running an action, as a busy screen does.
    for (int g = 0; g < 40; ++g) {
        engine::Node* group = engine::Node::create();
        group->setPosition(float(g % 8) * 90, float(g / 8) * 250);
        group->run(engine::act::forever(engine::act::rotateBy(2, 360)));
        scene->addChild(group);
        // The group counts as a node too: 2000 / 40 - 1 = 49 sprites, and 40 * (49 + 1) = 2000.
        for (int i = 0; i < kNodes / 40 - 1; ++i) {
            engine::Sprite* s = engine::Sprite::create(texture);
            s->setPosition(float(i % 7) * 12, float(i / 7) * 12);
            // The two moves cancel out and the last fade ends at 255, so after 4 * 0.5 = 2 s a
            // sprite is back where it was and does not drift, however many frames run.
            s->run(engine::act::forever(engine::act::sequence(
                {engine::act::moveBy(0.5f, {10, 0}), engine::act::fadeTo(0.5f, 100), engine::act::moveBy(0.5f, {-10, 0}),
                 engine::act::fadeTo(0.5f, 255)})));
            group->addChild(s);
        }
    }
    // The first step over the new tree is taken here, outside the timed part.
    director.tick(engine::Director::kFixedStep);
}

void drawScene() {
    SDL_Renderer* r = engine::RenderDevice::instance().renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    engine::SdlPainter painter(r, kWidth, kHeight);
    engine::Director::instance().runningScene()->visit(painter, engine::DrawState{});
    // SDL may queue draw calls; without the flush their cost could fall outside the frame that
    // issued them.
    SDL_RenderFlush(r);
}

void Headless600(benchmark::State& state) {
    buildScene();
    bench::timed(state, "headless", [] {
        for (int i = 0; i < kFrames; ++i) engine::Director::instance().tick(engine::Director::kFixedStep);
    });
}

void Drawn600(benchmark::State& state) {
    buildScene();
    bench::timed(state, "drawn", [] {
        for (int i = 0; i < kFrames; ++i) {
            engine::Director::instance().tick(engine::Director::kFixedStep);
            drawScene();
        }
    });
}

BENCHMARK(Headless600)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(Drawn600)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    int status = bench::runAndReport(argc, argv, {{"600 frames headless / drawn", "headless", "drawn", 0}});
    auto& m = bench::means();
    // A benchmark filter can leave either one out, and operator[] would then supply a zero mean.
    if (m.count("headless") && m.count("drawn")) {
        std::printf("per frame: headless %.3f ms, drawn %.3f ms\n", m["headless"] * 1e3 / kFrames,
                    m["drawn"] * 1e3 / kFrames);
    }
    return status;
}
