/*
 * Taps stations on the map and checks where each one leads, what it asks of the host and which
 * music plays. Tests that begin with homeToMap arrive through the start button's flow, while
 * others call changeScene to return to the map. The waits matter: a station must be tapped after
 * the curtain has gone, and its target can be checked only once the next curtain has built the new
 * screen.
 */
#include "tests/support/shell_fixture.h"

#include "game/app/screen_manager.h"

namespace {

using Map = ShellTest;

// One row per station tried: the tag of its level node, the scene it opens, whether an
// interstitial is requested on the way, and the music expected there.
struct Station {
    int tag;
    int scene;
    bool interstitial;
    const char* music;
};

TEST_F(Map, EachStationStartsItsStepBehindTheCurtain) {
    const Station stations[] = {
        {1, SCENE_FACE_CARE, true, "sound/bg.mp3"}, {3, SCENE_PRACTICE, true, "sound/bg1.mp3"},
        {4, SCENE_MAKEUP, false, "sound/bg.mp3"},   {6, SCENE_SHOW, false, "sound/bg.mp3"},
    };
    launchToHome();
    for (const Station& s : stations) {
        // The previous row ended on another screen, so each one returns to the map first. Waiting
        // 2.7 s outlasts the curtain, and clearing the calls afterwards keeps the map's own banner
        // request out of the counts.
        ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
        game->wait(2.7);
        game->host().clearCalls();
        ASSERT_TRUE(game->tap("**/@MapView/root/level#" + std::to_string(s.tag))) << s.tag;
        engine::Node* flag = game->find("**/@MapView/root/flag");
        engine::Node* level = game->find("**/@MapView/root/level#" + std::to_string(s.tag));
        EXPECT_EQ(flag->position(), level->position()) << "the flag jumps to station " << s.tag;
        game->wait(0.25);
        EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
        // The first 0.1 s takes the game past the pause after the tap, and 0.9 s more lets the
        // curtain build the new screen.
        game->wait(0.1 + 0.9);
        EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), s.scene);
        EXPECT_EQ(callCount("showBanner"), 1) << s.tag;
        EXPECT_EQ(callCount("showInterstitial"), s.interstitial ? 1 : 0) << s.tag;
        EXPECT_EQ(engine::RecordingAudio::installed()->musicPath(), s.music) << s.tag;
    }
}

TEST_F(Map, TheFlagStandsOnStationOneOnTheFirstVisitAndOnTheLastStepAfterwards) {
    launchToHome();
    homeToMap();
    EXPECT_EQ(game->find("**/@MapView/root/flag")->position(), game->find("**/@MapView/root/level#1")->position());
    // The step node opens its station just as the level node of the same tag does, and the flag
    // must remember it on the next visit.
    ASSERT_TRUE(game->tap("**/@MapView/root/step#5"));
    game->wait(2.7);
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    game->wait(2.7);
    EXPECT_EQ(game->find("**/@MapView/root/flag")->position(), game->find("**/@MapView/root/level#5")->position());
}

TEST_F(Map, AFingerThatSlidesOffTheStationChoosesNothing) {
    launchToHome();
    homeToMap();
    engine::Node* level = game->find("**/@MapView/root/level#2");
    ASSERT_NE(level, nullptr);
    game->down(automation::Harness::centreOf(*level));
    game->frames(1);
    game->up(engine::Vec2(5, 5));
    game->wait(1.5);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    // A normal tap on the same station still works, so the abandoned press neither chose it nor
    // left it disabled.
    ASSERT_TRUE(game->tap("**/@MapView/root/level#2"));
    game->wait(1.3);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_TRAINING);
}

TEST_F(Map, PressingStartTwiceStartsOneSwitch) {
    launchToHome();
    ASSERT_TRUE(game->tap("**/@HomeView/root/start"));
    game->wait(0.2);
    // The result is not asserted, because only the number of curtains counts here and the second
    // press may be refused.
    game->tap("**/@HomeView/root/start");
    game->wait(1.25);
    int curtains = 0;
    for (engine::Node* n : game->find("@EffectLayer")->children()) curtains += n->className() == "LoadingView";
    EXPECT_EQ(curtains, 1);
}

TEST_F(Map, TappingAStationSquashesItAndTheStepOfTheSameTagOnly) {
    launchToHome();
    homeToMap();
    ASSERT_TRUE(game->tap("**/@MapView/root/level#3"));
    // At 0.05 s the squash is under way, seen as x scaled more than y; 0.3 s later both must be
    // back at 1.
    game->wait(0.05);
    for (const char* path : {"**/@MapView/root/level#3", "**/@MapView/root/step#3"}) {
        engine::Node* n = game->find(path);
        EXPECT_GT(n->scaleX(), n->scaleY()) << path << " is squashed";
    }
    engine::Node* other = game->find("**/@MapView/root/step#2");
    EXPECT_FLOAT_EQ(other->scaleX(), other->scaleY());
    game->wait(0.3);
    EXPECT_FLOAT_EQ(game->find("**/@MapView/root/step#3")->scaleX(), 1);
    EXPECT_FLOAT_EQ(game->find("**/@MapView/root/step#3")->scaleY(), 1);
}

}  // namespace
