// What the sprite shows, what the caches share, and what bad input leaves alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/paint/draw_manager.h"
#include "tests/game/paint/paint_pictures.h"
#include "tests/support/log_capture.h"

using namespace paint_test;
using engine::Vec2;

namespace {

// Shares the one DrawManager of the process, hence the reset before each test. The tests tell
// whether a refresh happened by comparing texture pointers, and what it showed by reading the
// pixels back.
class Painting : public testing::Test {
protected:
    void SetUp() override {
        // Earlier tests may have left a count or painting waiting to show.
        dm_->onDrawEnd();
        dm_->setDrawLockNum(0);
    }

    // What the sprite's texture shows at (x, y), y up.
    static Rgba shown(engine::Sprite* sprite, int x, int y) {
        engine::Ref<engine::Image> pixels = engine::Image::create(1, 1);
        // An ASSERT cannot be used here, since it returns without a value and this function
        // returns a colour.
        EXPECT_TRUE(sprite->texture()->readPixels(*pixels));
        return at(pixels.get(), x, y);
    }

    DrawManager* dm_ = DrawManager::getInstance();
};

TEST_F(Painting, ContinuousStrokeShowsOnEveryThirdStepAndTheRestWhenItEnds) {
    std::string bare = barePicture(60, 20), paint = paintPicture(60, 20);
    auto sprite = faceSprite(bare);
    engine::Texture* first = sprite->texture();
    // The points are 10 pixels apart; the first step does not move, as the stroke begins at the
    // same point.
    const float xs[] = {5.5f, 15.5f, 25.5f, 35.5f, 45.5f};
    dm_->onDrawBegan({xs[0], 10.5f});
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(sprite->texture(), first) << "before step " << step + 1;
        dm_->onDrawImage(sprite.get(), {xs[step], 10.5f}, bare, paint, DRAW_COPY, 2, true);
    }
    // The third step shows all three.
    ASSERT_NE(sprite->texture(), first);
    for (int step = 0; step < 3; ++step) EXPECT_EQ(shown(sprite.get(), int(xs[step]), 10), paintAt(int(xs[step]), 10));

    engine::Texture* third = sprite->texture();
    dm_->onDrawImage(sprite.get(), {xs[3], 10.5f}, bare, paint, DRAW_COPY, 2, true);
    EXPECT_EQ(sprite->texture(), third);
    dm_->onDrawEnd();
    // Step four was only the first of the next three, so the end of the stroke has to show it.
    EXPECT_EQ(shown(sprite.get(), int(xs[3]), 10), paintAt(int(xs[3]), 10));
    // Back at zero, the next stroke again waits for its own third step.
    EXPECT_EQ(dm_->getDrawLockNum(), 0);
}

TEST_F(Painting, StepsThatPaintNothingLeaveTheTextureAlone) {
    std::string bare = barePicture(20, 20), paint = paintPicture(20, 20);
    auto sprite = faceSprite(bare);
    engine::Texture* first = sprite->texture();
    dm_->onDrawBegan({-50, -50});
    // The finger stays at least 50 pixels off, far beyond the brush's reach of 5. Five steps and
    // an end pass both moments when a refresh could happen.
    for (int step = 0; step < 5; ++step)
        dm_->onDrawImage(sprite.get(), {-50.0f - step, -50}, bare, paint, DRAW_COPY, 5, true);
    dm_->onDrawEnd();
    EXPECT_EQ(sprite->texture(), first);
}

TEST_F(Painting, ToolsNamingTheSameInitialFileSeeEachOthersPaintingUntilItIsCleared) {
    std::string bare = barePicture(30, 10), red = paintPicture(30, 10);
    std::string blue = writePicture("blue", 30, 10, [](int, int) { return Rgba{0, 0, 255, 255}; });
    auto a = faceSprite(bare), b = faceSprite(bare);
    dm_->onDrawBegan({5.5f, 5.5f});
    dm_->onDrawImage(a.get(), {5.5f, 5.5f}, bare, red, DRAW_COPY, 2, true);
    dm_->onDrawEnd();
    dm_->onDrawBegan({25.5f, 5.5f});
    dm_->onDrawImage(b.get(), {25.5f, 5.5f}, bare, blue, DRAW_COPY, 2, true);
    dm_->onDrawEnd();
    // a's painting shows on b although b's own stroke never came near it: both paint into the one
    // working picture kept under the name of the bare file.
    EXPECT_EQ(shown(b.get(), 5, 5), paintAt(5, 5));
    EXPECT_EQ(shown(b.get(), 25, 5), (Rgba{0, 0, 255, 255}));

    // Held across the clearing to check that the pixels are reset in place, so a pointer obtained
    // earlier still refers to the working picture.
    engine::Image* work = dm_->getInitImageIcon(bare);
    dm_->onClearDrawImage(bare);
    EXPECT_EQ(dm_->getInitImageIcon(bare), work) << "the cache keeps the same picture";
    EXPECT_EQ(at(work, 5, 5), kBare);
    EXPECT_EQ(at(work, 25, 5), kBare);
    // The paint cache is not touched.
    EXPECT_EQ(at(dm_->getDrawImageIcon(red), 5, 5), paintAt(5, 5));
}

TEST_F(Painting, ClearingOneFileLeavesThePaintingOfAnotherFile) {
    std::string kept = barePicture(10, 10), other = barePicture(10, 10), paint = paintPicture(10, 10);
    auto sprite = faceSprite(kept);
    dm_->onDrawBegan({4.5f, 4.5f});
    dm_->onDrawImage(sprite.get(), {4.5f, 4.5f}, kept, paint, DRAW_COPY, 2, false);
    // Loads the other file's working picture first, so that clearing it has something to act on.
    dm_->getInitImageIcon(other);
    dm_->onClearDrawImage(other);
    // Clearing a name that was never painted must do no harm either.
    dm_->onClearDrawImage("never/used.png");
    EXPECT_EQ(at(dm_->getInitImageIcon(kept), 4, 4), paintAt(4, 4));
}

TEST_F(Painting, ClearedPaintingIsNotPushedToTheSpriteWhenTheStrokeEnds) {
    std::string bare = barePicture(10, 10), paint = paintPicture(10, 10);
    auto sprite = faceSprite(bare);
    engine::Texture* first = sprite->texture();
    dm_->onDrawBegan({4.5f, 4.5f});
    dm_->onDrawImage(sprite.get(), {4.5f, 4.5f}, bare, paint, DRAW_COPY, 2, false);
    // The single step is still waiting for a refresh at this point. Clearing drops it, so
    // onDrawEnd has nothing to push and the sprite stays on its first texture.
    dm_->onClearDrawImage(bare);
    dm_->onDrawEnd();
    EXPECT_EQ(sprite->texture(), first);
}

struct BadInput {
    const char* what;
    int paintWidth, paintHeight;  // 0: the paint file is missing
    int radius;
    // A plain int, cast to DRAWTYPE at the call, so that a case can hold a number that is no mode.
    int type;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.what; }

// Painting is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class RefusedPainting : public Painting, public testing::WithParamInterface<BadInput> {};

TEST_P(RefusedPainting, PaintsNothingAndSaysSoOnce) {
    const BadInput& c = GetParam();
    std::string bare = barePicture(12, 12);
    // freshPath only makes up a name and writes no picture, so loading it fails.
    std::string paint = c.paintWidth ? paintPicture(c.paintWidth, c.paintHeight) : freshPath("missing");
    auto sprite = faceSprite(bare);
    engine::Texture* first = sprite->texture();
    std::vector<std::string> lines;
    {
        // The block limits the capture to the stroke; the lines are copied out before it goes
        // away.
        LogCapture capture;
        dm_->onDrawBegan({2.5f, 2.5f});
        // Four steps go past the third, where a refresh would be due, and give a repeated message
        // the chance to show.
        for (int step = 0; step < 4; ++step)
            dm_->onDrawImage(sprite.get(), {2.5f + 2 * step, 6.5f}, bare, paint, DRAWTYPE(c.type), c.radius, true);
        dm_->onDrawEnd();
        lines = capture.lines();
    }

    EXPECT_EQ(sprite->texture(), first);
    const engine::Image* work = dm_->getInitImageIcon(bare);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) ASSERT_EQ(at(work, x, y), kBare) << x << ", " << y;
    // One line for the whole stroke, not one for each refused step.
    EXPECT_EQ(lines.size(), 1u);
}

// The bare picture is 12 x 12, and a paint picture that differs by one pixel in just one direction
// is already refused.
INSTANTIATE_TEST_SUITE_P(Input, RefusedPainting,
                         testing::Values(BadInput{"paint picture missing", 0, 0, 3, DRAW_COPY},
                                         BadInput{"paint picture narrower", 11, 12, 3, DRAW_COPY},
                                         BadInput{"paint picture taller", 12, 13, 3, DRAW_COPY},
                                         BadInput{"radius zero", 12, 12, 0, DRAW_COPY},
                                         BadInput{"radius negative", 12, 12, -4, DRAW_COVER},
                                         BadInput{"unknown mode", 12, 12, 3, 7}));

TEST_F(Painting, NoSpriteDoesNothingAndKeepsTheLastPoint) {
    std::string bare = barePicture(30, 10), paint = paintPicture(30, 10);
    auto sprite = faceSprite(bare);
    dm_->onDrawBegan({2.5f, 5.5f});
    dm_->onDrawImage(nullptr, {27.5f, 5.5f}, bare, paint, DRAW_COPY, 1, true);
    // The path still starts where the stroke began: the middle of the picture is painted.
    dm_->onDrawImage(sprite.get(), {4.5f, 5.5f}, bare, paint, DRAW_COPY, 1, true);
    const engine::Image* work = dm_->getInitImageIcon(bare);
    EXPECT_EQ(at(work, 3, 5), paintAt(3, 5));
    // From x 2.5 to 4.5 the bands are centred on columns 2 to 4 and reach column 9 at most. Had
    // the call without a sprite moved the last point to 27.5, the path back would have painted
    // column 15.
    EXPECT_EQ(at(work, 15, 5), kBare);
}

}  // namespace
