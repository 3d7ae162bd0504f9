/*
 * Checks the behaviour that views and pop-ups share: opening and closing animations, hit tests,
 * sound throttling and the routing of touches. Small views built here stand in for real screens: a
 * modal panel opened through the pop-up layer, and a view that counts the touches offered to it.
 * Timed tests look just before and just after the expected moment, so their waits must change
 * together with the animation lengths.
 */
#include "tests/support/shell_fixture.h"

#include "engine/core/director.h"
#include "game/app/screen_manager.h"
#include "game/app/ui_layer.h"
#include "game/views/ui_view.h"

namespace {

using BaseViews = ShellTest;

engine::Node* box(engine::Node* parent, float x, float y) {
    engine::Node* n = engine::Node::create();
    n->setContentSize({100, 100});
    n->setPosition(x, y);
    parent->addChild(n);
    return n;
}

// A modal panel on a dimmed screen, with a row of buttons in its UI node.
class Panel : public UIView {
public:
    // Only stores the values; the buttons are built in onRun, which has already run when openPanel
    // returns, as the tests read the UI node straight away.
    Panel(int buttons, float scale) : buttons_(buttons), scale_(scale) {}
    void onRun() override {
        addGrayLayer();
        engine::Node* ui = engine::Node::create();
        ui->setScale(scale_);
        // A step of 120 leaves a gap of 20 between boxes 100 wide. The boxes are direct children
        // of the UI node because the staggered animation scales those one by one.
        for (int i = 0; i < buttons_; ++i) box(ui, 120.0f * i, 0);
        setUINode(ui);
        addChild(ui);
    }
    // Claiming each touch is what makes the panel modal: a tap beside its buttons stops here too.
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    int buttons_;
    float scale_;
};

// A screen-sized view that claims every touch it is asked about and counts them.
class Counter : public BaseView {
public:
    bool onTouchBegan(const engine::Touch&) override {
        ++asked;
        return true;
    }
    int asked = 0;
};

Panel* openPanel(int buttons, float scale, ADD_UI_TYPE type) {
    Panel* panel = BaseView::make<Panel>(buttons, scale);
    UiLayer::getInstance()->addSUINode(panel, type);
    return panel;
}

TEST_F(BaseViews, APopUpOpensToItsOwnScaleAndASecondCloseRequestIsIgnored) {
    launchToHome();
    Panel* panel = openPanel(1, 0.8f, ADD_UI_SCALE);
    // Reports whether the panel still exists without keeping it alive, so the panel pointer is not
    // needed once it may have been freed.
    engine::WeakRef<engine::Node> alive(panel);
    EXPECT_FLOAT_EQ(panel->getUINode()->scaleX(), 0);
    game->wait(0.55);
    EXPECT_FLOAT_EQ(panel->getUINode()->scaleX(), 0.8f);
    EXPECT_EQ(panel->childByName("grayLayer")->opacity(), 255);

    int closed = 0;
    UiLayer::getInstance()->removeSUINode(panel, ADD_UI_SCALE, [&closed] { ++closed; });
    game->wait(0.2);
    // Sent 0.2 s into the closing. Had it restarted the half-second animation, the panel would
    // last until 0.7 s; the checks at 0.55 s want it gone and just one callback run.
    UiLayer::getInstance()->removeSUINode(panel, ADD_UI_SCALE, [&closed] { ++closed; });
    game->wait(0.2);
    EXPECT_TRUE(alive.alive()) << "the closing animation takes half a second";
    EXPECT_EQ(closed, 0);
    game->wait(0.15);
    EXPECT_FALSE(alive.alive());
    EXPECT_EQ(closed, 1);
}

// Child k of a staggered panel opens after 0.5 + (k - 1) × 0.15 s (child 0 at once) and closes in
// reverse: the last at once, a middle one after (n - 1 - i) × 0.15 s, the first after 0.45 s.
TEST_F(BaseViews, AStaggeredPanelOpensChildByChildAndClosesInReverse) {
    struct Step {
        int child;
        double still, moving;  // seconds from the request: scale not yet changed, then changing
    };
    Panel* panel = nullptr;
    // Captures the panel variable by reference, so it follows each new panel opened after a
    // restart.
    auto scale = [&](int child) { return panel->getUINode()->children()[child]->scaleX(); };
    // Child 1 is due at 0.5 s and child 2 at 0.5 + 0.15 = 0.65 s; each pair of times lies 0.05 s
    // to either side.
    for (Step s : {Step{1, 0.45, 0.55}, Step{2, 0.6, 0.7}}) {
        SCOPED_TRACE(s.child);
        restart();
        launchToHome();
        panel = openPanel(3, 1, ADD_UI_STAGGER);
        game->wait(s.still);
        EXPECT_GT(scale(0), 0) << "child 0 does not wait";
        EXPECT_EQ(scale(s.child), 0);
        game->wait(s.moving - s.still);
        EXPECT_GT(scale(s.child), 0);
    }

    // With three children, child 2 closes at once, child 1 after (3 - 1 - 1) × 0.15 = 0.15 s and
    // child 0 after 0.45 s. A still time of -1 marks the child that has no resting phase to check.
    for (Step s : {Step{2, -1, 0.05}, Step{1, 0.1, 0.2}, Step{0, 0.4, 0.5}}) {
        SCOPED_TRACE(s.child);
        restart();
        launchToHome();
        panel = openPanel(3, 1, ADD_UI_STAGGER);
        game->wait(2);
        engine::WeakRef<engine::Node> alive(panel);
        UiLayer::getInstance()->removeSUINode(panel, ADD_UI_STAGGER, nullptr);
        if (s.still >= 0) {
            game->wait(s.still);
            EXPECT_FLOAT_EQ(scale(s.child), 1);
        }
        // The maximum turns -1 into 0, so child 2 waits 0.05 s in all and child 1 waits 0.2 - 0.1
        // = 0.1 s more. The clock then stands at the row's moving time, from which the next wait
        // runs up to 0.9 s.
        game->wait(s.moving - std::max(s.still, 0.0));
        EXPECT_NE(scale(s.child), 1);
        game->wait(0.9 - s.moving);
        EXPECT_TRUE(alive.alive());
        game->wait(0.1);
        EXPECT_FALSE(alive.alive()) << "removed at 0.95 s";
    }
}

TEST_F(BaseViews, HitTestsRefuseHiddenAndTransparentNodesButNotUnlitOnes) {
    struct Case {
        const char* what;
        bool visible;
        uint8_t opacity;
        bool parentVisible;
        bool hit;
    };
    const Case cases[] = {
        {"present", true, 255, true, true},       {"unlit slot", true, 1, true, true},
        {"gone", true, 0, true, false},           {"hidden", false, 255, true, false},
        {"inside a hidden parent", true, 255, false, false},
    };
    launchToHome();
    for (const Case& c : cases) {
        engine::Node* parent = box(game->find("@MainLayer"), 0, 0);
        engine::Node* button = box(parent, 200, 300);
        button->setVisible(c.visible);
        button->setOpacity(c.opacity);
        parent->setVisible(c.parentVisible);
        engine::Vec2 centre = automation::Harness::centreOf(*button);
        EXPECT_EQ(BaseView::getIsClickNode(button, centre), c.hit) << c.what;
        EXPECT_EQ(BaseView::getIsClickNodeRect(button, centre, 20), c.hit) << c.what;
    }
    engine::Node* button = box(box(game->find("@MainLayer"), 0, 0), 200, 300);
    // The box reaches 50 from its centre, so this point lies 10 outside it: the exact test misses,
    // while a square of 30 around the point still overlaps the edge.
    engine::Vec2 beside = automation::Harness::centreOf(*button) + engine::Vec2(60, 0);
    EXPECT_FALSE(BaseView::getIsClickNode(button, beside));
    EXPECT_TRUE(BaseView::getIsClickNodeRect(button, beside, 30)) << "the square reaches the button";
    EXPECT_FALSE(BaseView::getIsClickNode(nullptr, beside));
}

TEST_F(BaseViews, AThrottledEffectPlaysAtMostEveryHalfSecondAndNeverInTheFirstHalfSecond) {
    launchToHome();
    Counter* view = BaseView::make<Counter>();
    game->find("@MainLayer")->addChild(view);
    std::vector<int> playedAt;
    for (int frame = 1; frame <= 120; ++frame) {
        game->frames(1);
        size_t before = effects().size();
        view->onPlayEffect("brush.mp3");
        // A longer list of effects means this call was not throttled. With one call per frame,
        // plays at frames 30, 60 and 90 would pass; the minimum of three plays rules out a
        // throttle that swallows nearly everything.
        if (effects().size() > before) playedAt.push_back(frame);
    }
    ASSERT_FALSE(playedAt.empty());
    EXPECT_GE(playedAt.front(), 30);
    for (size_t i = 1; i < playedAt.size(); ++i) EXPECT_GE(playedAt[i] - playedAt[i - 1], 30);
    EXPECT_GE(playedAt.size(), 3u);
}

TEST_F(BaseViews, ATouchUnderAnOpenPanelNeverReachesTheScreen) {
    launchToHome();
    homeToMap();
    Panel* panel = openPanel(1, 1, ADD_UI_SCALE);
    game->wait(0.6);
    ASSERT_TRUE(game->tap("**/@MapView/root/level#4")) << "no button of the panel is there";
    game->wait(1.5);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    UiLayer::getInstance()->removeSUINode(panel, ADD_UI_SCALE, nullptr);
    game->wait(0.6);
    // The same tap with the panel gone does open the level, which proves that the panel was what
    // stopped the first one.
    ASSERT_TRUE(game->tap("**/@MapView/root/level#4"));
    game->wait(0.5);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAKEUP);
}

TEST_F(BaseViews, AClosingViewIsNotAskedForTouchesAndForgetsItsClickNode) {
    launchToHome();
    Counter* view = BaseView::make<Counter>();
    view->setContentSize(engine::Director::instance().windowSize());
    game->find("@MainLayer")->addChild(view);
    game->tap(engine::Vec2(360, 640));
    EXPECT_EQ(view->asked, 1);
    view->setClickNode(view);
    view->setIsClose(true);
    // The first tap showed that the view is asked at this point, so an unchanged count now comes
    // from the closing flag.
    game->tap(engine::Vec2(360, 640));
    EXPECT_EQ(view->asked, 1);
    EXPECT_EQ(view->getClickNode(), nullptr);
}

}  // namespace
