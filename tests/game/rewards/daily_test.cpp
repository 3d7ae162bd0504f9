// The seven-day reward: which day a check opens, the daily panel's flags and points, and the
// panel over the first home screen of each day.

#include "game/app/effect_layer.h"
#include "game/app/loading_view.h"
#include "game/app/screen_manager.h"
#include "game/rewards/achievement_open_view.h"
#include "game/rewards/daily_view.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace rewards_test {
namespace {

// Keeps the order of the manager's list, so the result can be compared directly with an ascending
// vector such as {1, 2, 3}.
std::vector<int> openedDays() {
    std::vector<int> days;
    for (const DAILY_TYPE& d : DailyManager::getInstance()->days())
        if (d.dayOpened) days.push_back(d.dayNum);
    return days;
}

TEST_F(RewardsTest, EachNewDayOfTheMonthOpensTheNextDayOfTheCycleAndTheEighthStartsAgain) {
    game->launch();
    struct Check {
        int dayOfMonth;
        bool due;
        std::vector<int> opened;
    };
    // The rows form one sequence on the same manager, each starting from what the row before left.
    // 0 and 32 are no days of a month and change nothing. Going from 11 to 13 skips a date but
    // still opens only day 3, so the cycle counts days played, not dates. After the seventh, 18
    // resets to {1}, and 10 is new because it differs from 18, although it is smaller.
    const Check checks[] = {
        {10, true, {1}},  {10, false, {1}},  {11, true, {1, 2}},   {0, false, {1, 2}},
        {32, false, {1, 2}}, {13, true, {1, 2, 3}}, {14, true, {1, 2, 3, 4}}, {15, true, {1, 2, 3, 4, 5}},
        {16, true, {1, 2, 3, 4, 5, 6}}, {17, true, {1, 2, 3, 4, 5, 6, 7}}, {17, false, {1, 2, 3, 4, 5, 6, 7}},
        {18, true, {1}}, {10, true, {1, 2}},  // the tenth of the next month is a new day
    };
    DailyManager* daily = DailyManager::getInstance();
    for (const Check& c : checks) {
        EXPECT_EQ(daily->onOpenDailyView(c.dayOfMonth), c.due) << "day " << c.dayOfMonth;
        EXPECT_EQ(openedDays(), c.opened) << "day " << c.dayOfMonth;
    }
    EXPECT_EQ(game->store().getInt("dailyTime"), 10);
    EXPECT_TRUE(game->store().getBool("daily2_open", false));
    // The default is true on purpose: a missing key would fail here, so the cleared flag must
    // really have been written as false.
    EXPECT_FALSE(game->store().getBool("daily3_open", true)) << "the earlier cycle's flags are cleared";
}

// Searches by type among the UI layer's direct children and returns null when no daily panel is
// open, which several tests expect.
DailyView* findDaily() {
    for (engine::Node* c : UiLayer::getInstance()->children())
        if (auto* d = dynamic_cast<DailyView*>(c)) return d;
    return nullptr;
}

// The seven days share one node name and differ only by tag, so the name alone would find just the
// first.
engine::Node* dayNode(DailyView* panel, const char* name, int tag) {
    return child(panel->getUINode()->childByName("daily"), name, tag);
}

TEST_F(RewardsTest, TheFourthDayIsLitItsFlagComesInAndItGivesFortyPoints) {
    launchToQuietHome();
    // Sets the flags in memory, with day d at index d - 1. The panel takes the last opened day as
    // today, here the fourth.
    for (int d = 1; d <= 4; ++d) DailyManager::getInstance()->days()[size_t(d - 1)].dayOpened = true;
    DailyView* panel = openPanel<DailyView>();
    for (int d = 1; d <= 7; ++d) {
        engine::Node* day = dayNode(panel, "daily", d);
        EXPECT_EQ(day->childByName("today")->visible(), d == 4) << d;
        EXPECT_EQ(day->childByName("day")->visible(), d != 4) << d;
        EXPECT_EQ(dayNode(panel, "flag", d)->visible(), d <= 4) << d;
    }
    // Opened 0.6 s ago: the flag is growing in (from 0.5 s to 0.8 s); the points come at 1.1 s.
    engine::Node* flag = dayNode(panel, "flag", 4);
    EXPECT_GT(flag->scaleX(), 0);
    EXPECT_LT(flag->scaleX(), 1);
    // Now 0.85 s after opening: past the end of the growth at 0.8 s, but before the points at 1.1
    // s. The next wait reaches 1.15 s.
    game->wait(0.25);
    EXPECT_FLOAT_EQ(flag->scaleX(), 1);
    EXPECT_EQ(flag->opacity(), 255);
    EXPECT_EQ(AchievementManager::getInstance()->getAchievementNum(), 0) << "points before the flag is in";
    game->wait(0.3);
    EXPECT_EQ(AchievementManager::getInstance()->getAchievementNum(), 40);
    EXPECT_EQ(game->store().getInt("achievementNum"), 40);
    // Forty points reach the first medal.
    ASSERT_NE(UiLayer::getInstance()->childByName(AchievementOpenView::kName), nullptr);
}

TEST_F(RewardsTest, ClosingBeforeTheFlagIsInStillGivesTheDaysPointsOnce) {
    launchToQuietHome();
    DailyManager::getInstance()->days()[0].dayOpened = true;
    DailyManager::getInstance()->days()[1].dayOpened = true;
    // Adds the panel by hand because openPanel waits 0.6 s, and here the close must come while the
    // flag is still missing.
    DailyView* panel = DailyView::create();
    UiLayer::getInstance()->addSUINode(panel, ADD_UI_SCALE);
    game->wait(0.55);  // open, the flag not yet in
    ASSERT_TRUE(game->tap("**/@DailyView/root/daily/close"));
    // Read straight after the tap, so the points have to come from the closing itself and not from
    // the timed step.
    EXPECT_EQ(AchievementManager::getInstance()->getAchievementNum(), 20);
    // Runs well past the 1.1 s at which an open panel pays. A timed step that outlived the close
    // would make the total 40.
    game->wait(2);
    EXPECT_EQ(findDaily(), nullptr);
    EXPECT_EQ(AchievementManager::getInstance()->getAchievementNum(), 20) << "granted twice";
}

TEST_F(RewardsTest, TheFirstHomeScreenOfADayShowsThePanelOnceItsCurtainHasOpened) {
    game->storeBool("yinsi_agree", true);
    game->setDay(10);
    game->launch();
    // Until the curtain over home has gone, no panel.
    bool curtainSeen = false;
    // The limit of 360 frames makes a curtain that never comes or never leaves fail the checks
    // below instead of looping forever.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game->frames(1);
        bool curtain = false;
        for (engine::Node* effect : EffectLayer::getInstance()->children())
            curtain = curtain || dynamic_cast<LoadingView*>(effect);
        curtainSeen = curtainSeen || curtain;
        if (curtain) {
            ASSERT_EQ(findDaily(), nullptr) << "frame " << frame;
        }
        // There is no curtain before it first appears either, so curtainSeen is needed to tell
        // "gone" from "not yet there".
        if (curtainSeen && !curtain && ScreenManager::getInstance()->getCurrentScene() == SCENE_HOME) break;
    }
    ASSERT_TRUE(curtainSeen);
    game->frames(1);
    ASSERT_NE(findDaily(), nullptr);
    EXPECT_TRUE(dayNode(findDaily(), "daily", 1)->childByName("today")->visible());

    // Closed, then home again the same day: not again, in this run or the next.
    game->wait(1);
    ASSERT_TRUE(game->tap("**/@DailyView/root/daily/close"));
    game->wait(0.6);
    ASSERT_EQ(findDaily(), nullptr);
    ASSERT_TRUE(game->tap("**/@HomeView/root/start"));
    game->wait(4.5);
    ScreenManager::getInstance()->changeScene(SCENE_HOME, true);
    game->wait(3);
    EXPECT_EQ(findDaily(), nullptr);
    restart();
    launchToHome(10);
    EXPECT_EQ(findDaily(), nullptr);

    // The next day, the second day of the cycle.
    restart();
    // Uses launchToHome, since launchToQuietHome would store day 10 as taken and launch on day 10
    // again.
    launchToHome(11);
    ASSERT_NE(findDaily(), nullptr);
    EXPECT_TRUE(dayNode(findDaily(), "daily", 2)->childByName("today")->visible());
    EXPECT_TRUE(dayNode(findDaily(), "flag", 1)->visible());
}

}  // namespace
}  // namespace rewards_test
