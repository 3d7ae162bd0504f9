/*
 * Checks how the stacked layers of the scene behave together: the exit panel opened by the back
 * key, the guard that holds touches off during a drag, the mini-game slot that hides the other
 * layers, and the pause while the app is in the background. The tests put plain nodes on
 * EffectLayer and MiniGameLayer in place of real content, then read visibility, recorded host
 * calls or the current scene. Where one test runs several cases, each begins with restart so that
 * nothing carries over.
 */
#include "tests/support/shell_fixture.h"

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "game/app/effect_layer.h"
#include "game/app/mini_game_layer.h"
#include "game/app/screen_manager.h"

namespace {

using Layers = ShellTest;

// Panels are counted among the scene's direct children, reached as the parent of BgLayer, because
// a lookup by path gives one node and would not reveal a second panel.
int exitPanels(automation::Harness& game) {
    int n = 0;
    for (engine::Node* child : game.find("@BgLayer")->parent()->children()) n += child->name() == "tuichu_view";
    return n;
}

TEST_F(Layers, BackOpensOneExitPanelAndBackWhileItIsOpenDoesNothing) {
    launchToHome();
    EXPECT_EQ(exitPanels(*game), 0);
    game->back();
    game->frames(1);
    ASSERT_EQ(exitPanels(*game), 1);
    engine::Node* panel = game->find("tuichu_view");
    // Back is pressed one frame after the panel opened and again a second later, so it is tried
    // both early and once the panel has had time to settle.
    game->back();
    game->wait(1);
    game->back();
    game->frames(1);
    EXPECT_EQ(exitPanels(*game), 1);
    EXPECT_EQ(game->find("tuichu_view"), panel) << "the panel open is the one that stays";
}

// Before the terms are accepted no app can ever be shown on the exit panel, so it says goodbye
// with her face instead of offering empty room; afterwards it offers apps as it always did.
TEST_F(Layers, TheExitPanelBeforeConsentSaysGoodbyeInsteadOfOfferingApps) {
    for (bool consent : {false, true}) {
        SCOPED_TRACE(consent ? "after consent" : "before consent");
        restart();
        if (consent) {
            launchToHome();
        } else {
            game->launch();
            game->wait(1);
        }
        game->back();
        game->wait(0.6);
        ASSERT_NE(game->find("tuichu_view"), nullptr);
        EXPECT_EQ(visible("tuichu_view/**/goodbye"), !consent);
        EXPECT_EQ(visible("tuichu_view/**/panel/title"), consent);
        // The app slots must be hidden in both cases; consent changes only whether the goodbye or
        // the panel's title is shown.
        for (engine::Node* slot : game->find("tuichu_view/**/gengduo")->children()) EXPECT_FALSE(slot->visible());
        ASSERT_TRUE(game->tap("tuichu_view/**/close"));
        game->wait(0.6);
        EXPECT_EQ(exitPanels(*game), 0) << "the player stays";
    }
}

TEST_F(Layers, ASecondFingerReachesNoScreenWhileADraggedCopyIsOnTheEffectLayer) {
    launchToHome();
    homeToMap();
    engine::Node* copy = engine::Node::create();
    copy->setName("drop_view");
    EffectLayer::getInstance()->addChild(copy);
    engine::Node* station = game->find("**/@MapView/root/level#4");
    ASSERT_NE(station, nullptr);
    engine::Rect box = station->worldBox();
    engine::Vec2 at(box.midX(), box.midY());
    // The second argument marks this as another finger than the one that would be dragging. The
    // same point and finger are used again below, so the copy on the effect layer is the only
    // difference between the two attempts.
    game->down(at, 1);
    game->frames(1);
    game->up(at, 1);
    game->wait(0.5);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP) << "the drag guard took the touch";

    // The pointer must not be used after this line, since leaving the layer may release the node.
    copy->removeFromParent();  // the drop ends
    game->down(at, 1);
    game->frames(1);
    game->up(at, 1);
    game->wait(0.5);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAKEUP);
}

TEST_F(Layers, TheMiniGameSlotHidesTheFiveLayersAndTheBannerAndRestoresThem) {
    const char* kLayers[] = {"@BgLayer", "@MainLayer", "@ButtonLayer", "@UiLayer", "@EffectLayer"};
    struct Case {
        const char* screen;
        bool bannerWanted;  // the map asks for the banner, home does not
    };
    for (const Case c : {Case{"home", false}, Case{"map", true}}) {
        restart();
        launchToHome();
        if (c.bannerWanted) homeToMap();
        // The launch and the visit to the map may already have made banner calls, so the checks
        // below compare differences from these counts.
        int hides = callCount("hideBanner"), shows = callCount("showBanner");

        engine::Node* miniGame = engine::Node::create();
        miniGame->setName("mini_game");
        MiniGameLayer::getInstance()->addMiniGame(miniGame);
        for (const char* layer : kLayers) EXPECT_FALSE(visible(layer)) << layer << " on " << c.screen;
        EXPECT_NE(game->find("@MiniGameLayer/mini_game"), nullptr);
        // On home the banner was not wanted, so hiding it would be a needless call; the matching
        // check after removal makes sure it is not shown there either.
        EXPECT_EQ(callCount("hideBanner") - hides, c.bannerWanted ? 1 : 0) << c.screen;

        MiniGameLayer::getInstance()->removeMiniGame(miniGame);
        for (const char* layer : kLayers) EXPECT_TRUE(visible(layer)) << layer << " on " << c.screen;
        EXPECT_EQ(game->find("@MiniGameLayer/mini_game"), nullptr);
        EXPECT_EQ(callCount("showBanner") - shows, c.bannerWanted ? 1 : 0) << c.screen;
    }
}

TEST_F(Layers, GoingToTheBackgroundAndBackResumesActionsAndTimersWhereTheyWere) {
    game->storeBool("yinsi_agree", true);
    game->launch();
    engine::Node* mover = engine::Node::create();
    EffectLayer::getInstance()->addChild(mover);
    // At 600 units a second the node is at 150 after 0.25 s. The time away must add nothing, so
    // 0.2 s more of play gives 0.45 * 600 = 270.
    mover->run(engine::act::moveTo(1.0f, engine::Vec2(600, 0)));
    game->wait(0.25);

    game->background();
    // A frame the platform still delivers while away moves nothing.
    engine::Director::instance().tick(engine::Director::kMaxFrame);
    game->wait(10);
    game->foreground();
    EXPECT_NEAR(mover->x(), 150, 1) << "a quarter of the way, as when the app left";
    EXPECT_NE(game->find("@MainLayer/@LogoView"), nullptr) << "the logo's half second is not over";

    // Play stands at 0.45 s here, just short of the logo's 0.5 s; the next 0.1 s takes it to 0.55
    // and past the handover.
    game->wait(0.2);
    EXPECT_EQ(game->find("**/@LoadingView"), nullptr);
    EXPECT_NEAR(mover->x(), 270, 1);
    game->wait(0.1);
    EXPECT_NE(game->find("**/@LoadingView"), nullptr) << "the logo hands over at 0.5 s of play";
}

}  // namespace
