// A brush stroke across a 680 x 1024 face, as the face-care tools paint it (copy mode, radius 50,
// the path filled, a finger move of 8 pixels a step), against memcpy of exactly the runs of
// pixels each step writes. As played, a headless renderer holds the sprite's texture and every step
// is a frame that draws it, so refreshes cost their upload too; the same stroke showing the whole
// picture anew on each refresh is measured beside it.

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/object.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/render_device.h"
#include "game/paint/draw_manager.h"

namespace {

constexpr int kWidth = 680, kHeight = 1024, kRadius = 50;

struct Run {
    size_t offset, bytes;
};

struct Face {
    std::string bare, paint;
    engine::Ref<engine::Sprite> sprite;
    std::vector<engine::Vec2> stroke;
    std::vector<Run> runs;  // every step's written pixels, step after step
};

std::string writeFace(const char* name, uint8_t shade) {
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

enum class Show {
    Never,
    Rows,   // the painting's own refreshes: the rows painted since the last one
    Whole,  // a fresh texture of the whole picture on every third step and at the end
};

void paintStroke(const Face& face, Show show) {
    DrawManager* dm = DrawManager::getInstance();
    engine::Image* work = dm->getInitImageIcon(face.bare);
    auto showWhole = [&] { face.sprite->setTexture(engine::Texture::create(work)); };
    dm->onDrawBegan(face.stroke[0]);
    for (size_t i = 1; i < face.stroke.size(); ++i) {
        if (show != Show::Rows) dm->setDrawLockNum(0);
        dm->onDrawImage(face.sprite.get(), face.stroke[i], face.bare, face.paint, DRAW_COPY, kRadius, true);
        if (show == Show::Never) continue;
        if (show == Show::Whole && i % 3 == 0) showWhole();
        // The frame after the step draws the sprite.
        benchmark::DoNotOptimize(face.sprite->texture()->sdlTexture());
    }
    if (show == Show::Rows) dm->onDrawEnd();
    if (show == Show::Whole) showWhole();
    if (show != Show::Never) benchmark::DoNotOptimize(face.sprite->texture()->sdlTexture());
    // What a frame would do: the refreshed textures go once nothing holds them.
    engine::ReleasePool::instance().drain();
}

const Face& face() {
    static Face f = [] {
        Face f;
        engine::RenderDevice::instance().openHeadless(kWidth, kHeight);
        f.bare = writeFace("paint_bench_bare.png", 0);
        f.paint = writeFace("paint_bench_paint.png", 200);
        engine::Ref<engine::Image> bare = engine::Image::fromFile(f.bare);
        f.sprite = engine::Sprite::create(bare.get());
        f.sprite->setAnchor({0, 0});
        for (float x = 20; x <= 660; x += 8) f.stroke.push_back({x, 480 + (x - 20) / 8});
        // Each step alone on a clean face shows the pixels it writes.
        DrawManager* dm = DrawManager::getInstance();
        engine::Image* work = dm->getInitImageIcon(f.bare);
        for (size_t i = 1; i < f.stroke.size(); ++i) {
            dm->onClearDrawImage(f.bare);
            dm->onDrawBegan(f.stroke[i - 1]);
            dm->onDrawImage(f.sprite.get(), f.stroke[i], f.bare, f.paint, DRAW_COPY, kRadius, true);
            for (int row = 0; row < kHeight; ++row) {
                const uint8_t* p = work->pixel(0, row);
                for (int x = 0; x < kWidth;) {
                    if (p[x * 4 + 2] != 200) {
                        ++x;
                        continue;
                    }
                    int end = x;
                    while (end < kWidth && p[end * 4 + 2] == 200) ++end;
                    f.runs.push_back({(size_t(row) * kWidth + x) * 4, size_t(end - x) * 4});
                    x = end;
                }
            }
        }
        dm->onClearDrawImage(f.bare);
        engine::ReleasePool::instance().drain();
        return f;
    }();
    return f;
}

void Memcpy(benchmark::State& state) {
    const Face& f = face();
    std::vector<uint8_t> from(size_t(kWidth) * kHeight * 4, 200), to(from.size());
    size_t bytes = 0;
    for (const Run& r : f.runs) bytes += r.bytes;
    state.counters["MB"] = double(bytes) / 1e6;
    bench::timed(state, "memcpy", [&] {
        for (const Run& r : f.runs) std::memcpy(to.data() + r.offset, from.data() + r.offset, r.bytes);
        benchmark::DoNotOptimize(to.data());
    });
}

void Paint(benchmark::State& state) {
    const Face& f = face();
    bench::timed(state, "paint", [&] { paintStroke(f, Show::Never); });
}

void PaintAndShow(benchmark::State& state) {
    const Face& f = face();
    bench::timed(state, "paint and show", [&] { paintStroke(f, Show::Rows); });
}

void PaintAndShowWhole(benchmark::State& state) {
    const Face& f = face();
    bench::timed(state, "paint and show whole", [&] { paintStroke(f, Show::Whole); });
}

BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(Paint)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(PaintAndShow)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(PaintAndShowWhole)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv,
                               {{"stroke across the face: painting / memcpy", "paint", "memcpy", 0},
                                {"as played, refreshing painted rows / memcpy", "paint and show", "memcpy", 0},
                                {"as played, refreshing the whole picture / memcpy", "paint and show whole",
                                 "memcpy", 0}});
}
