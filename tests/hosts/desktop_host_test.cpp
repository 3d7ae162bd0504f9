#include "tests/game/shell_fixture.h"

#include "engine/render/overlay.h"
#include "game/app/screen_manager.h"
#include "game/platform/host.h"
#include "game/platform/sdk_manager.h"
#include "hosts/desktop/desktop_host.h"

namespace {

// The game on the desktop host, as the play window runs it, from the map on.
class DesktopHostTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        launchToHome();
        homeToMap();
        previous_ = Host::current();
        installDesktopHost();
    }
    void TearDown() override {
        engine::Overlay::instance().reset();
        Host::install(previous_);
        ShellTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            game->frames(1);
            desktopHostFrame(1.0f / 60);
        }
    }
    bool tapStation() {
        bool tapped = game->tap("**/@MapView/root/level#4");
        frames(30);
        return tapped;
    }
    Host* previous_ = nullptr;
};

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
    ASSERT_TRUE(tapStation());
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
}

TEST_F(DesktopHostTest, AClosedVideoReachesTheGameAsOnAPhoneAndTheNextOneIsReady) {
    frames(70);
    ASSERT_TRUE(SDKManager::isRewardVideoLoader()) << "the first video loads with the banner";
    SDKManager::showRewardVideo();
    EXPECT_FALSE(SDKManager::isRewardVideoLoader());
    EXPECT_FLOAT_EQ(engine::RecordingAudio::installed()->musicVolume(), 0);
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

}  // namespace
