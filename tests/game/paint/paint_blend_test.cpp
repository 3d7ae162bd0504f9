// The soft brush and the 40 % blend, on single pixels whose results can be worked out by hand.

#include <gtest/gtest.h>

#include <string>

#include "game/paint/draw_manager.h"
#include "tests/game/paint/paint_pictures.h"

using namespace paint_test;

namespace {

constexpr Rgba kWork{0, 100, 255, 200};
constexpr Rgba kPaint{200, 200, 255, 0};

struct BlendCase {
    const char* what;
    DRAWTYPE type;
    int radius;
    int dx, dy;  // the pixel looked at, from the brush centre
    Rgba want;
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.what; }

class Blend : public testing::TestWithParam<BlendCase> {};

// One disc, no path, centred on pixel (10, 10) of a 21 x 21 picture.
TEST_P(Blend, MixesThePaintIntoTheWorkingPictureByItsMode) {
    const BlendCase& c = GetParam();
    std::string bare = barePicture(21, 21, kWork);
    std::string paint = writePicture("paint", 21, 21, [](int, int) { return kPaint; });
    auto sprite = faceSprite(bare);
    DrawManager* dm = DrawManager::getInstance();
    dm->onDrawBegan({10.5f, 10.5f});
    dm->onDrawImage(sprite.get(), {10.5f, 10.5f}, bare, paint, c.type, c.radius, false);
    EXPECT_EQ(at(dm->getInitImageIcon(bare), 10 + c.dx, 10 + c.dy), c.want);
}

const BlendCase kBlends[] = {
    {"cover, at the centre the paint replaces", DRAW_COVER, 4, 0, 0, kPaint},
    {"cover, half the radius away half of each", DRAW_COVER, 4, 2, 0, {100, 150, 255, 100}},
    {"cover, on the column through the centre", DRAW_COVER, 4, 0, -3, {50, 125, 255, 150}},
    {"cover, off both axes the distance is truncated", DRAW_COVER, 4, 2, 2, {100, 150, 255, 100}},
    {"cover, at the rim nothing is painted", DRAW_COVER, 4, 4, 0, kWork},
    {"clear, 40 % of the paint", DRAW_CLEAR, 4, 1, 1, {80, 140, 255, 120}},
    {"clear, outside the disc nothing", DRAW_CLEAR, 4, 3, 3, kWork},
    {"copy, the paint", DRAW_COPY, 4, -2, 3, kPaint},
};

INSTANTIATE_TEST_SUITE_P(Modes, Blend, testing::ValuesIn(kBlends));

TEST(BlendRepeats, OverlappingRectanglesOfAStepBlendAgainWhereTheyOverlap) {
    // A one-pixel move in clear mode lays the disc and two bands one pixel wide: a pixel under
    // the disc and a band is blended twice, one under the disc alone once.
    std::string bare = barePicture(21, 21, {0, 0, 0, 0});
    std::string paint = writePicture("paint", 21, 21, [](int, int) { return Rgba{250, 250, 250, 250}; });
    auto sprite = faceSprite(bare);
    DrawManager* dm = DrawManager::getInstance();
    dm->onDrawBegan({9.5f, 10.5f});
    dm->onDrawImage(sprite.get(), {10.5f, 10.5f}, bare, paint, DRAW_CLEAR, 4, true);
    const engine::Image* work = dm->getInitImageIcon(bare);
    EXPECT_EQ(at(work, 10, 10), (Rgba{160, 160, 160, 160}));
    EXPECT_EQ(at(work, 12, 10), (Rgba{100, 100, 100, 100}));
}

TEST(BlendExactness, AColourLaidOverItselfStaysThatColourInEveryMode) {
    for (DRAWTYPE type : {DRAW_COPY, DRAW_COVER, DRAW_CLEAR}) {
        for (uint8_t v : {uint8_t(1), uint8_t(51), uint8_t(153), uint8_t(255)}) {
            Rgba c{v, v, v, v};
            std::string bare = barePicture(21, 21, c), paint = barePicture(21, 21, c);
            auto sprite = faceSprite(bare);
            DrawManager* dm = DrawManager::getInstance();
            dm->onDrawBegan({3.5f, 3.5f});
            dm->onDrawImage(sprite.get(), {17.5f, 15.5f}, bare, paint, type, 5, true);
            const engine::Image* work = dm->getInitImageIcon(bare);
            for (int y = 0; y < 21; ++y)
                for (int x = 0; x < 21; ++x) ASSERT_EQ(at(work, x, y), c) << type << " " << int(v);
        }
    }
}

}  // namespace
