// Colours 3, 4 and 5 of every list open after a rewarded video, through the host's callbacks; the
// video's panel lets the child go on when the host never says the video closed.

#include "tests/game/steps/makeup/makeup_fixture.h"

#include "game/app/ui_layer.h"
#include "game/state/lock_manager.h"
#include "game/views/video_loading_view.h"

namespace {

using automation::NativeCallback;

bool badged(const ListIconView* icon) { return icon->childByName(LockManager::kLockViewName) != nullptr; }
engine::Node* loadingPanel() { return UiLayer::getInstance()->childByName(VideoLoadingView::kName); }

TEST_F(MakeupTest, ColoursThreeToFiveOfEveryListWearTheBadge) {
    enterMakeup();
    const struct {
        int page;
        const char* tool;
    } lists[] = {{1, "yanjing"}, {1, "meimao"}, {1, "yanxian"}, {2, "jiemao"}, {2, "yanying"}, {3, "kouhong"}, {3, "saihong"}};
    for (const auto& l : lists) {
        tapTool(l.page, l.tool);
        for (int n = 0; n <= 12; ++n)
            EXPECT_EQ(badged(icon(n)), n >= 3 && n <= 5) << l.tool << " item " << n;
    }
}

TEST_F(MakeupTest, ALockedColourOpensOnlyAfterTheVideoHasClosed) {
    enterMakeup();
    tapTool(1, "meimao");
    // No video ready: the fail panel, and the colour stays shut.
    pick(3);
    EXPECT_EQ(DataManager::getInstance()->getMeiMao(), 2);
    ASSERT_TRUE(game->tap("**/@VideoFailView/**/ok"));
    game->frames(2);
    EXPECT_TRUE(badged(icon(3)));

    game->callback(NativeCallback::VideoLoaded);
    pick(3);
    EXPECT_NE(loadingPanel(), nullptr);
    EXPECT_EQ(callCount("showRewardVideo"), 1);
    EXPECT_EQ(DataManager::getInstance()->getMeiMao(), 2);
    game->callback(NativeCallback::VideoClosed);
    game->wait(0.3);
    EXPECT_EQ(loadingPanel(), nullptr);
    EXPECT_FALSE(badged(icon(3)));
    EXPECT_EQ(played("lingling.mp3"), 1);
    pick(3);
    EXPECT_EQ(DataManager::getInstance()->getMeiMao(), 3);
}

TEST_F(MakeupTest, WithoutACloseTheVideoPanelGoesAndALateCloseStillOpensTheColour) {
    enterMakeup();
    tapTool(1, "meimao");
    game->callback(NativeCallback::VideoLoaded);
    pick(4);
    ASSERT_NE(loadingPanel(), nullptr);
    // While it is up, the panel takes every touch.
    game->wait(VideoLoadingView::kWayOutSeconds - 1);
    tapTool(1, "yanjing");
    EXPECT_EQ(list()->getKind(), MAKEUP_MEIMAO);
    game->wait(0.5);
    EXPECT_EQ(loadingPanel(), nullptr);
    EXPECT_TRUE(badged(icon(4)));
    tapTool(1, "yanjing");
    EXPECT_EQ(list()->getKind(), MAKEUP_YANJING) << "the screen still takes no touch";
    EXPECT_EQ(DataManager::getInstance()->getMeiMao(), 2);
    // The close comes after all: the brow colour opens for the rest of the run.
    game->callback(NativeCallback::VideoClosed);
    game->wait(0.3);
    tapTool(1, "meimao");
    EXPECT_FALSE(badged(icon(4)));
    pick(4);
    EXPECT_EQ(DataManager::getInstance()->getMeiMao(), 4);
}

TEST_F(MakeupTest, AColourOpenedStaysOpenWhenTheScreenIsEnteredAgain) {
    enterMakeup();
    tapTool(3, "kouhong");
    game->callback(NativeCallback::VideoLoaded);
    pick(5);
    game->callback(NativeCallback::VideoClosed);
    game->wait(0.3);
    leaveToMap();
    enterFromMap();
    tapTool(3, "kouhong");
    EXPECT_FALSE(badged(icon(5)));
    EXPECT_TRUE(badged(icon(4)));
    pick(5);
    EXPECT_EQ(DataManager::getInstance()->getKouHong(), 5);
}

}  // namespace
