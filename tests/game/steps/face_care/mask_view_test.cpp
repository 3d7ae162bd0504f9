/*
 * Plays the opening of the face care screen through real swipes and frames, then reads the state
 * straight from the nodes. Opacity doubles as a flag here: 1 is an empty slot and 254 marks
 * glasses that have been swiped off. The swipe is what brings the tool panel, so the panel checks
 * come after it and after a wait for it to arrive.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/paint/draw_manager.h"
#include "game/views/head_manager.h"
#include "game/views/step_end_view.h"
#include "tests/game/steps/face_care/face_care_fixture.h"

namespace {

using FaceCare = FaceCareTest;
using engine::Node;
using engine::Vec2;

TEST_F(FaceCare, TheScreenOpensWithHerGlassesOnEmptySlotsAndNoNextButtonAndAHandShowsTheSwipe) {
    enterFaceCare();
    EXPECT_FALSE(nextButton()->visible());
    EXPECT_EQ(mask()->glasses()->opacity(), 255);
    // An empty slot keeps an opacity of 1, so a check for 0 would fail on a correct screen.
    for (const char* name : {"shuiguopian1", "shuiguopian2", "toufa", "fadai", "shifa", "yinxingyanjing"})
        EXPECT_EQ(part(name)->opacity(), 1) << name;
    for (const char* group : {"shui", "paopao"})
        for (Node* n : part(group)->children()) EXPECT_EQ(n->opacity(), 1) << group;
    for (Node* n : part("doudou")->children()) EXPECT_EQ(n->visible(), n->name() == "doudou") << n->name();
    EXPECT_TRUE(part("toufahou")->visible());
    EXPECT_TRUE(part("luanfa")->visible());
    EXPECT_NE(EffectLayer::getInstance()->childByName("move_head"), nullptr);
    EXPECT_EQ(tools(), nullptr);
}

TEST_F(FaceCare, ASwipeOfAHundredToTheRightTakesTheGlassesOffAndBringsTheToolsWhileShorterOrLeftwardOnesDoNot) {
    enterFaceCare();
    struct Case {
        float dx;
        bool off;
    };
    // All three swipes act on one screen, so the one that succeeds must come last. The limit is
    // inclusive: 99 leaves the glasses on and 100 takes them off.
    for (Case c : {Case{-150, false}, Case{99, false}, Case{100, true}}) {
        swipeGlasses(c.dx);
        EXPECT_EQ(mask()->glasses()->opacity() == 254, c.off) << c.dx;
    }
    EXPECT_EQ(EffectLayer::getInstance()->childByName("move_head"), nullptr);
    EXPECT_EQ(played("daojuchuxian.mp3"), 1);
    game->wait(0.6);
    ASSERT_NE(tools(), nullptr);
    EXPECT_GT(mask()->glasses()->worldBox().minX(), engine::Director::instance().windowSize().width)
        << "the glasses are off the screen";
    swipeGlasses(150);
    // As long as the first panel was given to arrive, so a second one would be there to count.
    game->wait(0.6);
    int panels = 0;
    for (Node* n : mask()->children()) panels += dynamic_cast<MaskToolView*>(n) != nullptr;
    EXPECT_EQ(panels, 1) << "glasses that are off cannot be swiped again";
}

TEST_F(FaceCare, HerEyesBlinkWithExactlyOneOfShutAndOpenShowing) {
    enterFaceCare();
    Node* shut = part("yanpi");
    Node* open = part("yanxian");
    bool sawShut = false;
    for (int i = 0; i < 150; ++i) {
        // Stepping a single frame at a time catches even one frame with both lids or neither
        // showing.
        game->frames(1);
        ASSERT_NE(shut->visible(), open->visible()) << "frame " << i;
        sawShut = sawShut || shut->visible();
    }
    EXPECT_TRUE(sawShut);
    mask()->onCloseEye(true);
    EXPECT_TRUE(shut->visible());
    EXPECT_FALSE(open->visible());
    game->wait(2.5);
    EXPECT_TRUE(shut->visible()) << "eyes held shut stay shut through the blink";
    mask()->onCloseEye(false);
    EXPECT_FALSE(shut->visible());
    EXPECT_TRUE(open->visible());
}

}  // namespace
