/*
 * Plays the button bar through real taps: unfolding and folding, the sound switch across a
 * restart, and the next button. Positions and visibility are read from the node tree, and sounds
 * from the recording audio, after waits that let the bar's movement finish.
 */
#include "tests/support/shell_fixture.h"

#include "game/app/button_layer.h"
#include "game/app/screen_manager.h"

namespace {

using ButtonBar = ShellTest;

// A missing node gives (-1, -1), which fails the position checks instead of crashing: each
// expected place has a 0 in x or y.
engine::Vec2 at(engine::Node* n) { return n ? n->position() : engine::Vec2(-1, -1); }

TEST_F(ButtonBar, UnfoldsIntoARowAndAColumnAndFoldsBack) {
    launchToHome();
    homeToMap();
    ButtonLayer* bar = ButtonLayer::getInstance();
    float dx = bar->stepX(), dy = bar->stepY();
    ASSERT_TRUE(game->tap("**/set_on"));
    game->wait(0.45);
    struct Place {
        const char* button;
        engine::Vec2 unfolded;
    };
    // Home alone goes sideways; the others hang below the origin at one, two and three steps of
    // dy.
    const Place places[] = {{"home", {dx, 0}}, {"music_on", {0, -dy}}, {"save", {0, -2 * dy}},
                            {"common", {0, -3 * dy}}};
    for (const Place& p : places) {
        EXPECT_NEAR(at(game->find(std::string("**/") + p.button)).x, p.unfolded.x, 0.01) << p.button;
        EXPECT_NEAR(at(game->find(std::string("**/") + p.button)).y, p.unfolded.y, 0.01) << p.button;
        EXPECT_TRUE(visible(std::string("**/") + p.button)) << p.button;
    }
    EXPECT_FALSE(visible("**/map")) << "the map screen has no map button";
    EXPECT_TRUE(visible("**/set_off"));
    EXPECT_FALSE(visible("**/set_on"));

    // Counted before the tap, so that a click sound made by folding would show up as a difference.
    size_t clicks = effects().size();
    game->tap(engine::Vec2(400, 300));  // outside every button: folds silently
    game->wait(0.45);
    EXPECT_EQ(effects().size(), clicks);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP) << "the tap reached no screen";
    for (const char* b : {"home", "music_on", "music_off", "save", "common"}) EXPECT_FALSE(visible(std::string("**/") + b)) << b;
    EXPECT_TRUE(visible("**/set_on"));
    engine::Node* more = bar->moreGamesView();
    if (more) EXPECT_NEAR(more->y(), game->find("**/set_on")->parent()->y() - (2 * dy + 20), 0.01);
}

TEST_F(ButtonBar, SoundSwitchedOffStaysOffAfterARestart) {
    launchToHome();
    homeToMap();
    ASSERT_TRUE(game->tap("**/set_on"));
    game->wait(0.45);
    ASSERT_TRUE(game->tap("**/music_on"));
    // The fallback is true, so this passes only if false was really stored.
    EXPECT_FALSE(game->store().getBool("sound_flag", true));
    EXPECT_FLOAT_EQ(engine::RecordingAudio::installed()->musicVolume(), 0);

    restart();
    launchToHome();
    homeToMap();
    EXPECT_FLOAT_EQ(engine::RecordingAudio::installed()->musicVolume(), 0);
    // The music track is still set while sound is off; the silence comes from the volume of 0.
    EXPECT_EQ(engine::RecordingAudio::installed()->musicPath(), "sound/bg.mp3");
    ASSERT_TRUE(game->tap("**/set_on"));
    game->wait(0.45);
    EXPECT_TRUE(visible("**/music_off"));
    EXPECT_FALSE(visible("**/music_on"));
    EXPECT_TRUE(effects().empty()) << "no effect starts while sound is off";
}

TEST_F(ButtonBar, NextOnAPracticeSceneWithoutThePracticeScreenDoesNothing) {
    launchToHome();
    ScreenManager::getInstance()->changeScene(SCENE_PRACTICE, true);
    game->wait(2.7);
    ButtonLayer::getInstance()->setNextVisible(true);
    ASSERT_TRUE(game->tap("**/next"));
    game->wait(1);
    // With no practice screen to act on, the tap must leave the scene unchanged.
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_PRACTICE);
}

TEST_F(ButtonBar, ShowingTheNextButtonTwiceCelebratesOnce) {
    launchToHome();
    ScreenManager::getInstance()->changeScene(SCENE_TRAINING, true);
    game->wait(2.7);
    // Hidden first, so the next call is a real change from hidden to shown and the one after it is
    // a repeat that must not chime.
    ButtonLayer::getInstance()->setNextVisible(false);
    ButtonLayer::getInstance()->setNextVisible(true);
    ButtonLayer::getInstance()->setNextVisible(true);
    int chimes = 0;
    for (const std::string& e : effects()) chimes += e == "lingling.mp3";
    EXPECT_EQ(chimes, 1);
}

}  // namespace
