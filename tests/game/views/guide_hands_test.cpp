/*
 * Checks when the guide hands show, where they point and how they move. HeadManager puts each hand
 * on the effect layer under its own name, so the tests find it there and step the clock around the
 * delays. The manager remembers the last non-empty hint: repeating it builds a hidden hand that
 * shows later, while an empty hint shows at once and leaves the memory alone.
 */
#include "tests/support/shell_fixture.h"

#include "engine/media/sprite.h"
#include "game/views/head_manager.h"

namespace {

using GuideHands = ShellTest;

// The node exists only on the home screen, so launchToHome has to come first.
engine::Node* target(automation::Harness& game) { return game.find("**/@HomeView/root/start"); }

TEST_F(GuideHands, ARepeatedHintIsHeldBackFiveSecondsThenShows) {
    launchToHome();
    HeadManager* hands = HeadManager::getInstance();
    hands->addClickHead(target(*game), HEAD_CENTER, "start");
    EXPECT_TRUE(visible("@EffectLayer/click_head")) << "a new hint shows at once";
    // The same text again replaces the visible hand with a hidden one. The checks close in on five
    // seconds from both sides: hidden at 4.9 s, shown at 5.1 s.
    hands->addClickHead(target(*game), HEAD_CENTER, "start");
    EXPECT_FALSE(visible("@EffectLayer/click_head"));
    game->wait(4.9);
    EXPECT_FALSE(visible("@EffectLayer/click_head"));
    game->wait(0.2);
    EXPECT_TRUE(visible("@EffectLayer/click_head"));
}

TEST_F(GuideHands, AnotherHandWithinTheFiveSecondsCancelsTheHeldBackHand) {
    launchToHome();
    HeadManager* hands = HeadManager::getInstance();
    hands->addClickHead(target(*game), HEAD_CENTER, "start");
    hands->addClickHead(target(*game), HEAD_CENTER, "start");
    game->wait(2);
    hands->addGuideHead(target(*game), HEAD_CENTER);
    EXPECT_EQ(game->find("@EffectLayer/click_head"), nullptr);
    EXPECT_TRUE(visible("@EffectLayer/guide_head"));
    hands->addClickHead(target(*game), HEAD_CENTER, "start");
    EXPECT_FALSE(visible("@EffectLayer/click_head")) << "the same advice is still held back";
    hands->addMoveHead(engine::Vec2(100, 100), engine::Vec2(300, 300), "");
    // Six seconds is longer than the delay, so a held-back hand that had only been hidden, not
    // cancelled, would have appeared by now.
    game->wait(6);
    EXPECT_EQ(game->find("@EffectLayer/click_head"), nullptr);
    EXPECT_TRUE(visible("@EffectLayer/move_head")) << "an empty hint is never held back";
    EXPECT_EQ(hands->lastHint(), "start");
}

TEST_F(GuideHands, AHeldBackMovingHandShowsAtTheStartOfItsNextSlide) {
    launchToHome();
    HeadManager* hands = HeadManager::getInstance();
    hands->addMoveHead(engine::Vec2(100, 100), engine::Vec2(300, 300), "drag");
    hands->addMoveHead(engine::Vec2(100, 100), engine::Vec2(300, 300), "drag");
    engine::Node* hand = game->find("@EffectLayer/move_head");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->visible());
    // The timer runs out at 5 s, in the middle of the second 3 s slide. It only sets the opacity
    // to 1 as a mark; the hand becomes visible when the next slide starts at 6 s, so it never
    // appears halfway along its path.
    game->wait(5.1);
    EXPECT_EQ(hand->opacity(), 1) << "marked by the idle timer";
    EXPECT_FALSE(hand->visible());
    game->wait(1.0);  // the second slide ends at 6 s
    EXPECT_TRUE(hand->visible());
    EXPECT_EQ(hand->opacity(), 255);
}

TEST_F(GuideHands, ATapHandPointsAtTheCentreOfItsNode) {
    launchToHome();
    engine::Node* node = target(*game);
    HeadManager::getInstance()->addClickHead(node, HEAD_CENTER, "");
    engine::Node* hand = game->find("@EffectLayer/click_head");
    ASSERT_NE(hand, nullptr);
    engine::Rect box = node->worldBox();
    EXPECT_NEAR(hand->x(), box.midX(), 0.5);
    EXPECT_NEAR(hand->y(), box.midY(), 0.5);
    EXPECT_EQ(hand->localZ(), 101);
}

TEST_F(GuideHands, AStoppedTapHandLiftsItsFinger) {
    launchToHome();
    HeadManager::getInstance()->addClickHead(target(*game), HEAD_CENTER, "");
    auto* hand = dynamic_cast<engine::Sprite*>(game->find("@EffectLayer/click_head"));
    ASSERT_NE(hand, nullptr);
    // Taken before the animation has run a frame, because this is the picture that stopping must
    // bring back.
    const engine::Texture* built = hand->texture();
    // The pictures change every 0.3 s, and the samples at 0.1, 0.4, 0.7 and 1.0 s fall between the
    // changes, clear of a frame's rounding.
    game->wait(0.1);
    const engine::Texture* up = hand->texture();
    game->wait(0.3);
    const engine::Texture* down = hand->texture();
    EXPECT_NE(down, up) << "the second picture shows after 0.3 s";
    game->wait(0.3);
    EXPECT_EQ(hand->texture(), up) << "and the first again after 0.6 s";
    game->wait(0.3);
    // The stop proves something only while the second picture is showing, so the test ends here if
    // it is not.
    ASSERT_EQ(hand->texture(), down);
    hand->stopAllActions();
    EXPECT_EQ(hand->texture(), built) << "stopped with the finger down, the first picture comes back";
}

TEST_F(GuideHands, TheJumpingHandReplacesTheOtherHandsAndHopsInPlace) {
    launchToHome();
    HeadManager* hands = HeadManager::getInstance();
    hands->addClickHead(target(*game), HEAD_CENTER, "");
    hands->addMoveHead(engine::Vec2(100, 100), engine::Vec2(300, 300), "");
    hands->addGuideHead(target(*game), HEAD_CENTER);
    EXPECT_EQ(game->find("@EffectLayer/click_head"), nullptr);
    EXPECT_EQ(game->find("@EffectLayer/move_head"), nullptr);
    engine::Node* hand = game->find("@EffectLayer/guide_head");
    ASSERT_NE(hand, nullptr);
    // The resting height is read before the clock moves. At 0.25 s the hand is halfway through a
    // hop of 0.5 s, and at 0.5 s it must be back at this height.
    float ground = hand->y();
    game->wait(0.25);
    EXPECT_GT(hand->y(), ground + 40) << "halfway up a jump of 50";
    game->wait(0.25);
    EXPECT_NEAR(hand->y(), ground, 0.5);
}

}  // namespace
