// The bar's two reward buttons: in the unfolded row right of home, folded away under settings
// like home, each opening its panel.

#include "game/app/button_layer.h"
#include "game/app/screen_manager.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace rewards_test {
namespace {

// Follows three buttons through folded, unfolded and folded again, then opens a panel from each of
// the two reward buttons.
TEST_F(RewardsTest, TheRewardButtonsUnfoldRightOfHomeAndFoldAwayWithIt) {
    launchToQuietHome();
    ScreenManager::getInstance()->changeScene(SCENE_MAP, false);
    game->wait(0.5);
    ButtonLayer* bar = ButtonLayer::getInstance();
    engine::Node* home = game->find("**/@ButtonLayer/**/home");
    ASSERT_NE(home, nullptr);
    struct Place {
        engine::Node* button;
        float steps;  // of dx along the row
    };
    // A button's place is its step count times the bar's stepX, so the collection button stands at
    // three steps, on the row's own line and with no turn left over.
    const Place row[] = {{home, 1}, {bar->achievementButton(), 2}, {bar->collectionButton(), 3}};
    for (const Place& p : row) EXPECT_FALSE(p.button->visible()) << p.button->name() << " shows folded";

    bar->onSetOn(bar->setOnButton());
    // Long enough for the unfolding to end; the exact places below hold only once it has come to
    // rest.
    game->wait(0.45);
    for (const Place& p : row) {
        EXPECT_TRUE(p.button->visible()) << p.button->name();
        EXPECT_NEAR(p.button->x(), p.steps * bar->stepX(), 0.01) << p.button->name();
        EXPECT_NEAR(p.button->y(), 0, 0.01) << p.button->name();
        EXPECT_NEAR(p.button->rotation(), 0, 0.01) << p.button->name();
    }
    bar->onSetOff(nullptr);
    game->wait(0.45);
    for (const Place& p : row) {
        EXPECT_FALSE(p.button->visible()) << p.button->name();
        // Folded buttons go back to the origin as well as out of sight, so the next unfolding
        // starts from the same point.
        EXPECT_EQ(p.button->position(), engine::Vec2(0, 0)) << p.button->name();
    }

    // Each opens its panel over the screen, folding the bar behind it.
    struct Opens {
        const char* button;
        const char* panel;
    };
    for (const Opens& o : {Opens{"achievement", "AchievementView"}, Opens{"collection", "CollectionView"}}) {
        // Unfolded anew in each round, because opening a panel folds the bar and a folded button
        // cannot be tapped.
        bar->onSetOn(bar->setOnButton());
        game->wait(0.45);
        ASSERT_TRUE(game->tap(std::string("**/@ButtonLayer/**/") + o.button));
        game->wait(0.6);
        engine::Node* panel = game->find(std::string("**/@") + o.panel);
        ASSERT_NE(panel, nullptr) << o.button;
        EXPECT_EQ(panel->parent(), UiLayer::getInstance());
        // The button that folds the bar shows only while it is unfolded, so its absence stands for
        // a folded bar.
        EXPECT_FALSE(bar->setOffButton()->visible()) << "the bar stays unfolded behind the panel";
        for (const Place& p : row) {
            EXPECT_FALSE(p.button->visible()) << p.button->name() << " stays out of the folded bar";
            EXPECT_EQ(p.button->position(), engine::Vec2(0, 0)) << p.button->name();
        }
        // Taken away directly, without its closing movement, so that the next round finds the bar
        // uncovered.
        panel->removeFromParent();
    }
}

}  // namespace
}  // namespace rewards_test
