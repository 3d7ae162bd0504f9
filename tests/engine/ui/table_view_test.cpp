/*
 * Drives a table view of uneven rows through a running scene and checks its layout, cell reuse,
 * scrolling and touch handling. One Rows object serves as both data source and delegate, so it
 * supplies the cells and also records the taps and scrolls that come back. Touches go in through
 * the dispatcher or straight into the table, and time advances only when a test ticks the
 * director, which makes coasting, springing back and timed scrolling repeatable.
 */
#include "engine/ui/table_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/director.h"
#include "engine/input/input_dispatcher.h"
#include "engine/ui/table_view_data_source.h"
#include "engine/ui/table_view_delegate.h"

using engine::Director;
using engine::InputDispatcher;
using engine::Node;
using engine::Ref;
using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

namespace {

constexpr Size kView{300, 250};

// Fifty rows, alternately 100 and 60 high, that count how many cells they ever made.
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    int count = 50;
    int made = 0;
    std::vector<int> touched;
    int scrolls = 0;

    static float height(int i) { return i % 2 ? 60 : 100; }
    int cellCount(TableView&) override { return count; }
    Size cellSize(TableView&, int i) override { return {kView.width, height(i)}; }
    TableViewCell* cellAt(TableView& table, int i) override {
        // A spare cell is asked for first, so made rises only when there is none to reuse.
        TableViewCell* cell = table.dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        // A reused cell may come from a row of the other height, so its size is set every time.
        cell->setContentSize(cellSize(table, i));
        return cell;
    }
    void cellTouched(TableView&, TableViewCell& cell) override { touched.push_back(cell.index()); }
    void didScroll(engine::ScrollView&) override { ++scrolls; }
};

// Distance from the top of the list down to the top of row index, which is also the total height
// of the rows before it: topOf(3) is 100 + 60 + 100 = 260, and topOf(50) is 25 * 160 = 4000.
float topOf(int index) {
    float top = 0;
    for (int i = 0; i < index; ++i) top += Rows::height(i);
    return top;
}

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The director and dispatcher are shared by the whole process, so both are reset here and
        // again in TearDown to keep scenes and listeners from leaking between tests.
        Director::instance().reset();
        InputDispatcher::instance().reset();
        Director::instance().setWindowSize({680, 1024});
        scene_ = engine::Scene::create();
        Director::instance().runScene(scene_.get());
        table_ = TableView::create(&rows_, kView);
        table_->setTableDelegate(&rows_);
        table_->setPosition(100, 200);
        scene_->addChild(table_.get());
        frames(1);
    }
    void TearDown() override {
        table_->removeFromParent();
        InputDispatcher::instance().reset();
        Director::instance().reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().tick(Director::kFixedStep);
    }
    // A window point inside the view, y measured from the view's top edge.
    Vec2 atFromTop(float y) const { return {250, 200 + kView.height - y}; }
    // A finger that moves `dy` up over `steps` frames, then lifts.
    void drag(float fromTop, float dy, int steps) {
        auto& input = InputDispatcher::instance();
        Vec2 p = atFromTop(fromTop);
        input.touchBegan(0, p);
        // A frame passes before each move, so dy / steps is the finger's travel per frame: 150
        // over 5 steps is 30 a frame, a flick, while 120 over 12 is 10. The lift comes at the last
        // point with no frame between.
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            input.touchMoved(0, p + Vec2(0, dy * i / steps));
        }
        input.touchEnded(0, p + Vec2(0, dy));
    }
    std::vector<int> shown() const {
        std::vector<int> v;
        for (auto& [i, cell] : table_->cellsInView()) v.push_back(i);
        return v;
    }

    // Declared before table_ and so destroyed after it, because the table is given a pointer to it
    // as source and delegate.
    Rows rows_;
    Ref<engine::Scene> scene_;
    Ref<TableView> table_;
};

TEST_F(TableViewTest, CellsAreSizedByTheSourceAndFilledFromTheTopDown) {
    float total = topOf(50);
    EXPECT_EQ(table_->innerSize(), Size(kView.width, total));
    EXPECT_EQ(table_->offset(), table_->minOffset());
    // The offset is the container's y in the view, with y pointing up: 250 - 4000 = -3750 shows
    // the top of the list and 0 shows its end. Scrolling down the list therefore raises the
    // offset.
    EXPECT_EQ(table_->minOffset(), Vec2(0, kView.height - total));
    EXPECT_EQ(table_->maxOffset(), Vec2(0, 0));
    // 100 + 60 + 100 = 260 > 250: the top three rows are in view.
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    for (int i : {0, 1, 2}) {
        TableViewCell* cell = table_->cellAtIndex(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->index(), i);
        EXPECT_EQ(cell->contentSize().height, Rows::height(i));
        // Cells are placed by their bottom edge, measured from the bottom of the list: row 0 sits
        // at 4000 - 100 = 3900.
        EXPECT_EQ(cell->y(), total - topOf(i + 1));
        EXPECT_EQ(cell->parent(), table_->container());
    }
    // The first row's top edge is the view's top edge.
    EXPECT_FLOAT_EQ(table_->cellAtIndex(0)->worldBox().maxY(), 200 + kView.height);
}

TEST_F(TableViewTest, CellsThatScrollOutAreReusedForThoseThatScrollIn) {
    // Steps of 37 are smaller than the lowest row, so rows leave and enter gradually. The last
    // step stops at -13, which is why the end is set separately afterwards.
    for (float y = table_->minOffset().y; y <= 0; y += 37) table_->setOffset({0, y});
    table_->setOffset(table_->maxOffset());
    // 60 + 100 + 60 = 220 < 250: the last four rows are in view.
    EXPECT_EQ(shown(), (std::vector<int>{46, 47, 48, 49}));
    EXPECT_EQ(table_->cellAtIndex(0), nullptr);
    EXPECT_EQ(table_->cellAtIndex(49)->y(), 0);
    // A screen of cells and a spare or two, for fifty rows.
    EXPECT_LE(rows_.made, 7);
    // Spare cells must not stay in the container: its children are just the four rows in view.
    EXPECT_EQ(table_->container()->children().size(), 4u);
}

TEST_F(TableViewTest, ReloadAsksTheSourceAgainAndKeepsTheOffsetInside) {
    table_->setOffset(table_->maxOffset());
    rows_.count = 2;
    table_->reloadData();
    // Two rows give 100 + 60 = 160, and 250 - 160 = 90 becomes both limits, so the old offset of 0
    // has to move to 90.
    EXPECT_EQ(table_->innerSize().height, 160);
    // Shorter than the view: it rests at the top, and both ends are there.
    EXPECT_EQ(table_->minOffset(), Vec2(0, 90));
    EXPECT_EQ(table_->maxOffset(), Vec2(0, 90));
    EXPECT_EQ(table_->offset(), Vec2(0, 90));
    EXPECT_EQ(shown(), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(table_->cellAtIndex(0)->worldBox().maxY(), 200 + kView.height);
}

TEST_F(TableViewTest, ATapReportsTheCellUnderTheFinger) {
    auto& input = InputDispatcher::instance();
    input.touchBegan(0, atFromTop(130));  // inside row 1 (100..160)
    // The cell is remembered from touch-down, reported on the lift and then forgotten.
    EXPECT_EQ(table_->touchedCell(), table_->cellAtIndex(1));
    input.touchEnded(0, atFromTop(130));
    EXPECT_EQ(rows_.touched, (std::vector<int>{1}));
    EXPECT_EQ(table_->touchedCell(), nullptr);
}

TEST_F(TableViewTest, ADragScrollsAndTouchesNoCell) {
    Vec2 before = table_->offset();
    drag(130, 120, 12);
    EXPECT_TRUE(rows_.touched.empty());
    // The bound is 100 rather than the full 120, which leaves room for the slop taken off at the
    // start of a drag.
    EXPECT_GT(table_->offset().y, before.y + 100);
    EXPECT_GT(rows_.scrolls, 0);
    frames(240);
    EXPECT_GE(table_->offset().y, table_->minOffset().y);
    EXPECT_LE(table_->offset().y, table_->maxOffset().y);
}

TEST_F(TableViewTest, AFlickCarriesOnAfterTheFingerLifts) {
    drag(200, 150, 5);
    // Read before another frame runs, so the gain checked below comes from coasting alone.
    float atRelease = table_->offset().y;
    frames(30);
    EXPECT_GT(table_->offset().y, atRelease + 20);
}

TEST_F(TableViewTest, PulledPastTheTopItSpringsBackExactly) {
    drag(50, -120, 12);  // down at the top: past the start of the list
    EXPECT_LT(table_->offset().y, table_->minOffset().y);
    frames(120);
    // Exact equality: the spring must land on the limit, not merely come close to it.
    EXPECT_EQ(table_->offset(), table_->minOffset());
}

TEST_F(TableViewTest, OffsetOverADurationEndsExactlyOnIt) {
    table_->setOffset(table_->maxOffset());
    table_->setOffsetInDuration(table_->minOffset(), 0.5f);
    // Half of the 0.5 s, at 60 steps a second; the second 15 frames must finish the move.
    frames(15);
    float half = table_->offset().y;
    EXPECT_LT(half, 0);
    EXPECT_GT(half, table_->minOffset().y);
    frames(15);
    EXPECT_EQ(table_->offset(), table_->minOffset());
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
}

TEST_F(TableViewTest, NoTouchIsClaimedWhileAnAncestorIsHidden) {
    Ref<Node> holder(Node::create());
    // table_ still holds a reference, so the table outlives the moment between its two parents.
    table_->removeFromParent(false);
    holder->addChild(table_.get());
    scene_->addChild(holder.get());
    holder->setVisible(false);
    engine::Touch t;
    t.location = t.previous = t.start = atFromTop(10);
    EXPECT_FALSE(table_->touchBegan(t));
    holder->setVisible(true);
    EXPECT_TRUE(table_->touchBegan(t));
    // Ends the claimed touch first, so that the refusal below is due to the point and not to a
    // touch still in progress.
    table_->touchEnded(t);
    t.location = {10, 10};  // outside the view
    EXPECT_FALSE(table_->touchBegan(t));
}

TEST_F(TableViewTest, TouchesFedByHandAndByItsOwnListenerCountOnce) {
    // A caller with its own listener passes the same events on: nothing may happen twice.
    auto* caller = engine::TouchListener::create();
    // Lets the event travel on to the table's own listener, so that the table receives each one by
    // both routes.
    caller->swallows = false;
    caller->onBegan = [&](const engine::Touch& t) { return table_->touchBegan(t); };
    caller->onMoved = [&](const engine::Touch& t) { table_->touchMoved(t); };
    caller->onEnded = [&](const engine::Touch& t) { table_->touchEnded(t); };
    InputDispatcher::instance().add(caller, -1);
    table_->setSwallowsTouches(false);
    Vec2 before = table_->offset();
    drag(130, 60, 6);
    // 60 up, less the slop the finger covers before it counts as a drag.
    EXPECT_NEAR(table_->offset().y - before.y, 60 - TableView::kTapSlop, 10.01);
    InputDispatcher::instance().remove(caller);
}

TEST_F(TableViewTest, WithoutSwallowingAListenerBelowStillSeesTheTouch) {
    int seen = 0;
    auto* below = engine::TouchListener::create();
    below->onBegan = [&](const engine::Touch&) { return ++seen, true; };
    InputDispatcher::instance().add(below, 10);
    InputDispatcher::instance().touchBegan(0, atFromTop(10));
    InputDispatcher::instance().touchEnded(0, atFromTop(10));
    EXPECT_EQ(seen, 0);
    table_->setSwallowsTouches(false);
    InputDispatcher::instance().touchBegan(1, atFromTop(10));
    InputDispatcher::instance().touchEnded(1, atFromTop(10));
    EXPECT_EQ(seen, 1);
    // The handler refers to the local counter, so the listener is removed before the counter goes
    // out of scope.
    InputDispatcher::instance().remove(below);
}

}  // namespace
