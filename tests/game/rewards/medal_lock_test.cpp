// A list whose items are the medals' rewards: the medal lock mark on the items still ahead, and a
// tap on one opening the achievement panel at the medal that frees it.

#include "game/rewards/achievement_lock_view.h"
#include "game/rewards/achievement_manager.h"
#include "game/rewards/achievement_view.h"
#include "tests/game/views/list_fixture.h"

namespace lists_test {
namespace {

TEST_F(ListTest, ItemsAheadOfTheMedalsWearTheMedalLockAtTheirCentre) {
    struct Case {
        int points;
        std::vector<int> marked;  // chairs 1 to 6: the ladder names 4 (level 7), 5 (8) and 6 (9)
    };
    const Case cases[] = {{0, {4, 5, 6}}, {490, {5, 6}}, {720, {}}};
    for (const Case& c : cases) {
        AchievementManager::getInstance()->setAchievementNum(c.points);
        showList("icon_dressup_yizi", 6);
        std::vector<int> marked;
        for (TestIcon* icon : icons) {
            engine::Node* mark = icon->childByName(AchievementLockView::kName);
            if (!mark) continue;
            marked.push_back(icon->getIconNum());
            EXPECT_FLOAT_EQ(mark->x(), icon->contentSize().width * 0.5f);
            EXPECT_FLOAT_EQ(mark->y(), icon->contentSize().height * 0.5f);
        }
        EXPECT_EQ(marked, c.marked) << c.points << " points";
    }
    AchievementManager::getInstance()->setAchievementNum(0);
}

TEST_F(ListTest, ATapOnAMedalLockedItemOpensThePanelAtItsMedal) {
    AchievementManager::getInstance()->setAchievementNum(0);
    showList("icon_dressup_yizi", 6);
    game.tap(game.centreOf(*icons[4]));  // chair 5: the reward of level 8
    game.wait(0.6);
    EXPECT_EQ(icons[4]->clicks, 0);
    auto* panel = dynamic_cast<AchievementView*>(game.find("**/@AchievementView"));
    ASSERT_NE(panel, nullptr);
    engine::Node* ui = panel->getUINode();
    int glows = 0;
    for (engine::Node* c : ui->children()) glows += c->name() == "select_par";
    EXPECT_EQ(glows, 1) << "the build's choice of the first medal gives way to the item's";
    engine::Node* medal = nullptr;
    for (engine::Node* m : ui->childByName("chengjiu")->children())
        if (m->tag() == 8) medal = m;
    ASSERT_NE(medal, nullptr);
    EXPECT_NEAR(ui->childByName("select_par")->x(), medal->x(), 0.5f);
    for (engine::Node* reward : ui->childByName("reward")->children())
        EXPECT_EQ(reward->visible(), reward->tag() == 8) << "reward " << reward->tag();

    // An item that no medal names opens nothing.
    panel->removeFromParent();
    showList("icon_dressup_girl_toufa", 2);
    game.tap(game.centreOf(*icons[0]));
    game.wait(0.6);
    EXPECT_EQ(game.find("**/@AchievementView"), nullptr);
    EXPECT_EQ(icons[0]->clicks, 1);
}

}  // namespace
}  // namespace lists_test
