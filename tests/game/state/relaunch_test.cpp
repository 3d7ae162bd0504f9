/*
 * Alters something in one run, restarts within the process and launches again, then fetches the
 * managers anew to check that nothing of the first run came along.
 */
#include "tests/support/shell_fixture.h"

#include "engine/media/image.h"
#include "game/paint/draw_manager.h"
#include "game/platform/print_screen_manager.h"

namespace {

// A second launch in the same process starts from what a fresh process would have.
using Relaunch = ShellTest;

TEST_F(Relaunch, PaintingOfTheLastRunIsNotOnTheNextRunsPicture) {
    launchToHome();
    engine::Image* picture = DrawManager::getInstance()->getInitImageIcon("common/page_c.png");
    ASSERT_NE(picture, nullptr);
    const uint8_t original = picture->data()[0];
    // One more than the old byte differs from it whatever it was, as 255 wraps to 0 in the cast.
    picture->data()[0] = uint8_t(original + 1);

    restart();
    launchToHome();
    engine::Image* fresh = DrawManager::getInstance()->getInitImageIcon("common/page_c.png");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->data()[0], original);
}

TEST_F(Relaunch, ThePhotoOfTheLastRunIsNeverHandedOver) {
    launchToHome();
    ASSERT_NE(PrintScreenManager::getInstance()->printScreen(), nullptr);

    restart();
    launchToHome();
    // Calls made during the launch are dropped, so the count below covers just the save and the
    // half second after it.
    game->host().clearCalls();
    PrintScreenManager::getInstance()->savePrintScreen();
    game->wait(0.5);
    EXPECT_EQ(callCount("getSDPictures"), 0);
    EXPECT_FALSE(PrintScreenManager::getInstance()->getIsWritten());
}

}  // namespace
