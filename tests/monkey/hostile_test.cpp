// What a child and a phone do at the worst moment: a tap in every phase of the curtain, the back
// key in the middle of a switch, host callbacks nobody asked for, the app leaving during a drag,
// a finger that stays down while the screen changes under it. The invariants are checked after
// every frame, as in the random runs.

#include <gtest/gtest.h>

#include "engine/input/input_dispatcher.h"
#include "game/app/current_scene.h"
#include "tests/monkey/watch.h"

namespace {

using namespace monkey;

constexpr const char* kStart = "**/@HomeView/root/start";

class Hostile : public Watch {
public:
    Hostile() : Watch(1) {}

    void launchToHome() {
        game_->storeBool("yinsi_agree", true);
        game_->launch();
        frames(int(4.5 / kFrame));
    }
    bool tapNode(const char* path) {
        Node* node = game_->find(path);
        if (!node) return false;
        note(std::string("tap ") + path);
        game_->tap(automation::Harness::centreOf(*node));
        check();
        return true;
    }
    // The start button plays before it asks for the map: the switch begins with its curtain.
    bool startToCurtain() {
        if (!tapNode(kStart)) return false;
        for (int frame = 0; frame < int(3 / kFrame) && failure_.empty(); ++frame) {
            if (game_->find("**/@LoadingView")) return true;
            frames(1);
        }
        return false;
    }
    int currentScene() const { return ScreenManager::getInstance()->getCurrentScene(); }
    int exitPanels() const {
        int n = 0;
        for (const Node* child : scene()->children()) n += child->name() == "tuichu_view";
        return n;
    }
};

TEST(HostileTouches, ATapInEveryFrameOfTheCurtainReachesNoScreenAndTheSwitchEndsOnTime) {
    Hostile game;
    game.launchToHome();
    ASSERT_TRUE(game.startToCurtain());
    // Every frame of the curtain's life and a little beyond, the start button's place and a
    // random spot, with two fingers.
    const Vec2 start(360, 553);
    for (int frame = 0; frame < int((kCurtainLife + 0.2) / kFrame) && game.failure().empty(); ++frame) {
        game.game().down(start, 0);
        game.game().down(Vec2(rndf(0, 720), rndf(0, 1280)), 1);
        game.frames(1);
        game.game().up(start, 0);
        game.game().up(Vec2(rndf(0, 720), rndf(0, 1280)), 1);
        game.check();
    }
    game.frames(int(1.5 / kFrame));
    EXPECT_EQ(game.failure(), "");
    EXPECT_NE(game.game().find("@MainLayer/@MapView"), nullptr) << "the switch the start button asked for";
    EXPECT_EQ(game.game().find("**/@LoadingView"), nullptr);
}

TEST(HostileTouches, BackInEveryPhaseOfASwitchOpensOneExitPanelAndTheSwitchCompletes) {
    for (double at : {0.0, 0.32, 0.92, 1.1, 2.58}) {
        Hostile game;
        game.launchToHome();
        ASSERT_TRUE(game.startToCurtain());
        game.frames(int(at / kFrame + 0.5));
        game.game().back();
        game.check();
        game.game().back();
        game.frames(int(3.0 / kFrame));
        EXPECT_EQ(game.failure(), "") << "back at " << at;
        EXPECT_EQ(game.exitPanels(), 1) << "back at " << at;
        EXPECT_EQ(game.currentScene(), SCENE_MAP) << "back at " << at;
        EXPECT_EQ(game.game().find("**/@LoadingView"), nullptr) << "back at " << at;
    }
}

TEST(HostileTouches, HostCallbacksNobodyAskedForChangeNothingThatBreaks) {
    using automation::NativeCallback;
    struct Case {
        const char* where;
        double after;  // seconds after launch; the curtain from the logo runs from 0.5 to 3.1 s
        bool consent;
    };
    const Case cases[] = {{"consent screen", 0.5, false}, {"logo", 0.1, true}, {"curtain", 1.2, true},
                          {"home", 4.5, true}};
    for (const Case& c : cases) {
        Hostile game;
        if (c.consent) game.game().storeBool("yinsi_agree", true);
        game.game().launch();
        game.frames(int(c.after / kFrame));
        for (NativeCallback which : {NativeCallback::VideoClosed, NativeCallback::VideoClosed, NativeCallback::BannerLoaded,
                                     NativeCallback::BannerLoaded, NativeCallback::VideoLoaded, NativeCallback::VideoClosed}) {
            game.game().callback(which);
            game.check();
        }
        game.frames(int(5.0 / kFrame));
        EXPECT_EQ(game.failure(), "") << c.where;
        EXPECT_FALSE(game.game().find("banner_bg")->visible()) << "no banner was wanted on the " << c.where;
    }
}

TEST(HostileTouches, TheAppLeavingInTheMiddleOfADragLeavesNoTouchBehind) {
    Hostile game;
    game.launchToHome();
    ASSERT_TRUE(game.tapNode(kStart));
    game.frames(int(3.0 / kFrame));
    Node* station = game.game().find("**/@MapView/root/level#1");
    ASSERT_NE(station, nullptr);
    const Vec2 from = automation::Harness::centreOf(*station);
    game.game().down(from);
    game.frames(5);
    game.game().move(from + Vec2(40, 40));
    game.game().background();
    game.check();
    // Touches still come while the app leaves; the loop is stopped.
    game.game().move(from + Vec2(80, 80));
    game.game().up(from + Vec2(80, 80));
    game.game().foreground();
    game.frames(int(3.0 / kFrame));
    EXPECT_EQ(game.failure(), "");
    EXPECT_EQ(engine::InputDispatcher::instance().fingersDown(), 0u);
    EXPECT_EQ(game.currentScene(), SCENE_MAP) << "a release far from the station does not press it";
}

TEST(HostileTouches, AFingerThatStaysDownWhileTheScreenChangesActsOnNothingWhenItLifts) {
    Hostile game;
    game.launchToHome();
    const Vec2 start = automation::Harness::centreOf(*game.game().find(kStart));
    game.game().down(start, 1);  // held by the home screen's start button
    game.frames(3);
    ASSERT_TRUE(game.tapNode(kStart));  // a second finger leaves for the map
    game.frames(int(3.0 / kFrame));
    ASSERT_EQ(game.currentScene(), SCENE_MAP);
    ASSERT_NE(game.game().find("@MainLayer/@MapView"), nullptr);
    game.game().move(start + Vec2(5, 5), 1);
    game.game().up(start, 1);  // the home screen it began on is gone
    game.check();
    game.frames(int(3.0 / kFrame));
    EXPECT_EQ(game.failure(), "");
    EXPECT_EQ(game.currentScene(), SCENE_MAP);
    EXPECT_EQ(engine::InputDispatcher::instance().fingersDown(), 0u);
}

}  // namespace
