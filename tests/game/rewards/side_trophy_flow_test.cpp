// A trophy won during a level, from the announcement at the next screen switch to the room where
// the child arranges the trophies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/spotlight/automation/harness.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/store/store.h"
#include "game/app/button_layer.h"
#include "game/app/effect_layer.h"
#include "game/app/main_layer.h"
#include "game/app/screen_manager.h"
#include "game/app/ui_layer.h"
#include "game/rewards/trophy_manager.h"
#include "game/rewards/trophy_open_view.h"
#include "game/state/local_manager.h"

namespace {

using automation::Harness;

constexpr double kHomeIsTouchable = 3.5;         // logo, then the curtain's switch and dissolve
constexpr double kMapIsTouchable = 1.25 + 3.0;   // the start button's wait, then the curtain

int countOf(const std::string& dump, const std::string& what) {
    int n = 0;
    for (size_t at = dump.find(what); at != std::string::npos; at = dump.find(what, at + 1)) ++n;
    return n;
}

engine::Node* roomTrophy(int id) {
    BaseView* room = dynamic_cast<BaseView*>(MainLayer::getInstance()->getUINode());
    if (!room || !room->getUINode()) return nullptr;
    for (engine::Node* child : room->getUINode()->children())
        if (child->name() == "jiangbei" && child->tag() == id) return child;
    return nullptr;
}

class TrophyFlowTest : public testing::Test {
protected:
    void SetUp() override {
        harness_.storeBool("yinsi_agree", true);
        harness_.launch();
        harness_.wait(kHomeIsTouchable);
        ASSERT_TRUE(harness_.tap("**/@HomeView/**/start"));
        harness_.wait(kMapIsTouchable);
        ASSERT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
        TrophyManager::getInstance()->onOpenTrophy(2);
        harness_.host().clearCalls();
    }
    void TearDown() override { LocalManager::setWriteObserver(nullptr); }

    // The child taps the first step on the map: the switch to it is what the trophy interrupts.
    void tapFirstStep() {
        ASSERT_TRUE(harness_.tap("**/@MapView/**/level"));
        harness_.wait(0.4);
    }
    Harness harness_;
};

TEST_F(TrophyFlowTest, TheNextSwitchShowsThePopUpInsteadAndTheRoomFollowsFourSecondsLater) {
    tapFirstStep();
    ASSERT_NE(UiLayer::getInstance()->childByName(TrophyOpenView::kName), nullptr);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP) << "the switch went ahead";
    EXPECT_EQ(MainLayer::getInstance()->getUINode()->className(), "MapView");
    engine::Node* banner = engine::Director::instance().runningScene()->childByName("banner_bg");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->visible());
    ASSERT_FALSE(harness_.host().calls().empty());
    EXPECT_EQ(harness_.host().calls().front().method, "hideBanner");

    // Only the won trophy shows on the pop-up.
    engine::Node* popUp = harness_.find("**/@TrophyOpenView/root");
    ASSERT_NE(popUp, nullptr);
    for (engine::Node* cup : popUp->children())
        if (cup->name() == "jiangbei") EXPECT_EQ(cup->visible(), cup->tag() == 2) << "trophy " << cup->tag();

    // The pop-up takes every touch: the bar beneath it does not unfold.
    ASSERT_TRUE(harness_.tap("**/@ButtonLayer/**/set_on"));
    harness_.wait(1);
    EXPECT_FALSE(ButtonLayer::getInstance()->setOffButton()->visible());

    const std::string soundsBefore = harness_.soundsDump();
    harness_.wait(2.75);  // the pop-up came 0.1 s into the first wait; it stays 4 s
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    ASSERT_NE(UiLayer::getInstance()->childByName(TrophyOpenView::kName), nullptr);
    harness_.wait(0.2);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_TROPHY);
    EXPECT_EQ(MainLayer::getInstance()->getUINode()->className(), "TrophyView");
    EXPECT_EQ(UiLayer::getInstance()->childByName(TrophyOpenView::kName), nullptr);

    // The room celebrates the new trophy, and only that one.
    engine::Node* cup = roomTrophy(2);
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(cup->visible());
    EXPECT_FALSE(roomTrophy(1)->visible());
    EXPECT_EQ(countOf(harness_.soundsDump(), "lingling.mp3"), countOf(soundsBefore, "lingling.mp3") + 1);
    int sparkles = 0;
    for (engine::Node* child : EffectLayer::getInstance()->children())
        if (child->className() == "ParticleSystem") {
            ++sparkles;
            EXPECT_NEAR(child->x(), Harness::centreOf(*cup).x, 1);
            EXPECT_NEAR(child->y(), Harness::centreOf(*cup).y, 1);
        }
    EXPECT_EQ(sparkles, 1);

    // The next switch is not held up again.
    EXPECT_FALSE(TrophyManager::getInstance()->getIsNewOpenTrophy());
}

TEST_F(TrophyFlowTest, ADraggedTrophyKeepsItsPlaceAndEveryTrophyIsSavedInKeyOrder) {
    tapFirstStep();
    harness_.wait(4);
    engine::Node* cup = roomTrophy(2);
    ASSERT_NE(cup, nullptr);
    const engine::Vec2 before = cup->position();
    EXPECT_EQ(harness_.store().getInt("trophy2_x"), int(before.x)) << "the first visit keeps the layout place";

    std::vector<std::string> written;
    LocalManager::setWriteObserver([&](std::string_view key) { written.emplace_back(key); });
    const engine::Vec2 from = Harness::centreOf(*cup);
    harness_.drag(from, from + engine::Vec2(-120, -90), 0.3);
    harness_.frames(1);
    ASSERT_NE(cup->position(), before) << "the trophy did not follow the finger";
    const int x = harness_.store().getInt("trophy2_x"), y = harness_.store().getInt("trophy2_y");
    EXPECT_EQ(x, int(cup->x()));
    EXPECT_EQ(y, int(cup->y()));
    EXPECT_NE(x, int(before.x));

    std::vector<std::string> order;
    for (int id = 1; id <= 5; ++id)
        for (const char* field : {"_x", "_y", "_open"}) order.push_back("trophy" + std::to_string(id) + field);
    EXPECT_EQ(written, order);

    // A trophy not won yet cannot be picked up.
    engine::Node* silhouette = roomTrophy(1);
    ASSERT_NE(silhouette, nullptr);
    written.clear();
    const engine::Vec2 place = silhouette->position();
    harness_.drag(Harness::centreOf(*silhouette), Harness::centreOf(*silhouette) + engine::Vec2(80, 80), 0.3);
    EXPECT_EQ(silhouette->position(), place);
    EXPECT_TRUE(written.empty());

    // Back in the room later, the trophy stands where the child left it.
    ScreenManager::getInstance()->changeScene(SCENE_MAP, false);
    harness_.frames(1);
    ScreenManager::getInstance()->changeScene(SCENE_TROPHY, false);
    harness_.frames(1);
    ASSERT_NE(roomTrophy(2), nullptr);
    EXPECT_EQ(roomTrophy(2)->position(), engine::Vec2(float(x), float(y)));
}

}  // namespace
