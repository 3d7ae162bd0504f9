/*
 * Checks what a step screen gets from its base class: completing and restarting, delayed calls,
 * layout loading, the next button and the notice before leaving. The test step opens the protected
 * calls to the tests and counts the hooks called on it. Each test enters a fresh screen whose next
 * button starts hidden, then looks at the button, the hearts and the sounds.
 */
#include "tests/game/views/views_fixture.h"

#include "game/app/button_layer.h"
#include "game/app/screen_manager.h"
#include "game/views/step_end_view.h"
#include "game/views/step_view.h"

namespace {

// A step screen with nothing of its own: the contract, reachable from the test.
class TestStep : public StepView {
public:
    static TestStep* create() { return make<TestStep>(); }
    bool load(const StepLayouts& layouts) { return loadLayouts(layouts); }
    engine::Node* child(const char* name) const { return uiChild(name); }
    void later(float seconds, std::function<void()> fn) { after(seconds, std::move(fn)); }
    void complete(StepEnd end = StepEnd::kHearts, engine::Node* on = nullptr) { completeStep(end, on); }
    void begin() { beginStep(); }

    // The result decides what the bar does: true keeps the current screen, false sends the player
    // to the map.
    bool onNext() override {
        ++nexts;
        return takesNext;
    }
    void onLeaveScene() override { ++leaves; }

    bool takesNext = false;
    int nexts = 0;
    int leaves = 0;
};

class StepContract : public ViewsTest {
protected:
    // A screen whose row hides the next button at the start, with the test step as its view.
    TestStep* enterStep() {
        ScreenManager::getInstance()->changeScene(SCENE_SHOW, false);
        TestStep* step = TestStep::create();
        MainLayer::getInstance()->addUINode(step);
        return step;
    }
    static engine::Node* next() { return ButtonLayer::getInstance()->nextButton(); }
    int played(const std::string& name) const {
        int n = 0;
        for (const std::string& e : effects()) n += e == name;
        return n;
    }
    // Looks at direct children alone, so hearts shown on a panel inside the step are not counted
    // for the step.
    static int hearts(const engine::Node* on) {
        int n = 0;
        for (engine::Node* c : on->children()) n += dynamic_cast<StepEndView*>(c) != nullptr;
        return n;
    }
};

// The second call must add nothing: one set of hearts and one of each sound, although the step was
// completed twice.
TEST_F(StepContract, CompletingAStepCelebratesAndShowsNextOnlyTheFirstTime) {
    TestStep* step = enterStep();
    ASSERT_FALSE(next()->visible());
    step->complete();
    step->complete();
    EXPECT_TRUE(step->getIsStepComplete());
    EXPECT_TRUE(next()->visible());
    EXPECT_EQ(hearts(step), 1);
    EXPECT_EQ(played("stepend/aixinfeichu.mp3"), 1);
    EXPECT_EQ(played("lingling.mp3"), 1);
}

// Hearts go on the panel if one is given and on the step otherwise, while kNextOnly shows none.
// The next button appears in each case.
TEST_F(StepContract, TheEndOfAStepGoesWhereItIsAsked) {
    struct Case {
        StepEnd end;
        bool onPanel;
        int heartsOnStep, heartsOnPanel;
    };
    const Case cases[] = {
        {StepEnd::kHearts, false, 1, 0},
        {StepEnd::kHearts, true, 0, 1},
        {StepEnd::kNextOnly, false, 0, 0},
    };
    for (const Case& c : cases) {
        TestStep* step = enterStep();
        engine::Node* panel = engine::Node::create();
        step->addChild(panel);
        step->complete(c.end, c.onPanel ? panel : nullptr);
        EXPECT_TRUE(next()->visible());
        EXPECT_EQ(hearts(step), c.heartsOnStep);
        EXPECT_EQ(hearts(panel), c.heartsOnPanel);
    }
}

// beginStep clears the completed state, which lets the second ending through. The sound count of 2
// shows that kNextOnly plays lingling.mp3 as well.
TEST_F(StepContract, ASecondStepInTheSameScreenHidesNextAndCanEndAgain) {
    TestStep* step = enterStep();
    step->complete();
    step->begin();
    EXPECT_FALSE(next()->visible());
    EXPECT_FALSE(step->getIsStepComplete());
    step->complete(StepEnd::kNextOnly);
    EXPECT_TRUE(next()->visible());
    EXPECT_EQ(played("lingling.mp3"), 2);
}

// Both calls are due at 1 s, and one view is removed at 0.5 s. The checks at 0.9 s and 1.1 s
// bracket the due time; a call that outlived its view would raise goneCalls.
TEST_F(StepContract, AfterCallsOnTimeAndNeverOnceTheViewIsGone) {
    TestStep* kept = enterStep();
    TestStep* gone = TestStep::create();
    kept->addChild(gone);
    int keptCalls = 0, goneCalls = 0;
    kept->later(1.0f, [&] { ++keptCalls; });
    gone->later(1.0f, [&] { ++goneCalls; });
    game->wait(0.5);
    gone->removeFromParent();
    game->wait(0.4);
    EXPECT_EQ(keptCalls, 0);
    game->wait(0.2);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(goneCalls, 0);
}

// A missing UI layout makes the load return false but does not undo the background, so a caller
// that gets false may still have a background node.
TEST_F(StepContract, BothLayoutsLoadInOneCallAndAMissingUiIsSaid) {
    TestStep* step = enterStep();
    EXPECT_TRUE(step->load({"2_bj.csb", "2.csb", ALIGN_CENTER, SCALE_SMALL, StepTimeline::kLoop}));
    ASSERT_NE(step->getUIBgNode(), nullptr);
    ASSERT_NE(step->getUINode(), nullptr);
    EXPECT_EQ(step->getUIBgNode()->parent(), step);
    EXPECT_EQ(step->getUINode()->parent(), step);
    EXPECT_NE(step->child("jindu"), nullptr);
    EXPECT_EQ(step->child("no_such_child"), nullptr);

    TestStep* bare = TestStep::create();
    EXPECT_FALSE(bare->load({"2_bj.csb", "no_such_layout.csb"}));
    EXPECT_EQ(bare->getUINode(), nullptr);
    EXPECT_NE(bare->getUIBgNode(), nullptr) << "the background stands without the UI";
}

TEST_F(StepContract, TheBarAsksTheScreenAboutNextAndGoesToTheMapWhenItDeclines) {
    for (bool takes : {true, false}) {
        TestStep* step = enterStep();
        step->takesNext = takes;
        // The scene starts with the button hidden, so it is shown by hand to make it tappable
        // without completing the step.
        next()->setVisible(true);
        ASSERT_TRUE(game->tap("**/next"));
        EXPECT_EQ(step->nexts, 1);
        game->wait(1.0);
        EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), takes ? SCENE_SHOW : SCENE_MAP) << takes;
    }
}

// The weak reference is checked first because the step may be read only while it exists. It must
// outlive the call to changeScene, with its leaving hook already called once.
TEST_F(StepContract, TheSwitchTellsTheScreenItIsLeavingBeforeItGoes) {
    TestStep* step = enterStep();
    engine::WeakRef<TestStep> alive(step);
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    ASSERT_TRUE(alive.alive());
    EXPECT_EQ(step->leaves, 1);
}

}  // namespace
