/*
 * Switches through the screens one after another and checks that each starts with the right
 * buttons on the bar and the right view in MainLayer. A scene number that has no row must still
 * pass through the curtain, but leave no view, make no banner or interstitial request and keep the
 * music as it was.
 */
#include "tests/support/shell_fixture.h"

#include "game/app/button_layer.h"
#include "game/app/main_layer.h"
#include "game/app/screen_manager.h"

namespace {

using SceneRows = ShellTest;

// What each screen shows of the bar at its start, and which view it builds ("" for none).
struct Arrival {
    int scene;
    // Each flag is the node's own visibility, not whether the player can see it. Home therefore
    // expects its map button to be on although the whole bar is hidden.
    bool bar, next, map;
    const char* view;
};

TEST_F(SceneRows, EachScreenStartsWithTheBarItsRowGives) {
    const Arrival arrivals[] = {
        {SCENE_HOME, false, false, true, "HomeView"},   {SCENE_MAP, true, false, false, "MapView"},
        {SCENE_FACE_CARE, true, false, true, "MaskView"}, {SCENE_TRAINING, true, false, true, "TrainView"},
        {SCENE_PRACTICE, true, false, true, "PracticeView"}, {SCENE_MAKEUP, true, true, true, "MakeUpView"},
        {SCENE_DRESSUP, true, true, true, "DressUpView"}, {SCENE_SHOW, true, false, true, "ShowView"},
        {SCENE_TROPHY, true, true, true, "TrophyView"}, {3, false, false, false, ""},
    };
    launchToHome();
    ButtonLayer* bar = ButtonLayer::getInstance();
    for (const Arrival& a : arrivals) {
        ScreenManager::getInstance()->changeScene(a.scene, true);
        // Longer than the curtain's 2.6 s, so the new screen is settled and the next switch does
        // not overlap this one.
        game->wait(2.7);
        EXPECT_EQ(bar->visible(), a.bar) << a.scene;
        EXPECT_EQ(bar->nextButton()->visible(), a.next) << a.scene;
        EXPECT_EQ(bar->mapButton()->visible(), a.map) << a.scene;
        BaseView* screen = MainLayer::getInstance()->getUINode();
        // With no view the pointer is null and the name becomes empty, which matches the row for
        // scene 3.
        EXPECT_EQ(screen ? screen->className() : "", a.view) << a.scene;
    }
}

TEST_F(SceneRows, AScreenNumberWithoutARowBuildsNothingAndAsksNothingOfTheHost) {
    launchToHome();
    // Drops the calls made during the launch, so that the zeros below speak only of this switch.
    game->host().clearCalls();
    ScreenManager::getInstance()->changeScene(3, true);
    game->wait(2.7);
    EXPECT_EQ(callCount("showBanner"), 0);
    EXPECT_EQ(callCount("showInterstitial"), 0);
    EXPECT_EQ(engine::RecordingAudio::installed()->musicPath(), "sound/bg.mp3");
    EXPECT_EQ(MainLayer::getInstance()->getUINode(), nullptr);
}

}  // namespace
