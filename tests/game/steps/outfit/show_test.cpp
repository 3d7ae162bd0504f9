// The show: the outfit and the stage microphone on the girl, the cheer, the you-may-like panel,
// and the girl dragged and turned by the finger.

#include <string>

#include "game/promotion/cai_ni_xi_huan_view.h"
#include "tests/game/steps/outfit/outfit_fixture.h"

namespace {

using engine::Vec2;

class Show : public OutfitTest {
protected:
    static Vec2 centre() { return automation::Harness::centreOf(*girl()); }
};
TEST_F(Show, TheStageWearsTheOutfitWithTheStageMicrophoneCheersAndOpensThePanelAfterOnePointThreeSeconds) {
    launchToHome();
    data()->setDressShouChi(4);
    data()->setDressLianYiQun(10);
    data()->setDressTouFa(6);
    homeToMap();
    ASSERT_TRUE(game->tap("**/@MapView/root/level#6"));
    // Frame by frame until the curtain has built the stage.
    for (int frame = 0; frame < 240 && !show(); ++frame) game->frames(1);
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(worn("shouchi"), "6/maikefeng4.png");
    EXPECT_EQ(worn("lianyiqun"), piece("lianyi", 10));
    EXPECT_EQ(worn("toufa_hou"), piece("toufahou", 6));
    EXPECT_EQ(arms(), 2);
    EXPECT_EQ(effects().back(), "hecai.mp3");
    game->wait(1.2);
    EXPECT_EQ(game->find("**/@CaiNiXiHuanView"), nullptr);
    game->wait(0.1);
    EXPECT_NE(game->find("**/@UiLayer/@CaiNiXiHuanView"), nullptr);
}

// The stage fits a tablet as well as a phone: each lamp hangs whole inside the window, on a pipe
// that runs up out of it, and she stands whole between them and the bottom.
TEST_F(Show, TheLampsAndTheGirlStandInsideTheWindowOfEveryShape) {
    for (engine::Size window : {engine::Size{720, 1280}, engine::Size{1080, 2340}, engine::Size{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        restart();
        game->setWindowSize(window);
        enterShow();
        const engine::Rect screen(0, 0, window.width, window.height);
        for (const char* lamp : {"deng1", "deng2"}) {
            engine::Node* housing = show()->getUINode()->childByName(std::string(lamp) + "_deng");
            engine::Node* pipe = show()->getUINode()->childByName(std::string(lamp) + "_gan");
            ASSERT_TRUE(housing && pipe) << lamp;
            const engine::Rect box = housing->worldBox();
            EXPECT_TRUE(screen.contains({box.minX(), box.minY()}) && screen.contains({box.maxX(), box.maxY()}))
                << lamp << " hangs outside the window";
            EXPECT_GE(pipe->worldBox().maxY(), window.height) << lamp << "'s pipe ends in mid-air";
        }
        const engine::Rect her = girl()->worldBox();
        EXPECT_GT(her.minY(), 0);
        EXPECT_LT(her.maxY(), window.height);
    }
}

// A touch down on her and up again after moving (dx, dy) without any move between.
struct TapCase {
    float dx, dy;
    bool turns;
};

TEST_F(Show, ATouchThatEndsWithinTenUnitsTurnsHerAndALongerOneDoesNot) {
    const TapCase cases[] = {
        {0, 0, true}, {10, 10, true}, {-10.9f, 10.9f, true}, {11, 0, false}, {0, -11, false}, {-11, -11, false},
    };
    enterShow();
    for (const TapCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        const float before = girl()->scaleX();
        const Vec2 at = centre();
        game->down(at);
        game->frames(1);
        game->up(at + Vec2{c.dx, c.dy});
        game->frames(1);
        EXPECT_FLOAT_EQ(girl()->scaleX(), c.turns ? -before : before);
    }
}

TEST_F(Show, TwoTapsTurnHerBackToHowSheStood) {
    enterShow();
    const float facing = girl()->scaleX();
    ASSERT_GT(facing, 0);
    game->tap(centre());
    game->frames(1);
    EXPECT_FLOAT_EQ(girl()->scaleX(), -facing);
    game->tap(centre());
    game->frames(1);
    EXPECT_FLOAT_EQ(girl()->scaleX(), facing);
}

TEST_F(Show, ATouchThatBeginsBesideHerNeitherMovesNorTurnsHer) {
    enterShow();
    const Vec2 place = girl()->position();
    const float facing = girl()->scaleX();
    const engine::Rect box = girl()->worldBox();
    const Vec2 beside{box.maxX() + 20, box.midY()};
    game->down(beside);
    game->move(beside + Vec2{-120, 0});
    game->frames(1);
    game->up(beside + Vec2{-120, 0});
    game->frames(1);
    game->tap(beside);
    EXPECT_EQ(girl()->position(), place);
    EXPECT_FLOAT_EQ(girl()->scaleX(), facing);
}

TEST_F(Show, ADraggedGirlKeepsHerPlaceUnderTheFingerAndIsNotTurned) {
    enterShow();
    const float facing = girl()->scaleX();
    const Vec2 grip = centre() + Vec2{30, -80};
    const Vec2 offset = grip - girl()->parent()->toWorld(girl()->position());
    game->drag(grip, grip + Vec2{-150, 90}, 0.5);
    const Vec2 now = girl()->parent()->toWorld(girl()->position());
    EXPECT_NEAR(now.x, grip.x - 150 - offset.x, 0.01);
    EXPECT_NEAR(now.y, grip.y + 90 - offset.y, 0.01);
    EXPECT_FLOAT_EQ(girl()->scaleX(), facing);
}

TEST_F(Show, ATouchTheSystemTakesAwayNeitherTurnsHerNorMovesHerFurther) {
    enterShow();
    const float facing = girl()->scaleX();
    const Vec2 at = centre();
    // Taken away where it began: as a tap it would turn her.
    game->down(at);
    game->frames(1);
    game->cancel(at);
    game->frames(1);
    EXPECT_FLOAT_EQ(girl()->scaleX(), facing);

    // Taken away in the middle of a drag: she stays where the last move put her.
    game->down(at);
    game->move(at + Vec2{40, 0});
    game->frames(1);
    const Vec2 dragged = girl()->position();
    game->cancel(at + Vec2{200, 0});
    game->frames(1);
    EXPECT_EQ(girl()->position(), dragged);
    EXPECT_FLOAT_EQ(girl()->scaleX(), facing);
    // And the next touch is a fresh one.
    game->tap(centre());
    game->frames(1);
    EXPECT_FLOAT_EQ(girl()->scaleX(), -facing);
}

}  // namespace
