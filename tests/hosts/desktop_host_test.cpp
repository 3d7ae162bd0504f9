/*
 * Drives the game on the desktop host and checks what the host's banner, cards and window state do
 * to it. Time is counted in frames of a sixtieth of a second, each a game tick followed by a host
 * tick, so the waits are sized to fall just before or just after a card's deadline. The tests act
 * through SDKManager or the window call, then read the overlay, the director's loop and the
 * recorded audio. The practice fixture keeps its own frame loop, because it also looks for misses
 * on screen.
 */
#include "tests/hosts/desktop_fixture.h"

#include "engine/core/director.h"
#include "engine/render/overlay.h"
#include "game/app/screen_manager.h"
#include "game/platform/host.h"
#include "game/platform/sdk_manager.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/overlay_card.h"
#include "tests/game/steps/practice/practice_fixture.h"

namespace {

TEST_F(DesktopHostTest, TheBannerShowsOverTheGameWithoutTakingItsTouches) {
    SDKManager::showBanner();
    frames(70);  // the banner has loaded a second after start
    ASSERT_TRUE(engine::Overlay::instance().showing()) << "the banner is drawn";
    ASSERT_TRUE(tapStation());
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAKEUP);
}

TEST_F(DesktopHostTest, AnInterstitialTakesEveryTouchUntilItIsClosed) {
    SDKManager::showInterstial();
    frames(1);
    ASSERT_TRUE(engine::Overlay::instance().blocking());
    // The tap reports true even though the overlay takes the touch, so the scene, still the map,
    // is what proves the game never got it.
    ASSERT_TRUE(tapStation());
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
}

TEST_F(DesktopHostTest, AClosedVideoReachesTheGameAsOnAPhoneAndTheNextOneIsReady) {
    frames(70);
    ASSERT_TRUE(SDKManager::isRewardVideoLoader()) << "the first video loads with the banner";
    SDKManager::showRewardVideo();
    EXPECT_FALSE(SDKManager::isRewardVideoLoader());
    EXPECT_FLOAT_EQ(engine::RecordingAudio::installed()->musicVolume(), 0);
    // The point is (360, 384). It is tapped twice: too early, when the video must stay, and again
    // after 300 more frames, when it must close.
    engine::Vec2 close(360, 1280 * 0.3f);
    game->tap(close);
    frames(2);
    EXPECT_TRUE(engine::Overlay::instance().blocking()) << "no close button in the first 5 s";
    frames(5 * 60);
    game->tap(close);
    frames(2);
    EXPECT_FALSE(engine::Overlay::instance().showing());
    EXPECT_FLOAT_EQ(engine::RecordingAudio::installed()->musicVolume(), 1);
    EXPECT_TRUE(SDKManager::isRewardVideoLoader());
}

// Each card of the host holds the game as a phone holds an app it covers: no frame of the game,
// no sound, no banner over it; the game goes on from where it was once the card is gone.
TEST_F(DesktopHostTest, ACardHoldsTheGameAndItsSoundUntilItCloses) {
    struct Case {
        const char* card;
        void (*show)();
        double closesAfter;  // seconds until it may be closed (or closes by itself)
        bool tapToClose;
    };
    const Case cases[] = {
        {"interstitial", SDKManager::showInterstial, 5, true},
        {"rewarded video", SDKManager::showRewardVideo, 5, true},
        {"splash", SDKManager::showSplash, 1.5, false},
    };
    auto& director = engine::Director::instance();
    auto* audio = engine::RecordingAudio::installed();
    // The banner goes up first, so that the later count of touch-passing nodes has something to
    // find if a card fails to hide it.
    SDKManager::showBanner();
    frames(70);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        ASSERT_TRUE(director.loopRunning());
        const double before = director.time();
        c.show();
        EXPECT_FALSE(director.loopRunning());
        EXPECT_TRUE(audio->paused());
        // Stops five frames short of the limit: 295 frames for the 5 s cards, 85 for the 1.5 s
        // splash. The ten frames that follow carry it past the limit.
        frames(int(c.closesAfter * 60) - 5);
        EXPECT_DOUBLE_EQ(director.time(), before) << "nothing of the game ran behind the card";
        frames(10);
        int passing = 0;
        for (engine::Node* n : engine::Overlay::instance().root()->children())
            passing += n->tag() == engine::Overlay::kPassesTouches;
        // The splash has already left by now and the banner may be back, so the count is checked
        // just for cards still waiting for a tap.
        if (c.tapToClose) {
            EXPECT_EQ(passing, 0) << "the banner is not drawn over the card";
            game->tap(engine::Vec2(360, 1280 * 0.3f));
        }
        // The game ticks before the host, so a card that goes in the host's half of the first
        // frame lets the game's clock move in the second.
        frames(2);
        EXPECT_TRUE(director.loopRunning());
        EXPECT_FALSE(audio->paused());
        EXPECT_GT(director.time(), before);
        // Asks for blocking, not showing, as the banner may rightly be on the overlay again.
        EXPECT_FALSE(engine::Overlay::instance().blocking());
    }
}

TEST_F(DesktopHostTest, AMinimisedWindowStaysHeldUntilItIsBackEvenWhenItsAdvertCloses) {
    auto& director = engine::Director::instance();
    desktopHostWindowVisible(false);
    EXPECT_FALSE(director.loopRunning());
    SDKManager::showSplash();
    // 120 frames outlast the splash's 1.5 s, which leaves the hidden window as the one reason to
    // hold the loop.
    frames(2 * 60);
    EXPECT_FALSE(engine::Overlay::instance().showing()) << "the splash has gone";
    EXPECT_FALSE(director.loopRunning()) << "the window is still minimised";
    desktopHostWindowVisible(true);
    EXPECT_TRUE(director.loopRunning());
    EXPECT_FALSE(engine::RecordingAudio::installed()->paused());
}

// The advert on entering the dance used to let its first wave run out unseen: the first thing on
// screen was a miss.
class DesktopPracticeTest : public PracticeTest {
protected:
    void TearDown() override {
        // previous_ is null until a test stores the current host, so each test here must do that
        // before it installs the desktop host.
        engine::Overlay::instance().reset();
        Host::install(previous_);
        PracticeTest::TearDown();
    }
    // Frames of the play window; counts the frames in which a miss is on screen.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->frames(1);
            desktopHostFrame(1.0f / 60);
            if (dance() && !words(dance(), kMiss).empty()) ++missFrames_;
        }
    }
    Host* previous_ = nullptr;
    int missFrames_ = 0;
};

TEST_F(DesktopPracticeTest, TheAdvertOnEnteringTheDanceCostsNoWave) {
    launchToHome();
    homeToMap();
    previous_ = Host::current();
    installDesktopHost();
    ASSERT_TRUE(game->tap("**/@MapView/root/level#3"));
    // Ends on the frame the advert stops the loop, or gives up after 180 frames.
    for (int i = 0; i < 3 * 60 && engine::Director::instance().loopRunning(); ++i) frames(1);
    ASSERT_TRUE(engine::Overlay::instance().blocking()) << "the advert is up";
    frames(int(OverlayCard::kCloseAfter * 60) + 5);
    game->tap(engine::Vec2(360, 1280 * 0.3f));
    ASSERT_NE(dance(), nullptr);
    for (int i = 0; i < 3 * 60 && dance()->getQuans().empty(); ++i) frames(1);
    EXPECT_FALSE(dance()->getQuans().empty()) << "the first wave comes after the advert";
    EXPECT_EQ(missFrames_, 0) << "no wave ran out behind the advert";
}

}  // namespace
