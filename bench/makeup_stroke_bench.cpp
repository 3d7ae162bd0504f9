// The makeup stroke as a child plays it, on the real makeup screen at 1080 x 2340 (the room, her
// face close up, the tray of tools), each figure a ratio in this one process:
// - the lipstick (radius 25) across her lips and the blush brush (radius 40) across her cheek,
//   one brush step per finger move, the layer's texture refreshed every third step, one frame of
//   the whole screen drawn per step;
// - against the same frames of the unpainted screen with memcpy of exactly the pixels each step
//   paints, and against those frames alone.
// The layer keeps its size and place on the screen; its pictures are a plain pair of that size, so
// that the pixels a step paints can be told from those it leaves.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/io/files.h"
#include "engine/media/image.h"
#include "engine/media/render_texture.h"
#include "engine/media/sprite.h"
#include "engine/media/texture_cache.h"
#include "engine/render/render_device.h"
#include "game/app/reader_manager.h"
#include "game/paint/draw_manager.h"

namespace {

constexpr int kScreenW = 1080, kScreenH = 2340;
// A brisk finger: 8 window units a frame.
constexpr float kMove = 8;
constexpr uint8_t kPainted = 200;

struct Brush {
    const char* layer;
    int radius;
};
constexpr Brush kBrushes[] = {{"kouhong", 25}, {"saihong", 40}};

struct Span {
    size_t offset, bytes;
};

// One layer of the screen, ready to be stroked.
struct Stroke {
    engine::Ref<engine::Sprite> layer;
    std::string bare, paint;
    int radius = 0;
    std::vector<engine::Vec2> moves;        // world space, the tip's path
    std::vector<std::vector<Span>> spans;   // the pixels each move paints, row by row
};

struct Screen {
    engine::Ref<engine::Scene> scene;
    engine::Ref<engine::RenderTexture> frame;
    std::vector<Stroke> strokes;
};

std::string writePicture(const std::string& name, int w, int h, uint8_t blue) {
    engine::Ref<engine::Image> image = engine::Image::create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image->pixel(x, y);
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = blue, p[3] = 255;
        }
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    image->savePng(path);
    return path;
}

void addLayout(engine::Scene* scene, const char* file, int align, int scale) {
    if (engine::Node* node = ReaderManager::getNodeFromStudio(file, align, scale, 680, 1024)) scene->addChild(node);
}

// Which pixels of the picture one move paints, found on a clean picture: every written pixel
// takes the paint's blue, which the bare picture never has.
std::vector<Span> paintedBy(Stroke& s, engine::Vec2 from, engine::Vec2 to) {
    DrawManager* dm = DrawManager::getInstance();
    dm->onClearDrawImage(s.bare);
    dm->onDrawBegan(from);
    dm->setDrawLockNum(0);
    dm->onDrawImage(s.layer.get(), to, s.bare, s.paint, DRAW_COPY, s.radius, true);
    engine::Image* work = dm->getInitImageIcon(s.bare);
    std::vector<Span> spans;
    for (int row = 0; row < work->height(); ++row) {
        int x = 0;
        while (x < work->width()) {
            if (work->pixel(x, row)[2] != kPainted) {
                ++x;
                continue;
            }
            int end = x;
            while (end < work->width() && work->pixel(end, row)[2] == kPainted) ++end;
            spans.push_back({(size_t(row) * work->width() + x) * 4, size_t(end - x) * 4});
            x = end;
        }
    }
    return spans;
}

Screen& screen() {
    static Screen s = [] {
        Screen made;
        engine::RenderDevice::instance().openHeadless(kScreenW, kScreenH);
        engine::Director::instance().setWindowSize({kScreenW, kScreenH});
        engine::Files::instance().setRoot(engine::Files::locatePack(SPOTLIGHT_BENCH_PACK));
        for (const char* dir : {"common", "sound", "particle"}) engine::Files::instance().appendSearchPath(dir);
        made.scene = engine::Scene::create();
        addLayout(made.scene.get(), "4_bj.csb", ALIGN_CENTER, SCALE_BIG);
        addLayout(made.scene.get(), "4.csb", ALIGN_BOTTOM_MIDDLE, SCALE_SMALL);
        addLayout(made.scene.get(), "4_ui.csb", ALIGN_BOTTOM_MIDDLE, SCALE_FULL_WIDTH);
        made.frame = engine::RenderTexture::create(kScreenW, kScreenH);
        engine::Node* face = made.scene->findDescendant("face");
        for (const Brush& brush : kBrushes) {
            Stroke s;
            auto* layer = face ? dynamic_cast<engine::Sprite*>(face->childByName(brush.layer)) : nullptr;
            if (!layer) {
                std::fprintf(stderr, "makeup bench: no layer %s in the pack's 4.csb\n", brush.layer);
                std::exit(2);
            }
            s.layer = layer;
            s.radius = brush.radius;
            const int w = int(layer->contentSize().width), h = int(layer->contentSize().height);
            const std::string tag = std::string(brush.layer) + std::to_string(brush.radius);
            s.bare = writePicture("makeup_bench_bare_" + tag + ".png", w, h, 0);
            s.paint = writePicture("makeup_bench_paint_" + tag + ".png", w, h, kPainted);
            layer->setTexture(engine::TextureCache::instance().get(s.bare));
            // Across the layer through its middle, from a little before its left edge to a
            // little past its right one.
            const engine::Rect box = layer->worldBox();
            for (float x = box.minX() - 20; x <= box.maxX() + 20; x += kMove) s.moves.push_back({x, box.midY()});
            for (size_t i = 1; i < s.moves.size(); ++i) s.spans.push_back(paintedBy(s, s.moves[i - 1], s.moves[i]));
            DrawManager::getInstance()->onClearDrawImage(s.bare);
            DrawManager::getInstance()->onDrawEnd();
            layer->setTexture(engine::TextureCache::instance().get(s.bare));
            made.strokes.push_back(std::move(s));
        }
        engine::ReleasePool::instance().drain();
        return made;
    }();
    return s;
}

void drawFrame(Screen& s) {
    s.frame->beginWithClear({0, 0, 0, 255});
    s.frame->draw(s.scene.get());
    s.frame->end();
}

std::string name(const char* what, const Stroke& s) { return std::string(what) + " r" + std::to_string(s.radius); }

void StrokeAsPlayed(benchmark::State& state) {
    Screen& sc = screen();
    Stroke& s = sc.strokes[state.range(0)];
    DrawManager* dm = DrawManager::getInstance();
    bench::timed(state, name("stroke", s), [&] {
        dm->onDrawBegan(s.moves[0]);
        for (size_t i = 1; i < s.moves.size(); ++i) {
            dm->onDrawImage(s.layer.get(), s.moves[i], s.bare, s.paint, DRAW_COPY, s.radius, true);
            drawFrame(sc);
        }
        dm->onDrawEnd();
    });
    dm->onClearDrawImage(s.bare);
    s.layer->setTexture(engine::TextureCache::instance().get(s.bare));
}

// The stroke without its frames: the brush steps and the uploads of the texture refreshes.
void PaintingAlone(benchmark::State& state) {
    Screen& sc = screen();
    Stroke& s = sc.strokes[state.range(0)];
    DrawManager* dm = DrawManager::getInstance();
    bench::timed(state, name("painting", s), [&] {
        dm->onDrawBegan(s.moves[0]);
        for (size_t i = 1; i < s.moves.size(); ++i)
            dm->onDrawImage(s.layer.get(), s.moves[i], s.bare, s.paint, DRAW_COPY, s.radius, true);
        dm->onDrawEnd();
    });
    dm->onClearDrawImage(s.bare);
    s.layer->setTexture(engine::TextureCache::instance().get(s.bare));
}

void MemcpyAndFrames(benchmark::State& state) {
    Screen& sc = screen();
    const Stroke& s = sc.strokes[state.range(0)];
    const size_t bytes = size_t(s.layer->contentSize().width) * size_t(s.layer->contentSize().height) * 4;
    std::vector<uint8_t> from(bytes, kPainted), to(bytes);
    bench::timed(state, name("memcpy+frames", s), [&] {
        for (const std::vector<Span>& step : s.spans) {
            for (const Span& span : step) std::memcpy(to.data() + span.offset, from.data() + span.offset, span.bytes);
            drawFrame(sc);
        }
        benchmark::DoNotOptimize(to.data());
    });
}

void FramesAlone(benchmark::State& state) {
    Screen& sc = screen();
    const Stroke& s = sc.strokes[state.range(0)];
    bench::timed(state, name("frames", s), [&] {
        for (size_t i = 1; i < s.moves.size(); ++i) drawFrame(sc);
    });
}

BENCHMARK(FramesAlone)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(MemcpyAndFrames)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(StrokeAsPlayed)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(PaintingAlone)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Ratio> ratios;
    for (const Brush& b : kBrushes) {
        const std::string r = " r" + std::to_string(b.radius);
        ratios.push_back({"makeup stroke" + r + " / memcpy of its pixels + bare frames", "stroke" + r,
                          "memcpy+frames" + r, 1.5});
        ratios.push_back({"makeup stroke" + r + " / bare frames", "stroke" + r, "frames" + r, 0});
        ratios.push_back({"makeup painting" + r + " / bare frames", "painting" + r, "frames" + r, 0});
    }
    const int status = bench::runAndReport(argc, argv, ratios);
    // What one move costs, beside the 16.7 ms a frame has at 60 frames a second: the painting
    // (brush step and its share of the refreshes) and the frame the software renderer draws.
    for (const Stroke& s : screen().strokes) {
        auto paint = bench::means().find(name("painting", s)), frame = bench::means().find(name("frames", s));
        if (paint == bench::means().end() || frame == bench::means().end()) continue;
        const double moves = double(s.moves.size() - 1);
        std::printf("per move, r%d: painting %.3f ms, frame %.2f ms, of the 16.7 ms a frame has (%zu moves)\n",
                    s.radius, paint->second * 1e3 / moves, frame->second * 1e3 / moves, s.moves.size() - 1);
    }
    return status;
}
