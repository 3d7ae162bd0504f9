/*
 * Covers two jobs of the face care tools: laying slices on her eyes, and pulling stickers off her
 * braces in a close-up of her teeth. Both are driven by touches on the tool panel, and the waits
 * between them decide which stage of an animation or clock is observed. For the slices, the first
 * pair laid starts a clock that must end before a tap removes them. For the teeth, the close-up
 * closes by itself only after both rows of stickers are gone.
 */
#include <string>
#include <vector>

#include "game/views/head_manager.h"
#include "tests/game/steps/face_care/face_care_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

class FaceCareSlices : public FaceCareTest {
protected:
    // Any number but 1 gives the second slot.
    Node* slot(int n) const { return part(n == 1 ? "shuiguopian1" : "shuiguopian2"); }
    // Both slices on her eyes: each slice tool carried to its own slot.
    void laySlices() {
        turnTo(6);
        use("tool6", "shuiguopian1", slot(1));
        // The second slot is found under the finger itself.
        pickUp("tool6", "shuiguopian2");
        finger_ = at(slot(2));
        game->move(finger_);
        game->frames(1);
        release();
        game->wait(0.4);
    }
    // The single frame lets the tap take effect but leaves the slice still fading, so callers can
    // look at it midway.
    void tapSlice(int n) {
        game->tap(at(slot(n)));
        game->frames(1);
    }
    Node* clickHand() const { return EffectLayer::getInstance()->childByName("click_head"); }
};

TEST_F(FaceCareSlices, BothSlicesShutHerEyesAndRunTheClockOnceAndAreRefusedUntilItEnds) {
    enterTools();
    laySlices();
    ASSERT_EQ(slot(1)->opacity(), 255);
    ASSERT_EQ(slot(2)->opacity(), 255);
    EXPECT_TRUE(mask()->getEyeClosed());
    EXPECT_TRUE(part("yanpi")->visible());
    EXPECT_FALSE(part("yanxian")->visible());
    EXPECT_TRUE(mask()->getTimerStarted());
    EXPECT_EQ(loops(), 1u) << "the clock ticks";
    // This tap lands while the clock is still running, so it must change nothing.
    tapSlice(1);
    EXPECT_EQ(slot(1)->opacity(), 255) << "slices stay on while the mask works";
    game->wait(1.8);
    EXPECT_TRUE(mask()->getCanRemoveSlices());
    EXPECT_EQ(loops(), 0u);
    EXPECT_NE(clickHand(), nullptr) << "a hand points at the left slice";

    tapSlice(1);
    // Only one frame has passed since the tap, so the fade has just begun; the final opacity of 1
    // is checked after the wait below.
    EXPECT_LT(slot(1)->opacity(), 255) << "tapped off";
    EXPECT_NE(clickHand(), nullptr) << "the hand moves on to the other slice";
    EXPECT_TRUE(mask()->getEyeClosed());
    tapSlice(2);
    EXPECT_FALSE(mask()->getEyeClosed()) << "both off: her eyes open";
    EXPECT_FALSE(mask()->getCanRemoveSlices());
    game->wait(0.7);
    EXPECT_EQ(slot(1)->opacity(), 1);
    EXPECT_EQ(slot(2)->opacity(), 1);
    EXPECT_EQ(slot(1)->y(), slot(2)->y()) << "both back in their places";

    // Counted before the second laying, so the check compares against whatever the first clock
    // played.
    int ticks = played("biao.mp3");
    laySlices();
    EXPECT_EQ(played("biao.mp3"), ticks) << "the clock runs once a screen";
    // laySlices waits only 0.4 after the second slice, far less than the 1.8 the first clock was
    // given, so a clock started again would still be refusing taps.
    EXPECT_TRUE(mask()->getCanRemoveSlices()) << "slices laid again can be tapped off at once";
    tapSlice(1);
    tapSlice(2);
    EXPECT_FALSE(mask()->getEyeClosed());
}

TEST_F(FaceCareSlices, ALaidSliceSquashesBackToItsSlotsOwnScaleAndShowsTheSliceItCameFrom) {
    enterTools();
    // Read before anything is laid, because laying a slice animates this same scale.
    float own = slot(2)->scaleX();
    ASSERT_NE(own, 1.0f) << "a slot laid out at a scale of its own shows the fault";
    laySlices();
    EXPECT_FLOAT_EQ(slot(2)->scaleX(), own);
    EXPECT_FLOAT_EQ(slot(2)->scaleY(), own);
    EXPECT_NE(slot(1)->pictureName(), slot(2)->pictureName()) << "a cucumber and a lemon";
}

class FaceCareTeeth : public FaceCareTest {
protected:
    // Used again to reopen the close-up after it was closed. The ASSERT here ends only this
    // helper, so a test carries on after it fails.
    void openTeeth() {
        turnTo(5);
        pickUp("tool5", "fangdajing");
        workOn(part("zui"));
        release();
        game->wait(0.6);
        ASSERT_NE(teeth(), nullptr);
    }
    Node* ui() const { return teeth()->getUINode(); }
    // Returns a copy of the row, so tapAll walks a fixed list even if a tap changes the children.
    std::vector<Node*> stickers(const char* row) const { return ui()->childByName(row)->children(); }
    void tapAll(const char* row) {
        for (Node* s : stickers(row)) game->tap(at(s));
    }
};

TEST_F(FaceCareTeeth, OneRowOfStickersDropsOnlyItsBraceAndTheCloseUpStaysOpen) {
    enterTools();
    openTeeth();
    EXPECT_TRUE(ui()->childByName("tishiquan")->visible());
    tapAll("tiepian1");
    EXPECT_FALSE(ui()->childByName("tishiquan")->visible());
    game->wait(0.6);
    // Only a change from 255 is required, as the brace may be anywhere in its fall or fade; the
    // other row's brace must be untouched.
    EXPECT_NE(ui()->childByName("yatao1")->opacity(), 255);
    EXPECT_EQ(ui()->childByName("yatao2")->opacity(), 255);
    game->wait(1);
    EXPECT_NE(teeth(), nullptr);
    EXPECT_TRUE(part("yatao")->visible());
}

TEST_F(FaceCareTeeth, ASecondTapOnAFallingStickerIsIgnored) {
    enterTools();
    openTeeth();
    Node* first = stickers("tiepian1").front();
    game->tap(at(first));
    // 254 marks a sticker as already falling. It still looks whole, so the second tap does land on
    // something visible.
    ASSERT_EQ(first->opacity(), 254);
    int pops = played("doudou.mp3");
    game->tap(at(first));
    EXPECT_EQ(played("doudou.mp3"), pops);
}

TEST_F(FaceCareTeeth, CloseKeepsTheBracesAndTheMagnifierOpensAFreshCloseUp) {
    enterTools();
    openTeeth();
    game->tap(at(stickers("tiepian1").front()));
    game->tap(at(ui()->childByName("close")));
    game->wait(0.6);
    EXPECT_EQ(teeth(), nullptr);
    EXPECT_TRUE(part("yatao")->visible());
    openTeeth();
    // The sticker tapped before closing is whole again too: progress inside a close-up is not
    // carried over to the next one.
    for (Node* s : stickers("tiepian1")) EXPECT_EQ(s->opacity(), 255);
}

TEST_F(FaceCareTeeth, WhileTheCloseUpClosesNoToolBelowItCanBePickedUpAndOnceItIsGoneOneCan) {
    enterTools();
    openTeeth();
    Node* close = ui()->childByName("close");
    game->tap(at(close));
    ASSERT_NE(teeth(), nullptr);
    // The node is still there to be tapped, since the close-up was just seen to exist while it
    // shrinks.
    game->tap(at(close));  // the child taps close twice
    pickUp("tool5", "fangdajing");
    EXPECT_EQ(copy(), nullptr) << "the tool under the shrinking close-up came up";
    release();
    game->wait(0.6);
    ASSERT_EQ(teeth(), nullptr);
    pickUp("tool5", "fangdajing");
    EXPECT_NE(copy(), nullptr);
    release();
}

TEST_F(FaceCareTeeth, BothBracesOffClosesTheCloseUpTakesTheBraceOffTicksThePageAndRetiresTheMagnifier) {
    enterTools();
    openTeeth();
    Node* tick = tool("tool5", "duigou");
    ASSERT_EQ(tick->scaleX(), 0);
    tapAll("tiepian1");
    tapAll("tiepian2");
    // The waits add up from the last tap: at 0.55 the close-up is still open, by 1.05 the brace is
    // gone from her face, and by 1.65 the close-up is gone and the tick is full size.
    game->wait(0.55);
    EXPECT_NE(teeth(), nullptr) << "the close-up waits a moment after the last brace";
    game->wait(0.5);
    EXPECT_FALSE(part("yatao")->visible());
    game->wait(0.6);
    EXPECT_EQ(teeth(), nullptr);
    EXPECT_FLOAT_EQ(tick->scaleX(), 1);
    pickUp("tool5", "fangdajing");
    EXPECT_EQ(copy(), nullptr) << "nothing left for the magnifier to do";
    release();
}

TEST_F(FaceCareTeeth, TheTickStaysWholeWhenATouchPutsTheToolsBackWhileItPops) {
    enterTools();
    openTeeth();
    tapAll("tiepian1");
    tapAll("tiepian2");
    // 1.1 falls inside the tick's pop, between the brace leaving and the tick reaching full size.
    // The two asserts below prove it, so a change of timing fails here instead of quietly testing
    // a finished tick.
    game->wait(1.1);
    Node* tick = tool("tool5", "duigou");
    ASSERT_GT(tick->scaleX(), 0);
    ASSERT_NE(tick->scaleX(), 1) << "still popping";
    // The touch puts the tools back; if that also stopped the tick's growth, it would stay at a
    // partial scale for good.
    game->tap(at(tool("tool5", "fangdajing")));
    game->wait(0.6);
    EXPECT_FLOAT_EQ(tick->scaleX(), 1);
}

}  // namespace
