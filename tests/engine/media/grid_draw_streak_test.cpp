/*
 * Checks nodes that fill shapes, fade in tiles, change pictures or leave a trail, by looking at
 * single pixels and at the nodes' own state. Time is moved on with frames(n), sixty to the second,
 * so the frame counts must agree with the durations given to the actions. Each test puts its node
 * in scene_ before ticking or taking a shot.
 */
#include <cmath>

#include "engine/media/draw_node.h"
#include "engine/media/frame_animation.h"
#include "engine/media/grid_node.h"
#include "engine/media/motion_streak.h"
#include "engine/media/sprite.h"
#include "media_fixture.h"

namespace engine::testing {
namespace {

TEST_F(MediaTest, ADrawNodeFillsItsShapesInItsOwnSpace) {
    DrawNode* shapes = DrawNode::create();
    shapes->setPosition(20, 10);
    shapes->setScale(2);
    shapes->drawSolidRect({0, 0}, {10, 10}, {0, 255, 0, 255});
    shapes->drawDot({40, 20}, 5, {255, 0, 0, 255});
    scene_->addChild(shapes);
    Ref<Image> frame = shot();
    EXPECT_EQ(at(*frame, 25, 15).g, 255);   // inside the rectangle, scaled to 20..40 x 10..30
    EXPECT_EQ(at(*frame, 45, 15).g, 0);
    EXPECT_EQ(at(*frame, 100, 50).r, 255);  // the dot's centre at 20 + 2 x 40, 10 + 2 x 20
    EXPECT_EQ(at(*frame, 100, 64).r, 0);    // outside its radius of 10
}

TEST_F(MediaTest, TheTiledFadeOutShrinksTheBottomLeftTilesFirstAndEndsAsGiven) {
    // The rule at the end of an 8 x 8 fade: the corner tile is gone, the far one still shows.
    EXPECT_EQ(GridNode::tileFactor(0, 0, 8, 8, 1), 0);
    // The far tile's share is (7 + 7) / (8 + 8) = 0.875, and its sixth power is about 0.449: less
    // than half its size is left at the end.
    EXPECT_NEAR(GridNode::tileFactor(7, 7, 8, 8, 1), std::pow(14.0f / 16, 6), 1e-5);
    EXPECT_EQ(GridNode::tileFactor(7, 7, 8, 8, 0.5f), 1);
    EXPECT_LT(GridNode::tileFactor(1, 1, 8, 8, 0.5f), GridNode::tileFactor(6, 6, 8, 8, 0.5f));

    solidPicture("white.png", 16, 16, {255, 255, 255, 255});
    GridNode* curtain = GridNode::create();
    scene_->addChild(curtain);
    Sprite* cover = Sprite::create("white.png");
    cover->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    // Stretches the 16-pixel picture over the whole window, so every tile has white to show and
    // black means the tile has shrunk away.
    cover->setScale(kWidth / 16.0f, kHeight / 16.0f);
    curtain->addChild(cover);
    curtain->run(act::tiledFadeOutTopRight(1.5f, 8, 8));
    frames(45);  // 0.75 s
    Ref<Image> half = shot();
    EXPECT_EQ(at(*half, 2, 2).r, 0) << "the bottom-left tile has gone";
    EXPECT_EQ(at(*half, kWidth - 10, kHeight - 8).r, 255) << "the top-right tile is whole";
    frames(45);
    Ref<Image> end = shot();
    int tw = kWidth / 8, th = kHeight / 8;
    // The tile shrinks towards its own middle: at about 0.449 of its size the middle is still
    // covered, while a point one pixel in from its corner is bare.
    EXPECT_EQ(at(*end, 7 * tw + tw / 2, 7 * th + th / 2).r, 255) << "its centre still shows";
    EXPECT_EQ(at(*end, 7 * tw + 1, 7 * th + 1).r, 0) << "but shrunk";
}

TEST_F(MediaTest, AFrameAnimationCyclesItsPicturesAndPutsTheFirstBackWhenStopped) {
    solidPicture("still.png", 4, 4, {9, 9, 9, 255});
    solidPicture("click1.png", 4, 4, {1, 1, 1, 255});
    solidPicture("click2.png", 4, 4, {2, 2, 2, 255});
    Sprite* hand = Sprite::create("still.png");
    scene_->addChild(hand);
    // Each picture stays 0.3 s, which is 18 frames. The picture to come back is still.png, the one
    // shown before the action began, not click1.png.
    hand->run(act::frames({"click1.png", "click2.png"}, 0.3f, FrameAnimation::kForever, true));
    frames(1);
    EXPECT_EQ(hand->pictureName(), "click1.png");
    frames(18);  // 0.3 s after the start
    EXPECT_EQ(hand->pictureName(), "click2.png");
    frames(18);
    EXPECT_EQ(hand->pictureName(), "click1.png");
    hand->stopAllActions();
    EXPECT_EQ(hand->pictureName(), "still.png");
}

TEST_F(MediaTest, AMotionStreakKeepsPointsForItsFadeTimeOnly) {
    MotionStreak* streak = MotionStreak::create(1, 1, 10, {255, 255, 255}, "streak_missing.png");
    EXPECT_TRUE(logged("streak_missing.png"));
    scene_->addChild(streak);
    // The streak moves before each tick, so each tick finds it at a new place. It ends at x = 10 +
    // 29 x 4 = 126.
    for (int i = 0; i < 30; ++i) {
        streak->setPosition(10 + i * 4.0f, 60);
        frames(1);
    }
    EXPECT_GE(streak->pointCount(), 25u);
    Ref<Image> frame = shot();
    // Drawn through the points, older ones fainter: x 60 was passed a quarter second ago.
    EXPECT_GT(at(*frame, 60, 60).r, 150);
    // The path passed x 60 about 16.5 frames before the end, or 0.275 s of a one-second fade,
    // leaving about 0.725 x 255 = 185. The bounds on both sides show that it has faded, but not
    // too far.
    EXPECT_LT(at(*frame, 60, 60).r, 220);
    EXPECT_GT(at(*frame, 124, 60).r, 240);
    EXPECT_EQ(at(*frame, 60, 70).r, 0) << "half the stroke width above the path, nothing";
    // The streak now stands still, so no trail of new points replaces those that expire; one frame
    // beyond the sixty takes the newest of them past its second.
    frames(61);  // every point older than a second
    EXPECT_LE(streak->pointCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
