// Painting against the memory work it cannot avoid, each figure a ratio in this one process:
// - a brush step (radius 25, 40 and 50, every mode) against memcpy of exactly the runs of pixels
//   the step changes, row by row;
// - a refresh of the 680 x 1024 face, whole and a band of 100 rows, against SDL_UpdateTexture of
//   the same rectangle from an aligned buffer;
// - a makeup stroke as played, the face drawn at 1080 x 2340 after every step, against memcpy of the
//   same runs, the same uploads and one frame of the bare face per step.

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/render_device.h"
#include "engine/render/sdl_painter.h"
#include "game/paint/draw_manager.h"

namespace {

constexpr int kWidth = 680, kHeight = 1024;
constexpr int kScreenW = 1080, kScreenH = 2340;
constexpr uint8_t kPaintShade = 200;

struct Run {
    size_t offset, bytes;
};

struct Step {
    std::vector<Run> runs;
    SDL_Rect bounds{0, 0, 0, 0};  // rows top first
};

std::string writeFace(const std::string& name, uint8_t shade) {
    engine::Ref<engine::Image> image = engine::Image::create(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = image->pixel(x, y);
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = shade, p[3] = 255;
        }
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    image->savePng(path);
    return path;
}

// A face of its own for every mode and radius: the painting caches keep a working picture per file.
struct Face {
    std::string bare, paint;
    DRAWTYPE type = DRAW_COPY;
    int radius = 0;
    engine::Ref<engine::Sprite> sprite;
    std::vector<engine::Vec2> stroke;
    std::vector<Step> steps;  // what each step changes, on a clean face
};

// A finger's stroke across the face, 8 pixels a move, slightly rising.
std::vector<engine::Vec2> strokeAcross() {
    std::vector<engine::Vec2> stroke;
    for (float x = 20; x <= 660; x += 8) stroke.push_back({x, 480 + (x - 20) / 8});
    return stroke;
}

Face makeFace(DRAWTYPE type, int radius) {
    Face f;
    const std::string tag = std::to_string(int(type)) + "_" + std::to_string(radius);
    f.bare = writeFace("paint_bench_bare_" + tag + ".png", 0);
    f.paint = writeFace("paint_bench_paint_" + tag + ".png", kPaintShade);
    f.type = type;
    f.radius = radius;
    engine::Ref<engine::Image> bare = engine::Image::fromFile(f.bare);
    f.sprite = engine::Sprite::create(bare.get());
    f.sprite->setAnchor({0, 0});
    f.stroke = strokeAcross();
    // Each step alone on a clean face shows the pixels it changes: blue is 0 on the bare face and
    // not 0 wherever any mode put paint.
    DrawManager* dm = DrawManager::getInstance();
    engine::Image* work = dm->getInitImageIcon(f.bare);
    for (size_t i = 1; i < f.stroke.size(); ++i) {
        dm->onClearDrawImage(f.bare);
        dm->onDrawBegan(f.stroke[i - 1]);
        dm->setDrawLockNum(0);
        dm->onDrawImage(f.sprite.get(), f.stroke[i], f.bare, f.paint, type, radius, true);
        Step step;
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        for (int row = 0; row < kHeight; ++row) {
            const uint8_t* p = work->pixel(0, row);
            for (int x = 0; x < kWidth;) {
                if (p[x * 4 + 2] == 0) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < kWidth && p[end * 4 + 2] != 0) ++end;
                step.runs.push_back({(size_t(row) * kWidth + x) * 4, size_t(end - x) * 4});
                left = std::min(left, x), right = std::max(right, end);
                top = std::min(top, row), bottom = std::max(bottom, row + 1);
                x = end;
            }
        }
        if (left < right) step.bounds = {left, top, right - left, bottom - top};
        f.steps.push_back(std::move(step));
    }
    dm->onClearDrawImage(f.bare);
    dm->onDrawEnd();
    engine::ReleasePool::instance().drain();
    return f;
}

void openRenderer() {
    static bool opened = engine::RenderDevice::instance().openHeadless(kScreenW, kScreenH);
    (void)opened;
}

Face& face(DRAWTYPE type, int radius) {
    static std::vector<Face> faces;
    for (Face& f : faces)
        if (f.type == type && f.radius == radius) return f;
    openRenderer();
    faces.push_back(makeFace(type, radius));
    return faces.back();
}

const char* modeName(DRAWTYPE type) { return type == DRAW_COPY ? "copy" : type == DRAW_COVER ? "cover" : "clear"; }

std::string stepName(DRAWTYPE type, int radius) { return std::string(modeName(type)) + " r" + std::to_string(radius); }

// The brush steps alone: no refresh falls due, as the step count is reset before each.
void BrushSteps(benchmark::State& state) {
    const auto type = DRAWTYPE(state.range(0));
    const int radius = int(state.range(1));
    Face& f = face(type, radius);
    DrawManager* dm = DrawManager::getInstance();
    bench::timed(state, "paint " + stepName(type, radius), [&] {
        dm->onDrawBegan(f.stroke[0]);
        for (size_t i = 1; i < f.stroke.size(); ++i) {
            dm->setDrawLockNum(0);
            dm->onDrawImage(f.sprite.get(), f.stroke[i], f.bare, f.paint, type, radius, true);
        }
    });
    dm->onDrawEnd();
    engine::ReleasePool::instance().drain();
}

void MemcpyOfTheRuns(benchmark::State& state) {
    const auto type = DRAWTYPE(state.range(0));
    const int radius = int(state.range(1));
    const Face& f = face(type, radius);
    std::vector<uint8_t> from(size_t(kWidth) * kHeight * 4, kPaintShade), to(from.size());
    bench::timed(state, "memcpy " + stepName(type, radius), [&] {
        for (const Step& step : f.steps)
            for (const Run& r : step.runs) std::memcpy(to.data() + r.offset, from.data() + r.offset, r.bytes);
        benchmark::DoNotOptimize(to.data());
    });
}

// ---- Refreshing the face ---------------------------------------------------------------------

struct Band {
    const char* name;
    int firstRow, rows;
};
constexpr Band kBands[] = {{"whole face", 0, kHeight}, {"100-row band", 400, 100}};

engine::Image* refreshPicture() {
    static engine::Ref<engine::Image> picture = [] {
        openRenderer();
        engine::Ref<engine::Image> p = engine::Image::create(kWidth, kHeight);
        std::memset(p->data(), 90, p->byteSize());
        return p;
    }();
    return picture.get();
}

void Refresh(benchmark::State& state) {
    const Band& band = kBands[state.range(0)];
    engine::Image* picture = refreshPicture();
    engine::Ref<engine::Texture> texture = engine::Texture::createShowing(picture);
    bench::timed(state, std::string("refresh ") + band.name,
                 [&] { texture->updateRect(*picture, 0, band.firstRow, kWidth, band.rows); });
}

void SdlUpdate(benchmark::State& state) {
    const Band& band = kBands[state.range(0)];
    engine::Image* picture = refreshPicture();
    SDL_Texture* raw = SDL_CreateTexture(engine::RenderDevice::instance().renderer(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    // Rows of 2720 bytes start 64-aligned every other row; the band starts on an aligned one.
    const SDL_Rect rect{0, band.firstRow, kWidth, band.rows};
    bench::timed(state, std::string("SDL_UpdateTexture ") + band.name, [&] {
        SDL_UpdateTexture(raw, &rect, picture->pixel(0, band.firstRow), int(picture->stride()));
    });
    SDL_DestroyTexture(raw);
}

// ---- A makeup stroke as played -----------------------------------------------------------------

constexpr int kMakeupRadius = 40;

// The face as the makeup screen shows it: fitted to the width of a 1080 x 2340 phone.
engine::Scene* playedScene(engine::Sprite* faceSprite) {
    static engine::Ref<engine::Scene> scene = [] {
        auto& director = engine::Director::instance();
        director.setWindowSize({kScreenW, kScreenH});
        engine::Ref<engine::Scene> s = engine::Scene::create();
        return s;
    }();
    scene->removeAllChildren();
    faceSprite->setScale(float(kScreenW) / kWidth);
    faceSprite->setPosition(0, (kScreenH - kHeight * float(kScreenW) / kWidth) / 2);
    scene->addChild(faceSprite);
    return scene.get();
}

void drawFrame(engine::Scene* scene) {
    SDL_Renderer* r = engine::RenderDevice::instance().renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    engine::SdlPainter painter(r, kScreenW, kScreenH);
    scene->visit(painter, engine::DrawState{});
    SDL_RenderFlush(r);
}

void StrokeAsPlayed(benchmark::State& state) {
    Face& f = face(DRAW_COPY, kMakeupRadius);
    DrawManager* dm = DrawManager::getInstance();
    engine::Scene* scene = playedScene(f.sprite.get());
    // The sprite's node space is the face's pixels; the stroke is given in world space.
    std::vector<engine::Vec2> world;
    for (engine::Vec2 p : f.stroke) world.push_back(f.sprite->toWorld(p));
    bench::timed(state, "stroke as played", [&] {
        dm->onDrawBegan(world[0]);
        for (size_t i = 1; i < world.size(); ++i) {
            dm->onDrawImage(f.sprite.get(), world[i], f.bare, f.paint, DRAW_COPY, kMakeupRadius, true);
            drawFrame(scene);
        }
        dm->onDrawEnd();
        drawFrame(scene);
    });
    scene->removeAllChildren();
}

// The fair baseline: the runs copied, the rectangle painted since the last upload sent on every
// third step and at the end, and one frame of the face per step.
void StrokeBaseline(benchmark::State& state) {
    Face& f = face(DRAW_COPY, kMakeupRadius);
    engine::Ref<engine::Sprite> bareSprite = engine::Sprite::create(engine::Image::fromFile(f.bare));
    bareSprite->setAnchor({0, 0});
    engine::Scene* scene = playedScene(bareSprite.get());
    std::vector<uint8_t> from(size_t(kWidth) * kHeight * 4, kPaintShade), to(from.size());
    engine::Image* picture = refreshPicture();
    SDL_Texture* raw = SDL_CreateTexture(engine::RenderDevice::instance().renderer(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    auto upload = [&](SDL_Rect& pending) {
        if (pending.w <= 0) return;
        SDL_UpdateTexture(raw, &pending, picture->pixel(pending.x, pending.y), int(picture->stride()));
        pending = {0, 0, 0, 0};
    };
    bench::timed(state, "stroke baseline", [&] {
        SDL_Rect pending{0, 0, 0, 0};
        for (size_t i = 0; i < f.steps.size(); ++i) {
            const Step& step = f.steps[i];
            for (const Run& r : step.runs) std::memcpy(to.data() + r.offset, from.data() + r.offset, r.bytes);
            if (step.bounds.w > 0) {
                if (pending.w > 0) SDL_UnionRect(&pending, &step.bounds, &pending);
                else pending = step.bounds;
            }
            if (i % 3 == 2) upload(pending);
            drawFrame(scene);
        }
        upload(pending);
        drawFrame(scene);
        benchmark::DoNotOptimize(to.data());
    });
    SDL_DestroyTexture(raw);
    scene->removeAllChildren();
}

// Each brush step right after its baseline: on a machine busy with other work, the two halves of
// a ratio are measured under the same load.
void registerBrushSteps() {
    for (int type : {DRAW_COPY, DRAW_COVER, DRAW_CLEAR})
        for (int radius : {25, 40, 50}) {
            benchmark::RegisterBenchmark("MemcpyOfTheRuns", MemcpyOfTheRuns)
                ->Args({type, radius})
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.3);
            benchmark::RegisterBenchmark("BrushSteps", BrushSteps)
                ->Args({type, radius})
                ->Unit(benchmark::kMillisecond)
                ->MinTime(0.3);
        }
}

BENCHMARK(SdlUpdate)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(Refresh)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(0.3);
BENCHMARK(StrokeBaseline)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(StrokeAsPlayed)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
    registerBrushSteps();
    std::vector<bench::Ratio> ratios;
    for (DRAWTYPE type : {DRAW_COPY, DRAW_COVER, DRAW_CLEAR})
        for (int radius : {25, 40, 50})
            ratios.push_back({"brush step, " + stepName(type, radius) + " / memcpy of its runs",
                              "paint " + stepName(type, radius), "memcpy " + stepName(type, radius), 1.5});
    for (const Band& band : kBands)
        ratios.push_back({std::string("face refresh, ") + band.name + " / SDL_UpdateTexture",
                          std::string("refresh ") + band.name, std::string("SDL_UpdateTexture ") + band.name, 1.2});
    ratios.push_back({"makeup stroke as played at 1080x2340 / memcpy+uploads+frames", "stroke as played",
                      "stroke baseline", 1.5});
    return bench::runAndReport(argc, argv, ratios);
}
