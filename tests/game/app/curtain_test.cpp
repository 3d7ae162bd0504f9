/*
 * Asks ScreenManager for scene switches and samples the node tree at chosen times, to check when
 * the old screen goes, when the new one arrives and how long LoadingView covers them. Each test
 * first brings the game to home, and times count from the changeScene call because the game clock
 * moves only through wait. The remaining tests check what the curtain does to touches and to a
 * pop-up on the UI layer.
 */
#include "tests/support/shell_fixture.h"

#include "engine/input/touch.h"
#include "engine/media/grid_node.h"
#include "game/app/screen_manager.h"

namespace {

using Curtain = ShellTest;

struct Moment {
    double at;                 // seconds after the switch was asked for
    bool homeShown, mapShown, curtainShown;
};

TEST_F(Curtain, SwitchRemovesTheOldScreenBuildsTheNewOneAndDissolvesOnTime) {
    launchToHome();
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    // The rows stand in pairs around a change: home goes between 0.28 and 0.32, the map appears
    // between 0.88 and 0.92, and the curtain leaves between 2.58 and 2.62.
    const Moment moments[] = {
        {0.28, true, false, true}, {0.32, false, false, true}, {0.88, false, false, true},
        {0.92, false, true, true}, {2.58, false, true, true},  {2.62, false, true, false},
    };
    double now = 0;
    for (const Moment& m : moments) {
        // Moments are absolute while wait takes a difference, so the rows must stay in rising
        // order. The second row waits 0.32 - 0.28 = 0.04 s.
        game->wait(m.at - now);
        now = m.at;
        EXPECT_EQ(game->find("@MainLayer/@HomeView") != nullptr, m.homeShown) << "at " << m.at;
        EXPECT_EQ(game->find("@MainLayer/@MapView") != nullptr, m.mapShown) << "at " << m.at;
        EXPECT_EQ(game->find("**/@LoadingView") != nullptr, m.curtainShown) << "at " << m.at;
    }
}

// The curtain stays whole until the new screen is built, then dissolves in tiles.
TEST_F(Curtain, CurtainDissolvesInTilesOnceTheNewScreenIsBuilt) {
    launchToHome();
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    game->wait(1.05);
    auto* grid = dynamic_cast<engine::GridNode*>(game->find("**/@LoadingView/grid"));
    ASSERT_NE(grid, nullptr) << "everything the curtain shows is on its grid node";
    EXPECT_FALSE(grid->hasEffect());
    EXPECT_NE(game->find("**/@LoadingView/grid/*"), nullptr);
    game->wait(0.1);
    EXPECT_TRUE(grid->hasEffect()) << "dissolving from 1.1 s";
}

TEST_F(Curtain, CurtainBlocksTouchesUntilItIsGone) {
    launchToHome();
    homeToMap();
    // Switching from the map to the map keeps getCurrentScene at SCENE_MAP, so only a change to
    // SCENE_MAKEUP can show that a tap reached the station.
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    game->wait(1.5);
    ASSERT_TRUE(game->tap("**/@MapView/root/level#4"));
    game->wait(0.5);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    game->wait(1);
    ASSERT_TRUE(game->tap("**/@MapView/root/level#4"));
    game->wait(0.5);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAKEUP);
}

// Panels (-4) and lists (-1) listen at fixed priorities that are served before any screen; the
// curtain must be served before them, and after the exit panel (-10).
TEST_F(Curtain, CurtainIsServedAfterTheExitPanelAndBeforePanelsAndLists) {
    launchToHome();
    std::vector<int> reached;
    std::vector<engine::Ref<engine::TouchListener>> listeners;
    for (int priority : {-10, -4, -1}) {
        auto* l = engine::TouchListener::create();
        l->onBegan = [&reached, priority](const engine::Touch&) {
            reached.push_back(priority);
            // Declining the touch lets the next listener be offered it. If -10 claimed it, the
            // list would hold only -10 even with no curtain in the way.
            return false;
        };
        engine::InputDispatcher::instance().add(l, priority);
        listeners.emplace_back(l);
    }
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    game->wait(0.1);
    game->tap(engine::Vec2(360, 640));
    EXPECT_EQ(reached, std::vector<int>{-10});
    // The callbacks hold a reference to the local vector, so they must leave the dispatcher before
    // the test returns.
    for (auto& l : listeners) engine::InputDispatcher::instance().remove(l.get());
}

TEST_F(Curtain, ASwitchWithoutCurtainLeavesPopUpsInPlace) {
    launchToHome();
    engine::Node* panel = engine::Node::create();
    panel->setName("panel");
    game->find("@UiLayer")->addChild(panel);
    ScreenManager::getInstance()->changeScene(SCENE_LOGO, false);
    EXPECT_NE(game->find("@UiLayer/panel"), nullptr);
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    // By 0.35 s the curtain has replaced the old screen, and the panel must have gone with it.
    game->wait(0.35);
    EXPECT_EQ(game->find("@UiLayer/panel"), nullptr);
}

}  // namespace
