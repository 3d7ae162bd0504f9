// A painted sprite keeps one texture of its own, and refreshes that send it only the rows painted
// since still leave it showing the whole working picture.

#include <gtest/gtest.h>

#include <string>

#include "engine/media/texture.h"
#include "game/paint/draw_manager.h"
#include "tests/game/paint/paint_pictures.h"

using namespace paint_test;

namespace {

// DrawManager is one object for the whole process, so its step count and unfinished strokes
// outlive a test. SetUp ends any stroke and zeroes the count, so that every test starts on the
// first of three steps.
class Refreshing : public testing::Test {
protected:
    void SetUp() override {
        dm_->onDrawEnd();
        dm_->setDrawLockNum(0);
    }

    // Every pixel of the sprite's texture equals the working picture of bare.
    void expectShowsWork(engine::Sprite* sprite, const std::string& bare) {
        // The 1 x 1 size is only a start: readPixels gives the image the texture's size, which the
        // two size checks below rely on.
        engine::Ref<engine::Image> pixels = engine::Image::create(1, 1);
        ASSERT_TRUE(sprite->texture()->readPixels(*pixels));
        const engine::Image* work = dm_->getInitImageIcon(bare);
        ASSERT_EQ(pixels->width(), work->width());
        ASSERT_EQ(pixels->height(), work->height());
        for (int y = 0; y < work->height(); ++y)
            for (int x = 0; x < work->width(); ++x) ASSERT_EQ(at(pixels.get(), x, y), at(work, x, y)) << x << ", " << y;
    }

    // Moves the finger in equal parts and ends the stroke, so painting still waiting for a third
    // step is shown too. With 3 steps t is 1/3, 2/3 and 1; the starting point itself gets no call.
    void stroke(engine::Sprite* sprite, const std::string& bare, const std::string& paint, engine::Vec2 from,
                engine::Vec2 to, int steps) {
        dm_->onDrawBegan(from);
        for (int i = 1; i <= steps; ++i) {
            float t = float(i) / float(steps);
            dm_->onDrawImage(sprite, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, bare, paint,
                             DRAW_COPY, 2, true);
        }
        dm_->onDrawEnd();
    }

    DrawManager* dm_ = DrawManager::getInstance();
};

TEST_F(Refreshing, AStrokeKeepsOneTextureThatShowsEveryRowItPainted) {
    std::string bare = barePicture(40, 60), paint = paintPicture(40, 60);
    auto sprite = faceSprite(bare);
    engine::Texture* file = sprite->texture();
    dm_->onDrawBegan({3.5f, 3.5f});
    engine::Texture* own = nullptr;
    for (int step = 1; step <= 10; ++step) {
        dm_->onDrawImage(sprite.get(), {3.5f + 3 * step, 3.5f + 5 * step}, bare, paint, DRAW_COPY, 2, true);
        // The first refresh comes on step 3 and gives the sprite a texture of its own; from then
        // on the pointer must not change.
        if (step == 3) own = sprite->texture();
        if (step >= 3) {
            EXPECT_EQ(sprite->texture(), own) << "step " << step;
        }
        // Steps 3, 6 and 9 are the ones that refresh. Step 10 is still waiting here and shows only
        // after onDrawEnd.
        if (step % 3 == 0) expectShowsWork(sprite.get(), bare);
    }
    ASSERT_NE(own, file);
    dm_->onDrawEnd();
    EXPECT_EQ(sprite->texture(), own);
    expectShowsWork(sprite.get(), bare);
    // The next stroke goes on the same texture.
    stroke(sprite.get(), bare, paint, {35.5f, 5.5f}, {5.5f, 55.5f}, 7);
    EXPECT_EQ(sprite->texture(), own);
    expectShowsWork(sprite.get(), bare);
    // The file's texture, shared through the cache, never saw any of it.
    engine::Ref<engine::Image> pixels = engine::Image::create(1, 1);
    ASSERT_TRUE(file->readPixels(*pixels));
    // Pixel (6, 8) lies under the finger at step 1 (3.5 + 3, 3.5 + 5), so it is painted in the
    // working picture but must stay bare here.
    EXPECT_EQ(at(pixels.get(), 6, 8), kBare);
}

TEST_F(Refreshing, AfterClearingTheNextStrokeShowsNoneOfTheOldPainting) {
    std::string bare = barePicture(20, 50), paint = paintPicture(20, 50);
    auto sprite = faceSprite(bare);
    stroke(sprite.get(), bare, paint, {2.5f, 45.5f}, {17.5f, 45.5f}, 3);
    // Makes sure there is old painting to lose. The next stroke runs near row 4, so sending only
    // its own rows would leave row 45 showing the old paint.
    EXPECT_EQ(at(dm_->getInitImageIcon(bare), 10, 45), paintAt(10, 45));
    dm_->onClearDrawImage(bare);
    stroke(sprite.get(), bare, paint, {2.5f, 4.5f}, {17.5f, 4.5f}, 3);
    expectShowsWork(sprite.get(), bare);
}

TEST_F(Refreshing, SpritesSharingAPictureEachShowThePaintingOfTheOther) {
    std::string bare = barePicture(30, 40), paint = paintPicture(30, 40);
    auto a = faceSprite(bare), b = faceSprite(bare);
    stroke(a.get(), bare, paint, {3.5f, 3.5f}, {3.5f, 9.5f}, 3);
    stroke(b.get(), bare, paint, {25.5f, 30.5f}, {25.5f, 36.5f}, 3);
    // a's next refresh carries b's rows too, though a's own step is far from them.
    stroke(a.get(), bare, paint, {15.5f, 18.5f}, {16.5f, 18.5f}, 3);
    expectShowsWork(a.get(), bare);
    // b has not been refreshed since a's last stroke, while a already shows it. What is still to
    // be sent therefore has to be tracked for each sprite, not once for the picture.
    stroke(b.get(), bare, paint, {5.5f, 25.5f}, {6.5f, 25.5f}, 3);
    expectShowsWork(b.get(), bare);
}

TEST_F(Refreshing, ATextureTheToolGaveInBetweenIsReplacedNotPainted) {
    std::string bare = barePicture(20, 20), paint = paintPicture(20, 20);
    auto sprite = faceSprite(bare);
    stroke(sprite.get(), bare, paint, {2.5f, 2.5f}, {8.5f, 2.5f}, 3);
    engine::Ref<engine::Texture> given = engine::Texture::fromFile(bare);
    // The sprite now shows a texture that painting did not create and that others may share, so
    // the next refresh must switch to another one.
    sprite->setTexture(given.get());
    stroke(sprite.get(), bare, paint, {2.5f, 15.5f}, {8.5f, 15.5f}, 3);
    EXPECT_NE(sprite->texture(), given.get());
    expectShowsWork(sprite.get(), bare);
    engine::Ref<engine::Image> pixels = engine::Image::create(1, 1);
    ASSERT_TRUE(given->readPixels(*pixels));
    // The second stroke runs through (5, 15), so a refresh written into the given texture would
    // show here.
    EXPECT_EQ(at(pixels.get(), 5, 15), kBare);
}

}  // namespace
