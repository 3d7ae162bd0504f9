/*
 * Drives tool panels by touch and checks how they tell a tap, a page swipe and a pulled-out tool
 * apart. Pages is a two-page panel with tools, shadows, a locked item and a box; Strip is a plain
 * panel that starts a drag at touch down. Their hooks count what the base class asks for and pass
 * drags on to the shared drop handling, which shows a copy in the hand. Pages slide by moving the
 * tool node in steps of 680, so page 1 is at 0 and page 2 at -680.
 */
#include "tests/game/views/views_fixture.h"

#include <string>
#include <vector>

#include "game/app/screen_manager.h"
#include "game/app/ui_layer.h"
#include "game/state/lock_manager.h"
#include "game/views/move_tool_view.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Touch;
using engine::Vec2;

// A UI node holding an empty "tool" container, as a panel's layout starts; returns the container.
Node* addToolLayout(BaseView* view) {
    Node* ui = Node::create();
    view->setUINode(ui);
    view->addChild(ui);
    Node* tools = Node::create();
    tools->setName("tool");
    ui->addChild(tools);
    return tools;
}

// Two pages of tools over a background: page 1 holds "a" with its shadow, "b" under a decoration
// and a locked lipstick; page 2 holds a box, open and closed, with the closed box's shadow.
class Pages : public MoveToolView {
public:
    void onRun() override {
        Node* tools = addToolLayout(this);
        Node* bg = Node::create();
        bg->setName("bg");
        bg->setContentSize({680, 300});
        // Order -1 keeps the background behind the tools, so a touch on a tool is not covered by
        // it.
        getUINode()->addChild(bg, -1);
        Node* page1 = Node::create();
        page1->setName("tool1");
        tools->addChild(page1);
        Node* page2 = Node::create();
        page2->setName("tool2");
        page2->setX(680);
        tools->addChild(page2);
        // A shadow belongs to its tool by number: this one shares 1 with "a". It is added first so
        // that it is drawn beneath the tool.
        shadowA = addTool(page1, "yingzi", 1, {100, 150}, "common/page_n.png");
        a = addTool(page1, "a", 1, {100, 150});
        b = addTool(page1, "b", 2, {300, 150});
        // Lies exactly over "b" and is added after it, so a tap on "b" has to get past it.
        addTool(page1, "noclick", 0, {300, 150});
        locked = addTool(page1, "icon_makeup_kouhong", 3, {500, 150});
        open = addTool(page2, "hezikai", 5, {200, 150});
        closedShadow = addTool(page2, "yingzi", 6, {400, 150}, "common/page_n.png");
        closed = addTool(page2, "heziguan", 6, {400, 150});
        setMaxPage(2);
    }
    // The node to carry must be set before onDropBegin, which starts the drag with it. Returning
    // true accepts the drag, and the moves and the end then come to the two methods below.
    bool onToolDropBegan(const Touch& touch) override {
        ++dragsAsked;
        if (!acceptDrags) return false;
        setDropNode(getClickNode());
        onDropBegin(touch, "", false, 0, false);
        return true;
    }
    void onToolDropMoved(const Touch& touch) override { onDropMove(touch); }
    void onToolDropEnded(const Touch& touch) override {
        ++dragsEnded;
        onDropEnd(touch);
    }
    void onToolClick(const Touch&) override { clicked.push_back(getClickNode()->name()); }
    void onDecodePage() override { ++pagesDecoded; }

    Sprite *a = nullptr, *b = nullptr, *shadowA = nullptr, *locked = nullptr, *open = nullptr, *closed = nullptr,
           *closedShadow = nullptr;
    bool acceptDrags = true;
    int dragsAsked = 0, dragsEnded = 0, pagesDecoded = 0;
    std::vector<std::string> clicked;
};

// The same tools on one page with no background: a plain ToolView.
class Strip : public ToolView {
public:
    void onRun() override {
        Node* tools = addToolLayout(this);
        Node* group = Node::create();
        group->setName("g");
        tools->addChild(group);
        a = addTool(group, "a", 1, {100, 150});
    }
    // Accepts the drag but starts no drop, so the test sees just whether it was asked.
    bool onToolDropBegan(const Touch&) override {
        ++dragsAsked;
        return true;
    }
    Sprite* a = nullptr;
    int dragsAsked = 0;
};

class ToolPanels : public ViewsTest {
protected:
    // The frame after adding the panel comes before onInitPage, so that onRun has built the tools
    // and set the page count. The wait outlasts the page slide of 0.2 s, and the tests begin with
    // the panel at rest.
    void SetUp() override {
        ViewsTest::SetUp();
        panel = BaseView::make<Pages>();
        MainLayer::getInstance()->addChild(panel, 60);
        game->frames(1);
        panel->onInitPage(true);
        game->wait(0.25);
    }
    Vec2 at(Node* n) const { return automation::Harness::centreOf(*n); }
    // The pulling distance in screen points: 60 design units times the small screen scale.
    float pull() const { return 60 * ScreenManager::getScreenSmallScale680_1024(); }
    int clickSounds() const {
        int n = 0;
        for (const std::string& e : effects()) n += e == "click_btn.mp3";
        return n;
    }
    Pages* panel = nullptr;
};

// One finger goes through both gestures. One point short of the limit there is no copy, and 40
// points sideways drag the pages along; the last point upwards starts the drag, clears the clicked
// tool and sends the pages back. The release then ends the drag and must neither click nor turn
// the page.
TEST_F(ToolPanels, APullOfSixtyDesignUnitsStartsADragAndASidewaysMoveDragsThePages) {
    Vec2 from = at(panel->a);
    game->down(from);
    game->move({from.x, from.y + pull() - 1});
    EXPECT_EQ(handCopy(), nullptr) << "not yet pulled out";
    game->move({from.x - 40, from.y + pull() - 1});
    EXPECT_FLOAT_EQ(panel->getToolNode()->x(), -40) << "the pages follow the finger";
    game->move({from.x - 40, from.y + pull()});
    ASSERT_NE(handCopy(), nullptr);
    EXPECT_EQ(panel->getClickNode(), nullptr);
    game->wait(0.25);
    EXPECT_FLOAT_EQ(panel->getToolNode()->x(), 0) << "the pages snapped back";
    game->move({400, 700});
    // The copy lives in EffectLayer, so the finger's point is converted to that layer's space
    // before the comparison.
    EXPECT_EQ(handCopy()->position(), EffectLayer::getInstance()->toLocal({400, 700}));
    game->up({400, 700});
    EXPECT_EQ(panel->dragsEnded, 1);
    EXPECT_TRUE(panel->clicked.empty());
    EXPECT_EQ(panel->getCurrentPage(), 1);
    game->wait(0.35);
    EXPECT_EQ(handCopy(), nullptr);
    EXPECT_TRUE(panel->a->visible());
}

// The limit holds for each axis by itself and drops fractions: 50.9 still counts as 50 and is a
// tap, 51 is not. The click sound goes with the tap, so a move that is too long must stay silent.
TEST_F(ToolPanels, OnlyAReleaseWithinFiftyPointsOnEachAxisIsATap) {
    struct Case {
        Vec2 offset;
        bool tap;
    };
    const Case cases[] = {
        {{40, 0}, true}, {{-50.9f, 0}, true}, {{0, -50}, true}, {{51, 0}, false}, {{-51, 0}, false}, {{0, -51}, false},
    };
    int sounds = clickSounds();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
        panel->clicked.clear();
        Vec2 from = at(panel->b);
        game->down(from);
        game->move(from + c.offset);
        game->up(from + c.offset);
        ASSERT_EQ(panel->clicked.size(), c.tap ? 1u : 0u);
        if (c.tap) {
            EXPECT_EQ(panel->clicked[0], "b") << "the decoration over it is never a tool";
        }
        sounds += c.tap;
        EXPECT_EQ(clickSounds(), sounds);
        EXPECT_EQ(panel->getCurrentPage(), 1) << "a seventh of 720 points is more than 51";
        // Lets the pages slide back after the sideways cases, so that the next case finds "b" in
        // its place.
        game->wait(0.25);
    }
}

TEST_F(ToolPanels, ASwipeTurnsThePageOnlyWhereThereIsOneAndDecodesOnlyARealChange) {
    struct Case {
        int from;
        float swipe;
        int to;
    };
    // The cases form a chain, each starting on the page where the one before ended. Page 1 has
    // nothing to its left and page 2 nothing to its right, so those swipes spring back, and 90
    // points are too few to turn a page.
    const Case cases[] = {{1, 200, 1}, {1, -200, 2}, {2, -200, 2}, {2, 200, 1}, {1, -90, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.from << ", swipe " << c.swipe);
        ASSERT_EQ(panel->getCurrentPage(), c.from);
        int decoded = panel->pagesDecoded;
        Vec2 start{600, 40};  // on the background
        game->down(start);
        game->move({start.x + c.swipe / 2, start.y});
        game->move({start.x + c.swipe, start.y});
        game->up({start.x + c.swipe, start.y});
        EXPECT_EQ(panel->getCurrentPage(), c.to);
        EXPECT_EQ(panel->getLastPage(), c.to);
        // The comparison adds 1 if the page changed and 0 if not, so a swipe that springs back
        // must not decode again.
        EXPECT_EQ(panel->pagesDecoded, decoded + (c.to != c.from));
        game->wait(0.1);
        EXPECT_NE(panel->getToolNode()->x(), (1 - c.to) * 680.0f) << "it slides for 0.2 s";
        game->wait(0.15);
        EXPECT_FLOAT_EQ(panel->getToolNode()->x(), (1 - c.to) * 680.0f);
        EXPECT_TRUE(panel->clicked.empty());
    }
}

// The dots stand 1.5 widths apart and the row is centred in 680. With a dot 20 wide the row takes
// 60, so the dots are at 310 and 340. Initialising again for page 2 must still leave two dots, not
// four.
TEST_F(ToolPanels, TheDotsShowThePagesAndTheCurrentOne) {
    for (int page : {1, 2}) {
        panel->setCurrentPage(page);
        panel->onInitPage(true);
        Node* dots = panel->getPageDots();
        ASSERT_NE(dots, nullptr);
        ASSERT_EQ(dots->children().size(), 2u);
        for (int k = 1; k <= 2; ++k) {
            Node* dot = dots->children()[k - 1];
            EXPECT_EQ(dot->pictureName(), k == page ? "common/page_c.png" : "common/page_n.png");
            float w = dot->contentSize().width;
            EXPECT_FLOAT_EQ(dot->x(), 1.5f * w * (k - 1) + (680 - 1.5f * w * 2) / 2);
            EXPECT_FLOAT_EQ(dot->y(), 0.75f * dot->contentSize().height);
        }
    }
}

// With false, the panel jumps to the last page at -680 and scrolls back to the first. It is still
// moving at 0.7 s and at rest by 0.85 s.
TEST_F(ToolPanels, TheFirstShowingScrollsPastEveryPageOnce) {
    panel->setCurrentPage(1);
    panel->onInitPage(false);
    EXPECT_FLOAT_EQ(panel->getToolNode()->x(), -680) << "it starts on the last page";
    game->wait(0.7);
    EXPECT_LT(panel->getToolNode()->x(), 0);
    game->wait(0.15);
    EXPECT_FLOAT_EQ(panel->getToolNode()->x(), 0);
}

// The pull is twice the needed distance, so it is the lock that stops it, before onToolDropBegan
// is even asked. The tap does make the click sound, but it leads to the lock manager and not to
// onToolClick.
TEST_F(ToolPanels, ALockedToolWearsABadgeCannotBeDraggedAndATapOffersTheVideo) {
    EXPECT_NE(panel->locked->childByName(LockManager::kLockViewName), nullptr);
    EXPECT_EQ(panel->a->childByName(LockManager::kLockViewName), nullptr);
    Vec2 from = at(panel->locked);
    game->down(from);
    game->move({from.x, from.y + 2 * pull()});
    game->up({from.x, from.y + 2 * pull()});
    EXPECT_EQ(panel->dragsAsked, 0);
    EXPECT_EQ(handCopy(), nullptr);

    int sounds = clickSounds();
    game->tap(from);
    EXPECT_EQ(clickSounds(), sounds + 1);
    EXPECT_TRUE(panel->clicked.empty());
    EXPECT_EQ(LockManager::getInstance()->getOpenLock(), panel->locked);
    bool offered = false;
    for (Node* c : UiLayer::getInstance()->children()) offered |= c->className() == "VideoFailView";
    EXPECT_TRUE(offered) << "no video is ready, so the fail panel explains it";
}

// The tools are first put out of order in position, turn, colour, opacity and visibility, and a
// jump without end is left running on "a". The tool "b" has no shadow, so starting its jump also
// shows that a missing one is tolerated. onInitTool must stop the jump as well, or it would move
// the tool off its restored place.
TEST_F(ToolPanels, PuttingToolsBackRestoresThemExactlyAndClosesEveryBox) {
    panel->a->setRotation(33);
    panel->a->setPosition(5, 6);
    panel->a->setColor({10, 20, 30});
    panel->a->setOpacity(40);
    panel->b->setVisible(false);
    panel->open->setVisible(true);
    panel->closed->setVisible(false);
    panel->closedShadow->setVisible(false);
    panel->onForeverJumpTool("b", false);
    EXPECT_EQ(panel->getYingZi(panel->b), nullptr);
    panel->onForeverJumpTool("a", false);
    EXPECT_EQ(panel->shadowA->opacity(), 0);
    game->wait(0.2);

    panel->onInitTool();
    EXPECT_EQ(panel->a->runningActionCount(), 0);
    EXPECT_EQ(panel->a->position(), (Vec2{100, 150}));
    EXPECT_FLOAT_EQ(panel->a->rotation(), 0);
    EXPECT_EQ(panel->a->color(), (engine::Color3{255, 255, 255}));
    EXPECT_EQ(panel->a->opacity(), 255);
    EXPECT_EQ(panel->shadowA->opacity(), 255);
    EXPECT_TRUE(panel->b->visible());
    EXPECT_FALSE(panel->open->visible());
    EXPECT_TRUE(panel->closed->visible());
    EXPECT_TRUE(panel->closedShadow->visible());
}

// Each time is chosen to catch a known pose: the jump has landed and its shadow is back, the shake
// is at a turn of about -15 degrees, and the move has lifted the tool by 30, from 150 to 180. The
// 2.5 degrees of tolerance are for the shake, which is read in mid-swing.
TEST_F(ToolPanels, TapFeedbackMovesTheToolAndHidesItsShadow) {
    struct Case {
        const char* what;
        void (ToolView::*feedback)();
        double after;
        float rotation, y;
        bool shadowBack;
    };
    const Case cases[] = {
        {"jump", &ToolView::onToolClickJump, 0.55, 0, 150, true},
        {"shake", &ToolView::onToolClickShake, 0.52, -15, 150, false},
        {"move", &ToolView::onToolClickMove, 0.25, 0, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the pose and the hidden shadow left by the case before. The feedback methods take
        // the clicked tool as their target, so it is set right after.
        panel->onInitTool();
        panel->setClickNode(panel->a);
        (panel->*c.feedback)();
        EXPECT_FALSE(panel->shadowA->visible());
        game->wait(c.after);
        EXPECT_NEAR(panel->a->rotation(), c.rotation, 2.5f);
        EXPECT_FLOAT_EQ(panel->a->y(), c.y);
        EXPECT_EQ(panel->shadowA->visible(), c.shadowBack);
    }
}

// The panel is put 400 scaled units below its place at once, before a frame runs, and has arrived
// by 0.55 s.
TEST_F(ToolPanels, ThePanelSlidesInFromBelow) {
    panel->addComeAction(TOOL_COME_BOTTOM);
    EXPECT_FLOAT_EQ(panel->y(), -400 * ScreenManager::getScreenFullScaleX680_1024());
    game->wait(0.55);
    EXPECT_EQ(panel->position(), (Vec2{0, 0}));
}

// Without pages the drop type is TOOL_DROP_TOUCH, so the drag is asked for with no movement at all
// and the clicked tool is cleared straight away. The stored name "ga" is the group's name followed
// by the tool's.
TEST_F(ToolPanels, APlainPanelStartsADragAtTouchDown) {
    Strip* strip = BaseView::make<Strip>();
    MainLayer::getInstance()->addChild(strip, 70);
    game->frames(1);
    EXPECT_EQ(strip->getDropType(), TOOL_DROP_TOUCH);
    EXPECT_EQ(panel->getDropType(), TOOL_DROP_PULL);
    ASSERT_EQ(strip->getToolPositions().size(), 1u);
    EXPECT_EQ(strip->getToolPositions()[0].name, "ga");
    game->down(at(strip->a));
    EXPECT_EQ(strip->dragsAsked, 1);
    EXPECT_EQ(strip->getClickNode(), nullptr);
    game->up(at(strip->a));
}

}  // namespace
