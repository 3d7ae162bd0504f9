// Painting against the plain rule it implements: every rectangle of a step, every pixel of it one
// at a time, in the order the rectangles come. The managers merge, table and skip work to run at
// the speed of memory; over thousands of random strokes in every mode their pictures, and the
// textures showing them, must stay exactly the plain rule's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/render_device.h"
#include "game/paint/draw_manager.h"
#include "game/paint/pixel_runs.h"
#include "tests/game/paint/paint_pictures.h"

using namespace paint_test;

namespace {

struct PlainRect {
    int64_t minX, maxX, minY, maxY, centreX, centreY;
    bool disc;
};

int64_t pixelOf(double v) { return int64_t(std::floor(std::clamp(v, -double(1 << 24), double(1 << 24)))); }

int64_t floorRoot(int64_t v) {
    int64_t h = 0;
    while ((h + 1) * (h + 1) <= v) ++h;
    return h;
}

// The rectangles of one step from -> to: the disc at the finger, then, filling the path, one band
// per pixel along its longer axis.
std::vector<PlainRect> plainRects(engine::Vec2 from, engine::Vec2 to, int r, DRAWTYPE type, bool isAuto) {
    std::vector<PlainRect> rects;
    rects.push_back({pixelOf(double(to.x) - r), pixelOf(double(to.x) + r), pixelOf(double(to.y) - r),
                     pixelOf(double(to.y) + r), pixelOf(to.x), pixelOf(to.y), true});
    if (!isAuto) return rects;
    const int64_t b = type == DRAW_COPY ? 5 : 0;
    auto band = [&](double x, double y, int64_t halfWidth, int64_t halfHeight) {
        const int64_t px = pixelOf(x), py = pixelOf(y);
        rects.push_back({px - halfWidth, px + halfWidth, py - halfHeight, py + halfHeight, px, py, false});
    };
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const double nx = std::trunc(std::fabs(dx)), ny = std::trunc(std::fabs(dy)), slope = dy / dx;
    if (nx > ny) {
        for (double k = 0; k <= nx; ++k) {
            const double s = dx > 0 ? k : -k;
            band(from.x + s, from.y + slope * s, b, r);
        }
    } else {
        for (double k = 0; k <= ny; ++k) {
            const double s = dy > 0 ? k : -k;
            band(k == 0 ? from.x : from.x + s / slope, from.y + s, r, b);
        }
    }
    return rects;
}

// One combining pass, pixel by pixel; work and paint are the same size, rows top first.
void plainPass(engine::Image& work, const engine::Image& paint, const std::vector<PlainRect>& rects, int r,
               DRAWTYPE type) {
    const int64_t w = work.width(), h = work.height();
    for (const PlainRect& rect : rects)
        for (int64_t x = rect.minX; x <= rect.maxX; ++x)
            for (int64_t y = rect.minY; y <= rect.maxY; ++y) {
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const int64_t ddx = x - rect.centreX, ddy = y - rect.centreY;
                if (rect.disc && ddx * ddx + ddy * ddy >= int64_t(r) * r) continue;
                uint8_t* out = work.data() + 4 * (x + w * (h - 1 - y));
                const uint8_t* in = paint.data() + 4 * (x + w * (h - 1 - y));
                const int64_t d = std::min(floorRoot(ddx * ddx + ddy * ddy), int64_t(r));
                for (int c = 0; c < 4; ++c) {
                    if (type == DRAW_COPY) out[c] = in[c];
                    if (type == DRAW_COVER) out[c] = uint8_t((d * out[c] + (r - d) * in[c]) / r);
                    if (type == DRAW_CLEAR) out[c] = uint8_t((6 * out[c] + 4 * in[c]) / 10);
                }
            }
}

struct ReferenceCase {
    const char* what;
    DRAWTYPE type;
    int width, height;
    std::vector<int> radii;
    int strokes;
};

void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.what; }

// Each case runs with each width of vector the pixel runs come in and with the plain forms (the
// only ones on a processor without vectors); widths the processor lacks run as the widest it has.
class PaintingAsThePlainRule : public testing::TestWithParam<std::tuple<ReferenceCase, int>> {
protected:
    void TearDown() override { paint_runs::setVectorBits(512); }
};

TEST_P(PaintingAsThePlainRule, GivesThePlainRulesPicturesOverRandomStrokes) {
    const ReferenceCase& c = std::get<0>(GetParam());
    paint_runs::setVectorBits(std::get<1>(GetParam()));
    const std::string bare = writePicture("bare", c.width, c.height, [](int x, int y) {
        return Rgba{uint8_t(7 * x), uint8_t(3 * y), uint8_t(x ^ y), uint8_t(255 - x)};
    });
    const std::string paint = paintPicture(c.width, c.height);
    // With a renderer, refreshes go to its copy alone, and that copy is what is read back.
    ASSERT_TRUE(engine::RenderDevice::instance().openHeadless(64, 64));
    auto sprite = faceSprite(bare);
    DrawManager* dm = DrawManager::getInstance();
    dm->onDrawEnd();
    engine::Ref<engine::Image> plain = engine::Image::fromFile(bare);
    engine::Ref<engine::Image> paintPixels = engine::Image::fromFile(paint);
    ASSERT_FALSE(plain->empty());

    std::mt19937 rng(20261224u + unsigned(c.type));
    // Mostly near the picture, sometimes far off it (the path then crosses it or misses it whole).
    auto coordinate = [&](int size) {
        if (rng() % 16 == 0) return float(int(rng() % 4001) - 2000) + 0.25f;
        return float(int(rng() % unsigned(size + 121)) - 60) + float(rng() % 8) / 8.0f;
    };
    for (int stroke = 0; stroke < c.strokes; ++stroke) {
        const int r = c.radii[rng() % c.radii.size()];
        const bool isAuto = rng() % 5 != 0;
        engine::Vec2 last{coordinate(c.width), coordinate(c.height)};
        dm->onDrawBegan(last);
        const int steps = 1 + int(rng() % 5);
        for (int step = 0; step < steps; ++step) {
            engine::Vec2 next = last;
            // Short moves as a finger makes, a jump now and then, and a finger that stays put.
            switch (rng() % 4) {
            case 0: next = {coordinate(c.width), coordinate(c.height)}; break;
            case 1: break;
            default:
                next = {last.x + float(int(rng() % 33) - 16) + 0.5f, last.y + float(int(rng() % 33) - 16) + 0.125f};
            }
            dm->onDrawImage(sprite.get(), next, bare, paint, c.type, r, isAuto);
            plainPass(*plain, *paintPixels, plainRects(last, next, r, c.type, isAuto), r, c.type);
            last = next;
        }
        dm->onDrawEnd();
        const engine::Image* work = dm->getInitImageIcon(bare);
        ASSERT_EQ(work->byteSize(), plain->byteSize());
        ASSERT_TRUE(std::equal(work->data(), work->data() + work->byteSize(), plain->data()))
            << "stroke " << stroke << ", radius " << r;
        // The texture took only what each refresh sent it, and still shows the whole picture.
        if (stroke % 25 == 24) {
            engine::Ref<engine::Image> shown = engine::Image::create(1, 1);
            ASSERT_TRUE(sprite->texture()->readPixels(*shown));
            ASSERT_TRUE(std::equal(shown->data(), shown->data() + shown->byteSize(), plain->data()))
                << "stroke " << stroke;
        }
    }
}

const ReferenceCase kReferenceCases[] = {
    {"copy, the game's radii on a face-sized strip", DRAW_COPY, 130, 160, {25, 40, 50}, 600},
    {"copy, small brushes", DRAW_COPY, 41, 37, {1, 2, 3, 7}, 1500},
    {"cover", DRAW_COVER, 53, 61, {1, 2, 5, 13, 25}, 1000},
    {"clear", DRAW_CLEAR, 47, 59, {1, 3, 8, 25}, 1000},
    {"copy, a brush wider than the picture", DRAW_COPY, 9, 12, {40}, 300},
};

INSTANTIATE_TEST_SUITE_P(Modes, PaintingAsThePlainRule,
                         testing::Combine(testing::ValuesIn(kReferenceCases), testing::Values(512, 256, 0)),
                         [](const testing::TestParamInfo<PaintingAsThePlainRule::ParamType>& info) {
                             return std::to_string(info.index / 3) + "_" + std::to_string(std::get<1>(info.param)) + "_bits";
                         });

}  // namespace
