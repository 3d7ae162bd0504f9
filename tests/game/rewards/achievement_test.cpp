// The medal ladder, the announcement of a medal reached and the achievement panel's figures.

#include <limits>

#include "engine/media/sprite.h"
#include "engine/media/text.h"
#include "engine/ui/loading_bar.h"
#include "game/app/button_layer.h"
#include "game/app/screen_manager.h"
#include "game/rewards/achievement_open_view.h"
#include "game/rewards/achievement_view.h"
#include "game/rewards/reward_pictures.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace rewards_test {
namespace {

// A total that exactly meets a rung's end belongs to the next rung: 39 is still on level 1, 40
// starts level 2. Level 12 starts at 990 and needs 180, so 1169 is its last point and 1170 opens
// the closing rung, 13. The largest int32 lies beyond even that rung's end and must stay on 13.
TEST(AchievementLadder, TheRungBeingWorkedOnFollowsTheTotal) {
    struct Case {
        // The need is the length of the rung, not a total; started is the total at which the rung
        // begins.
        int32_t points, level, need, started;
    };
    const Case cases[] = {{0, 1, 40, 0},         {39, 1, 40, 0},         {40, 2, 50, 40},
                          {1169, 12, 180, 990},  {1170, 13, 1000000000, 1170},
                          {std::numeric_limits<int32_t>::max(), 13, 1000000000, 1170}};
    AchievementManager* achievements = AchievementManager::getInstance();
    for (const Case& c : cases) {
        achievements->setAchievementNum(c.points);
        EXPECT_EQ(achievements->getNextAchievementID(), c.level) << c.points;
        EXPECT_EQ(achievements->getNextAchievementNum(), c.need) << c.points;
        EXPECT_EQ(achievements->getAchievementMaxNum(), c.started) << c.points;
    }
    // The manager is one object for the whole process, so the points are put back for the tests
    // that follow.
    achievements->setAchievementNum(0);
}

// The pop-up holds its medals under one shared name, told apart by their tag, which is the level;
// the visible one is the medal announced.
std::vector<engine::Node*> shownMedals(AchievementOpenView* popUp) {
    std::vector<engine::Node*> shown;
    for (engine::Node* medal : popUp->getUINode()->children())
        if (medal->name() == "chengjiu" && medal->visible()) shown.push_back(medal);
    return shown;
}

// Null when no medal is waiting or on show, which the tests use to tell that the announcement is
// over.
AchievementOpenView* popUp() {
    return dynamic_cast<AchievementOpenView*>(UiLayer::getInstance()->childByName(AchievementOpenView::kName));
}

TEST_F(RewardsTest, PointsThatReachAMedalAnnounceItTwoSecondsLaterAndItFliesToTheBar) {
    launchToQuietHome();
    struct Case {
        int32_t before, added, announced;
    };
    // Medal 1 is due at 40 and medal 2 at 40 + 50 = 90. So 35 + 10 = 45 reaches the first, 45 + 10
    // = 55 reaches none, and 300 passes several at once, of which only medal 5 is announced.
    const Case cases[] = {{35, 10, 1}, {45, 10, 0}, {0, 300, 5}};
    for (const Case& c : cases) {
        AchievementManager::getInstance()->setAchievementNum(c.before);
        AchievementManager::getInstance()->addAchievementNum(c.added, 0, 0, 0, 0);
        // Read before any time passes, so the saving cannot depend on the pop-up.
        EXPECT_EQ(game->store().getInt("achievementNum"), c.before + c.added) << "saved at once";
        AchievementOpenView* shown = popUp();
        if (c.announced == 0) {
            EXPECT_EQ(shown, nullptr) << c.before << " + " << c.added;
            continue;
        }
        ASSERT_NE(shown, nullptr) << c.before << " + " << c.added;
        EXPECT_FALSE(shown->visible());
        // The two waits enclose the moment of showing: still hidden after 2.1 s, visible after 2.3
        // s.
        game->wait(2.1);
        EXPECT_FALSE(shown->visible()) << "shown before 2.2 s";
        game->wait(0.2);
        ASSERT_TRUE(shown->visible());
        const std::vector<engine::Node*> medals = shownMedals(shown);
        ASSERT_EQ(medals.size(), 1u);
        EXPECT_EQ(medals[0]->tag(), c.announced) << "only the highest level reached is announced";
        // Long enough for the whole show. The pop-up must be gone before the next case, which
        // would otherwise find this one and take it for its own.
        game->wait(5);
        EXPECT_EQ(popUp(), nullptr) << "the pop-up closes itself";
    }
}

// The same tap is made twice, once while the pop-up is hidden and once while it shows. The calls
// that reach the host tell who took it, and they are cleared before each tap so that older ones do
// not count.
TEST_F(RewardsTest, WhileTheMedalPopUpWaitsHiddenTheScreenBelowTakesTouches) {
    launchToQuietHome();
    AchievementManager::getInstance()->setAchievementNum(35);
    AchievementManager::getInstance()->addAchievementNum(10, 0, 0, 0, 0);
    ASSERT_NE(popUp(), nullptr);
    // The home screen's rate button asks the host for its rating page.
    game->host().clearCalls();
    ASSERT_TRUE(game->tap("**/@HomeView/root/common"));
    EXPECT_FALSE(game->host().calls().empty()) << "the hidden pop-up took the tap";

    game->wait(2.3);
    ASSERT_TRUE(popUp()->visible());
    game->host().clearCalls();
    ASSERT_TRUE(game->tap("**/@HomeView/root/common"));
    EXPECT_TRUE(game->host().calls().empty()) << "the pop-up on show let a tap through";
}

TEST_F(RewardsTest, AMedalWaitingWhenTheScreenChangesIsAnnouncedOnTheNextScreen) {
    launchToQuietHome();
    AchievementManager::getInstance()->setAchievementNum(35);
    AchievementManager::getInstance()->addAchievementNum(10, 0, 0, 0, 0);
    ASSERT_TRUE(game->tap("**/@HomeView/root/start"));
    game->wait(1.25 + 1.0);  // the start button's wait, the curtain empties the layers and builds the map
    ASSERT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    AchievementOpenView* again = popUp();
    ASSERT_NE(again, nullptr) << "the switch swept the announcement away";
    // About 2.25 s have passed since the points were added, more than the delay needs. That the
    // pop-up is still hidden shows that the delay began again on the new screen.
    EXPECT_FALSE(again->visible());
    game->wait(AchievementManager::kAnnounceDelay + 0.05);
    ASSERT_EQ(popUp(), again);
    ASSERT_TRUE(again->visible());
    EXPECT_EQ(shownMedals(again).at(0)->tag(), 1);
    game->wait(AchievementOpenView::kShowSeconds);
    EXPECT_EQ(popUp(), nullptr);
    // Another change of screen after the show must not bring the medal back.
    ScreenManager::getInstance()->changeScene(SCENE_TRAINING, true);
    game->wait(1.5);
    EXPECT_EQ(popUp(), nullptr) << "announced once";
}

TEST_F(RewardsTest, TheAnnouncedMedalFliesFromItsStartToTheAchievementButton) {
    launchToQuietHome();
    AchievementManager::getInstance()->setAchievementNum(35);
    // The last two arguments are the point where the flight starts, checked below against the
    // medal's centre.
    AchievementManager::getInstance()->addAchievementNum(10, 0, 0, 200, 300);
    game->wait(AchievementManager::kAnnounceDelay);
    ASSERT_NE(popUp(), nullptr);
    ASSERT_TRUE(popUp()->visible());
    engine::Node* medal = shownMedals(popUp()).at(0);
    EXPECT_NEAR(automation::Harness::centreOf(*medal).x, 200, 1) << "the flight starts at the given point";
    EXPECT_NEAR(automation::Harness::centreOf(*medal).y, 300, 1);
    EXPECT_GE(effectCount("hecai.mp3"), 1);
    // A second to its place, three pulses, a second to the bar: the last frame before it goes.
    game->frames(int(AchievementOpenView::kShowSeconds * 60) - 1);
    // The medal belongs to the pop-up, so the pop-up must still be there for the pointer to be
    // used. After the two frames further down it no longer may be.
    ASSERT_NE(popUp(), nullptr);
    const engine::Vec2 button = rewards::achievementButtonPosition();
    // The medal's position is in its parent's units and is brought to world units to be compared
    // with the button's.
    const engine::Vec2 at = medal->parent()->toWorld(medal->position());
    EXPECT_NEAR(at.x, button.x, 12);
    EXPECT_NEAR(at.y, button.y, 12);
    EXPECT_LT(medal->scaleX(), 0.05f);
    game->frames(2);
    EXPECT_EQ(popUp(), nullptr);
}

// ---- the panel ----------------------------------------------------------------------------------
struct PanelLook {
    std::string num, start, end;
    float percent;
    bool startShown;
    int firstCovered;  // covers from this level on
};

// Gathers what the panel shows into plain values, so that the tests compare figures and not nodes.
// A node missing from the panel would crash here, as the lookups are not checked.
PanelLook lookOf(AchievementView* panel) {
    engine::Node* ui = panel->getUINode();
    PanelLook look;
    look.num = dynamic_cast<engine::Text*>(ui->childByName("num"))->text();
    look.percent = dynamic_cast<engine::LoadingBar*>(ui->childByName("progress"))->percent();
    look.startShown = ui->childByName("start")->visible();
    look.start = ui->childByName("start")->pictureName();
    look.end = ui->childByName("end")->pictureName();
    // One past the twelfth medal, and the result when no cover is visible.
    look.firstCovered = 13;
    // The covers must come in rising order of level for the check inside: once a visible one has
    // been met, a hidden one after it fails. With 55 points cover 1 is hidden and cover 2 is the
    // first visible, which gives 2.
    for (engine::Node* cover : ui->childByName("chengjiu_hui")->children()) {
        if (cover->visible() && cover->tag() < look.firstCovered) look.firstCovered = cover->tag();
        if (!cover->visible()) {
            EXPECT_LT(cover->tag(), look.firstCovered) << "a cover hidden above a covered one";
        }
    }
    return look;
}

TEST_F(RewardsTest, ThePanelShowsTheProgressTheLastAndNextMedalAndCoversTheMedalsAhead) {
    launchToQuietHome();
    // Medal 1 was reached at 40, so 55 - 40 = 15 of the 50 points for medal 2 are there, which is
    // 30 percent.
    AchievementManager::getInstance()->setAchievementNum(55);
    PanelLook look = lookOf(openPanel<AchievementView>());
    EXPECT_EQ(look.num, "15/50");
    EXPECT_NEAR(look.percent, 30, 0.01);
    EXPECT_TRUE(look.startShown);
    EXPECT_EQ(look.start, rewards::medalPicture(1));
    EXPECT_EQ(look.end, rewards::medalPicture(2));
    EXPECT_EQ(look.firstCovered, 2);
}

TEST_F(RewardsTest, WithNoPointsThePanelStartsAtTheFirstMedalAndCoversAll) {
    launchToQuietHome();
    PanelLook look = lookOf(openPanel<AchievementView>());
    EXPECT_EQ(look.num, "0/40");
    // No medal has been reached yet, so there is none to show at the bar's start.
    EXPECT_FALSE(look.startShown);
    EXPECT_EQ(look.end, rewards::medalPicture(1));
    EXPECT_EQ(look.firstCovered, 1);
}

TEST_F(RewardsTest, PastTheLastMedalTheNextPlaceStaysEmptyWithOneLogLine) {
    launchToQuietHome();
    AchievementManager::getInstance()->setAchievementNum(5000);
    // Cleared after the launch, so that the count below holds only what opening the panel logs.
    capture->lines().clear();
    PanelLook look = lookOf(openPanel<AchievementView>());
    EXPECT_EQ(look.firstCovered, 13) << "every medal is uncovered";
    EXPECT_EQ(look.start, rewards::medalPicture(12));
    EXPECT_EQ(look.end, "") << "the closing rung has no medal; the sprite is left empty";
    EXPECT_EQ(logCount(rewards::medalPicture(13)), 1);
    // The closing rung starts at 1170, and 5000 - 1170 = 3830.
    EXPECT_EQ(look.num, "3830/1000000000");
}

int glows(AchievementView* panel) {
    int n = 0;
    for (engine::Node* c : panel->getUINode()->children()) n += c->name() == "select_par";
    return n;
}

// The glow has to move to the chosen medal, not be added again with each tap; the count starts at
// one and must end at one.
TEST_F(RewardsTest, TappingAMedalTwiceLeavesOneGlowOnItAndShowsItsReward) {
    launchToQuietHome();
    AchievementView* panel = openPanel<AchievementView>();
    EXPECT_EQ(glows(panel), 1) << "the first medal is chosen when the panel opens";
    engine::Node* medal = child(panel->getUINode()->childByName("chengjiu"), "chengjiu", 6);
    ASSERT_NE(medal, nullptr);
    for (int i = 0; i < 2; ++i) {
        game->tap(automation::Harness::centreOf(*medal));
        game->wait(0.3);
    }
    EXPECT_EQ(glows(panel), 1);
    engine::Node* glow = panel->getUINode()->childByName("select_par");
    // The glow hangs on the panel and the medal on its own group, so comparing their raw positions
    // counts on both having the same origin.
    EXPECT_NEAR(glow->x(), medal->x(), 0.5f);
    EXPECT_NEAR(glow->y(), medal->y(), 0.5f);
    // Rewards carry the tag of their medal, so only the one tagged 6 may be visible.
    for (engine::Node* reward : panel->getUINode()->childByName("reward")->children())
        EXPECT_EQ(reward->visible(), reward->tag() == 6) << "reward " << reward->tag();
    // One sound for each tap, also for the second on a medal already chosen.
    EXPECT_EQ(effectCount("doudou.mp3"), 2);

    // Close: the panel shrinks away through the UI layer's pop-up stack.
    ASSERT_TRUE(game->tap("**/@AchievementView/root/close"));
    game->wait(0.6);
    EXPECT_EQ(game->find("**/@AchievementView"), nullptr);
}

}  // namespace
}  // namespace rewards_test
