/*
 * Drives a touch list through simulated taps, drags and native callbacks, then reads back what the
 * player would see and hear. Most tests let the fixture's showList build a list and fill icons in
 * item order, so item n is icons[n - 1]; a few build their own list with addIconView. A touch ends
 * as a choice, a refused lock, a scroll or a pull that carries a copy into EffectLayer. Animations
 * are checked by waiting to a moment just short of their end and then just past it, so the order
 * and length of the waits matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/app/effect_layer.h"
#include "game/rewards/achievement_manager.h"
#include "game/views/video_loading_view.h"
#include "tests/game/views/list_fixture.h"

namespace lists_test {
namespace {

using automation::NativeCallback;
using engine::Node;
using engine::Size;
using engine::Vec2;

// Counts the recorded host calls whose name matches exactly; each comparison adds 1 or 0 to the
// total.
int hostCalls(automation::Harness& game, const std::string& method) {
    int n = 0;
    for (const auto& call : game.host().calls()) n += call.method == method;
    return n;
}

// The heights 60, 130 and 100 become 100, 130 and 100, which is where the table's inner height of
// 330 comes from. An index at or past the end, or below zero, gives an empty size.
TEST_F(ListTest, CellsAreAsWideAsTheAreaAndAtLeastAHundredTall) {
    TestList* list = TestList::create(1);
    MainLayer::getInstance()->addChild(list);
    std::vector<ListIconView*> given = {framedIcon(kHair, 1, {80, 60}), framedIcon(kHair, 2, {80, 130}),
                                        framedIcon(kHair, 6, {80, 100})};
    list->addIconView(given, LIST_VERTICAL);
    EXPECT_EQ(list->getIconSize(0), Size(TestList::kAreaWidth, 100));
    EXPECT_EQ(list->getIconSize(1), Size(TestList::kAreaWidth, 130));
    EXPECT_EQ(list->getIconSize(2), Size(TestList::kAreaWidth, 100));
    EXPECT_EQ(list->getIconSize(3), Size(0, 0));
    EXPECT_EQ(list->getIconSize(-1), Size(0, 0));
    ASSERT_NE(list->table(), nullptr);
    EXPECT_EQ(list->table()->cellCount(), 3);
    EXPECT_FLOAT_EQ(list->table()->innerSize().height, 330);
}

// The table hangs under the area node, so the layout's scale reaches it through its parents. The
// area sits at (10, 50) in the layout, which at scale 0.8 puts the table (8, 40) from home.
// Scaling the table once more on its own would fail the size checks.
TEST_F(ListTest, TheTableLooksTheSizeOfTheAreaWhateverTheLayoutScale) {
    TestList* list = showList(kHair, 3, 100, 0.8f);
    Node* area = list->getUINode()->childByName("quyu");
    // The area's box on the screen, as the layout draws it.
    const engine::Rect expected(TestList::kHome.x + 10 * 0.8f, TestList::kHome.y + 50 * 0.8f,
                                TestList::kAreaWidth * 0.8f, TestList::kAreaHeight * 0.8f);
    const engine::Rect box = list->table()->worldBox();
    EXPECT_NEAR(box.origin.x, expected.origin.x, 0.01);
    EXPECT_NEAR(box.origin.y, expected.origin.y, 0.01);
    EXPECT_NEAR(box.size.width, expected.size.width, 0.01);
    EXPECT_NEAR(box.size.height, expected.size.height, 0.01);
    EXPECT_EQ(list->table()->parent(), area);
}

// One tap must reach both click handlers once, with the touch point unchanged, and add a single
// pop sound. The sound is compared with a count taken beforehand, so sounds played earlier do not
// matter.
TEST_F(ListTest, TappingAFreeItemChoosesItAloneAndGreysItAlone) {
    showList(kHair, 3);
    const int pops = played("doudou.mp3");
    const Vec2 at = game.centreOf(*icons[1]);
    game.tap(at);
    EXPECT_EQ(icons[1]->clicks, 1);
    EXPECT_EQ(icons[1]->pointClicks, 1);
    EXPECT_EQ(icons[1]->lastPoint, at);
    EXPECT_EQ(icons[0]->clicks + icons[2]->clicks, 0);
    EXPECT_EQ(played("doudou.mp3"), pops + 1);
    EXPECT_EQ(icons[1]->childByName("icon_bg")->color(), ListIconView::kSelectedColor);
    EXPECT_EQ(icons[0]->childByName("icon_bg")->color(), engine::Color3{});

    // Then another: exactly one icon is grey.
    game.wait(0.5);
    game.tap(game.centreOf(*icons[0]));
    EXPECT_EQ(icons[0]->childByName("icon_bg")->color(), ListIconView::kSelectedColor);
    EXPECT_EQ(icons[1]->childByName("icon_bg")->color(), engine::Color3{});
}

// The squash is caught in flight at 0.1 s and must be over by 0.4 s. The final scale has to be 1
// again, or repeated taps would leave the icon distorted.
TEST_F(ListTest, ATappedItemSquashesAndComesBackToItsSize) {
    showList(kHair, 2);
    game.tap(game.centreOf(*icons[0]));
    game.wait(0.1);
    EXPECT_NE(icons[0]->scaleX(), 1.0f);
    game.wait(0.3);
    EXPECT_FLOAT_EQ(icons[0]->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(icons[0]->scaleY(), 1.0f);
}

// No video has been reported as loaded here, so the tap ends in the fail panel. The lock manager
// still remembers the tapped icon as the one to open, while the icon itself gets no click, pop or
// grey.
TEST_F(ListTest, TappingAVideoLockedItemOffersTheVideoInsteadOfChoosingIt) {
    showList(kHair, 4);
    const int pops = played("doudou.mp3");
    game.tap(game.centreOf(*icons[2]));  // item 3
    EXPECT_EQ(icons[2]->clicks, 0);
    EXPECT_EQ(played("doudou.mp3"), pops);
    EXPECT_TRUE(uiLayerHas("VideoFailView"));
    EXPECT_EQ(LockManager::getInstance()->getOpenLock(), icons[2]);
    EXPECT_EQ(icons[2]->childByName("icon_bg")->color(), engine::Color3{});
}

// VideoLoaded has to arrive before the tap, otherwise the fail panel would come up instead of the
// host being asked for the video. Closing the video opens the remembered item alone: item 4 keeps
// its lock, both here and in the list built afterwards.
TEST_F(ListTest, AWatchedVideoOpensTheItemHereAndInEveryLaterListOfTheRun) {
    TestList* first = showList(kHair, 5);
    game.callback(NativeCallback::VideoLoaded);
    game.frames(1);
    game.tap(game.centreOf(*icons[2]));
    EXPECT_EQ(hostCalls(game, "showRewardVideo"), 1);
    EXPECT_NE(UiLayer::getInstance()->childByName(VideoLoadingView::kName), nullptr);

    game.callback(NativeCallback::VideoClosed);
    // The two waits bracket the delay of 0.2 s: at 0.15 s the lock is still there, at 0.25 s it is
    // gone.
    game.wait(0.15);
    EXPECT_NE(icons[2]->childByName(LockManager::kLockViewName), nullptr) << "opens a fifth of a second later";
    game.wait(0.1);
    EXPECT_EQ(icons[2]->childByName(LockManager::kLockViewName), nullptr);
    EXPECT_NE(icons[3]->childByName(LockManager::kLockViewName), nullptr);
    EXPECT_EQ(played("lingling.mp3"), 1);

    game.tap(game.centreOf(*icons[2]));
    EXPECT_EQ(icons[2]->clicks, 1) << "the opened item is chosen like any other";

    // The second showList refills icons, so the checks below look at new icon objects. The opened
    // state must therefore live outside the icons.
    first->removeFromParent();
    showList(kHair, 5);
    EXPECT_EQ(icons[2]->childByName(LockManager::kLockViewName), nullptr);
    EXPECT_NE(icons[3]->childByName(LockManager::kLockViewName), nullptr);
}

// The medal count is set to zero so that item 4 is sure to be locked. Dragging is switched on for
// the list, so it is the lock that refuses the pull, and the 120 points sideways are well past the
// pulling distance.
TEST_F(ListTest, AMedalLockedItemCanBeNeitherChosenNorPulledOut) {
    AchievementManager::getInstance()->setAchievementNum(0);
    TestList* list = showList("icon_dressup_yizi", 4);
    list->setIsDroped(true);
    game.tap(game.centreOf(*icons[3]));
    EXPECT_EQ(icons[3]->clicks, 0);
    const Vec2 from = game.centreOf(*icons[3]);
    game.drag(from, from + Vec2(-120, 0), 0.2);
    EXPECT_EQ(icons[3]->clicks, 0);
    EXPECT_EQ(EffectLayer::getInstance()->childByName(DropView::kDropViewName), nullptr);
}

// One pull and whether it should lift the item out of the list. A number of -1 stands for the
// first icon, renumbered to -1 by the test.
struct PullCase {
    const char* name;
    bool droped;
    int number;        // of the item pulled, in a hair list
    float sideways;    // times the layout scale
    bool lifts;
};

class ListPullTest : public ListTest, public ::testing::WithParamInterface<PullCase> {};

// The limit lies between 59 and 61 layout units: at scale 0.8 a pull of 59 moves 47.2 points and
// stays in the list, one of 61 moves 48.8 and lifts. The lifted state is read while the finger is
// still down, because the release ends the pull.
TEST_P(ListPullTest, OnlyAFreeDraggableItemPulledFarEnoughSidewaysLeavesTheList) {
    const PullCase c = GetParam();
    const float scale = 0.8f;
    TestList* list = showList(kHair, 6, 100, scale);
    list->setIsDroped(c.droped);
    TestIcon* icon = icons[c.number == -1 ? 0 : c.number - 1];
    // Renumbered after the list is built, so the icon keeps its row and can still be touched
    // there.
    if (c.number == -1) icon->setIconNum(-1);
    const Vec2 from = game.centreOf(*icon);
    game.down(from);
    game.frames(1);
    game.move(from + Vec2(-c.sideways * scale, 0));
    game.frames(1);
    EXPECT_EQ(list->dragging(), c.lifts);
    EXPECT_EQ(EffectLayer::getInstance()->childByName(DropView::kDropViewName) != nullptr, c.lifts);
    // Letting go chooses the item if it was lifted. The shorter and refused pulls have moved too
    // far to count as taps, so they must not click either.
    game.up(from + Vec2(-c.sideways * scale, 0));
    EXPECT_EQ(icon->clicks, c.lifts ? 1 : 0);
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pulls, ListPullTest,
                         ::testing::Values(PullCase{"far", true, 1, 61, true},
                                           PullCase{"short", true, 1, 59, false},
                                           PullCase{"notDroppable", false, 1, 61, false},
                                           PullCase{"videoLocked", true, 3, 90, false},
                                           PullCase{"neverDraggable", true, -1, 90, false},
                                           PullCase{"item2", true, 2, 61, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The release chooses the item although the finger is far from it, and the handler gets the
// starting point, not the end of the drag. For a short while both the copy and the icon are
// hidden; within 0.35 s the copy is removed, the icon shows again and the list stops dragging.
TEST_F(ListTest, APulledOutItemIsChosenOnReleaseWithoutThePopAndFliesBack) {
    TestList* list = showList(kHair, 2);
    list->setIsDroped(true);
    const int pops = played("doudou.mp3");
    const Vec2 from = game.centreOf(*icons[0]);
    const Vec2 to = from + Vec2(-200, 40);
    game.drag(from, to, 0.3);
    EXPECT_EQ(icons[0]->clicks, 1);
    EXPECT_EQ(icons[0]->pointClicks, 1);
    EXPECT_EQ(icons[0]->lastPoint, from) << "handed the point where the touch began";
    EXPECT_EQ(played("doudou.mp3"), pops);
    EXPECT_EQ(icons[0]->childByName("icon_bg")->color(), ListIconView::kSelectedColor);
    Node* copy = EffectLayer::getInstance()->childByName(DropView::kDropViewName);
    // Stops the test here if there is no copy, because the next line reads through the pointer.
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->visible());
    EXPECT_FALSE(icons[0]->visible());
    game.wait(0.35);
    EXPECT_EQ(EffectLayer::getInstance()->childByName(DropView::kDropViewName), nullptr);
    EXPECT_TRUE(icons[0]->visible());
    EXPECT_FALSE(list->dragging());
}

// The copy is found by its name in EffectLayer while the finger is still down. Its picture name
// must be that of the item's picture, not of the frame around it.
TEST_F(ListTest, AFramedItemIsCarriedAsItsBarePicture) {
    TestList* list = showList(kHair, 2);
    list->setIsDroped(true);
    const Vec2 from = game.centreOf(*icons[1]);
    game.down(from);
    game.frames(1);
    game.move(from + Vec2(-100, 0));
    Node* copy = EffectLayer::getInstance()->childByName(DropView::kDropViewName);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->pictureName(), "lock_ad.png");
    game.up(from + Vec2(-100, 0));
}

TEST_F(ListTest, TheListSlidesInFromTheRightTheFirstTimeItShows) {
    TestList* list = showList(kHair, 2, 100, 0.5f);
    Node* ui = list->getUINode();
    list->onListVisible(true);
    EXPECT_EQ(ui->position(), TestList::kHome + Vec2(TestList::kBgWidth * 0.5f, 0));
    game.wait(0.25);
    EXPECT_GT(ui->x(), TestList::kHome.x);
    EXPECT_LT(ui->x(), TestList::kHome.x + 100);
    game.wait(0.3);
    EXPECT_EQ(ui->position(), TestList::kHome);
    EXPECT_TRUE(list->visible());
}

// The waits add up from the call: still at home at 0.1 s, under way but visible at 0.4 s, and one
// background width to the right and hidden at 0.65 s. The list must not vanish before the slide is
// over.
TEST_F(ListTest, AHiddenListWaitsATenthThenSlidesOutAndDisappears) {
    TestList* list = showList(kHair, 2);
    Node* ui = list->getUINode();
    list->onListVisible(false);
    game.wait(0.1);
    EXPECT_EQ(ui->position(), TestList::kHome);
    game.wait(0.3);
    EXPECT_GT(ui->x(), TestList::kHome.x);
    EXPECT_TRUE(list->visible());
    game.wait(0.25);
    EXPECT_EQ(ui->position(), TestList::kHome + Vec2(TestList::kBgWidth, 0));
    EXPECT_FALSE(list->visible());

    const int pops = played("doudou.mp3");
    game.tap(TestList::kHome + Vec2(100, 300));
    EXPECT_EQ(played("doudou.mp3"), pops) << "a hidden list takes no touch";
}

// The list is turned around 0.35 s after it was told to hide, when the slide is about half done.
// The waits that follow run well past the moment the old slide would have ended, which shows that
// its hiding step was cancelled too.
TEST_F(ListTest, ShowingAListThatIsSlidingOutTurnsItBackFromWhereItIs) {
    TestList* list = showList(kHair, 2);
    Node* ui = list->getUINode();
    list->onListVisible(true);
    game.wait(0.6);
    list->onListVisible(false);
    game.wait(0.35);
    const float there = ui->x();
    ASSERT_GT(there, TestList::kHome.x);
    list->onListVisible(true);
    // Exact equality is right here, since no frame has run between the two readings.
    EXPECT_EQ(ui->x(), there) << "no jump";
    game.frames(1);
    EXPECT_LT(ui->x(), there);
    game.wait(0.5);
    EXPECT_EQ(ui->position(), TestList::kHome);
    game.wait(0.5);
    EXPECT_TRUE(list->visible()) << "the slide-out's end no longer hides it";
}

// The table jumps to its far end at once and scrolls back within 0.55 s. A cell can be absent
// while its row is out of view, so each cell is asserted before its icon is compared; the frame
// after the jump lets the table fill the rows now showing.
TEST_F(ListTest, TheStartSlideShowsTheEndAndScrollsBackToTheFirstItem) {
    TestList* list = showList(kHair, 10);
    engine::TableView* table = list->table();
    list->onRunEndSlideStart();
    EXPECT_EQ(table->offset(), table->maxOffset());
    game.frames(1);
    ASSERT_NE(table->cellAtIndex(9), nullptr);
    EXPECT_EQ(icons[9]->parent(), table->cellAtIndex(9));
    game.wait(0.55);
    EXPECT_EQ(table->offset(), table->minOffset());
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_EQ(icons[0]->parent(), table->cellAtIndex(0)) << "the same icon, back in a recycled cell";
    // Half the area's width and half the cell's height of 100: the icon is centred again in its
    // new cell.
    EXPECT_EQ(icons[0]->position(), Vec2(TestList::kAreaWidth * 0.5f, 50));
}

// The drag starts on an item, so the list must tell a scroll from a tap by the movement alone and
// click no icon when the finger lifts.
TEST_F(ListTest, ScrollingTheColumnChoosesNothing) {
    showList(kHair, 10);
    const Vec2 from = game.centreOf(*icons[0]);
    game.drag(from, from + Vec2(0, 150), 0.3);
    for (TestIcon* icon : icons) EXPECT_EQ(icon->clicks, 0);
}

// The weak references do not keep their objects alive, so they show whether the old table and icon
// were really released. Two frames are given for that to happen.
TEST_F(ListTest, NewItemsReplaceTheTableAndTheOldIcons) {
    TestList* list = showList(kHair, 3);
    engine::WeakRef<engine::TableView> oldTable(list->table());
    engine::WeakRef<TestIcon> oldIcon(icons[0]);
    std::vector<ListIconView*> given = {framedIcon("icon_makeup_kouhong", 1, {80, 100})};
    list->addIconView(given, LIST_VERTICAL);
    game.frames(2);
    EXPECT_FALSE(oldTable.alive());
    EXPECT_FALSE(oldIcon.alive());
    EXPECT_EQ(list->icons().size(), 1u);
    EXPECT_EQ(list->table()->cellCount(), 1);
}

// The area is taken out before the list gets its items. From then on there is no table, so sizes,
// taps and the start slide must all cope with a null one.
TEST_F(ListTest, AListWithoutItsAreaBuildsNoTableAndIgnoresTouches) {
    TestList* list = TestList::create(1);
    list->getUINode()->removeChildByName("quyu");
    MainLayer::getInstance()->addChild(list);
    std::vector<ListIconView*> given = {framedIcon(kHair, 1, {80, 100})};
    list->addIconView(given, LIST_VERTICAL);
    EXPECT_EQ(list->table(), nullptr);
    EXPECT_EQ(list->getIconSize(0), Size(0, 0));
    game.tap(TestList::kHome + Vec2(100, 300));
    list->onRunEndSlideStart();
    EXPECT_EQ(list->table(), nullptr);
}

// A screen view drawn above the list that would take every touch it is offered.
class GreedyScreen : public BaseView {
public:
    static GreedyScreen* create() { return BaseView::make<GreedyScreen>(); }
    // Returning true claims the touch, so the counter tells how often this screen was reached.
    bool onTouchBegan(const engine::Touch&) override {
        ++offered;
        return true;
    }
    int offered = 0;

protected:
    friend class BaseView;
    GreedyScreen() = default;
};

// The screen lies at order 10, above the list, yet a tap on an item must never be offered to it. A
// tap beside the list shows that the screen does listen, which gives the zero before it a meaning.
TEST_F(ListTest, TheListIsAskedBeforeTheScreensAndKeepsWhatItTakes) {
    showList(kHair, 3);
    GreedyScreen* screen = GreedyScreen::create();
    MainLayer::getInstance()->addChild(screen, 10);
    game.frames(1);
    game.tap(game.centreOf(*icons[0]));
    EXPECT_EQ(icons[0]->clicks, 1);
    EXPECT_EQ(screen->offered, 0);
    game.tap(Vec2(50, 50));  // beside the list: the screen's
    EXPECT_EQ(screen->offered, 1);
}

// The list is taken off and put back while it stands one background width to the right. If it took
// that place as its home on returning, the next slide would end there.
TEST_F(ListTest, AListThatComesBackWhileSlidOutStillSlidesHomeToItsLayoutPlace) {
    TestList* list = showList(kHair, 2);
    list->onListVisible(true);
    game.wait(0.6);
    list->onListVisible(false);
    game.wait(0.7);
    // Holds the list alive between the two parents; without it, leaving the first could destroy
    // it.
    engine::Ref<TestList> keep(list);
    list->removeFromParent(false);
    MainLayer::getInstance()->addChild(list);
    list->onListVisible(true);
    game.wait(0.55);
    EXPECT_EQ(list->getUINode()->position(), TestList::kHome);
}

// An item whose choice moves the list on to another kind of items, as a step's kind buttons do.
class SwitchingIcon : public TestIcon {
public:
    static SwitchingIcon* create() { return BaseView::make<SwitchingIcon>(); }
    // Replaces the list's items, this icon among them, while the icon's own click is still
    // running. The base call comes first so that the click is counted before that.
    void onClick() override {
        TestIcon::onClick();
        std::vector<ListIconView*> next = {framedIcon("icon_makeup_kouhong", 1, {80, 100})};
        static_cast<ListView*>(getListView())->addIconView(next, LIST_VERTICAL);
    }

protected:
    friend class BaseView;
    SwitchingIcon() = default;
};

// The icon is put together by hand because it has to be a SwitchingIcon, and it needs its list set
// before the tap, since onClick asks for it. The tap must complete without the list touching the
// icon it has just dropped, and the old icon must be gone two frames later.
TEST_F(ListTest, AnItemWhoseChoiceReplacesTheListFinishesItsTapSafely) {
    TestList* list = TestList::create(1);
    MainLayer::getInstance()->addChild(list);
    SwitchingIcon* icon = SwitchingIcon::create();
    icon->setIconName(kHair);
    icon->setIconNum(1);
    icon->addFile("lock_ad.png", 1);
    icon->setListView(list);
    std::vector<ListIconView*> given = {icon};
    list->addIconView(given, LIST_VERTICAL);
    game.frames(1);
    engine::WeakRef<SwitchingIcon> weak(icon);
    game.tap(game.centreOf(*icon));
    game.frames(2);
    EXPECT_FALSE(weak.alive());
    ASSERT_EQ(list->icons().size(), 1u);
    EXPECT_EQ(list->icons()[0]->getIconName(), "icon_makeup_kouhong");
    game.tap(game.centreOf(*list->icons()[0]));  // the new table answers
    EXPECT_EQ(list->icons()[0]->childByName("icon_bg")->color(), ListIconView::kSelectedColor);
}

}  // namespace
}  // namespace lists_test
