/*
 * Keeps in the tree only the cells that overlap the view. reloadData() turns the source's heights
 * into running sums in tops_, which layout and touches then search by bisection. Moving the
 * content leads through onScrolled() to layoutCells(), which recycles the cells that left before
 * asking the source for those that entered, so cellAt() can dequeue them at once. Count and
 * heights are read only on reload, so a source that changes needs another reloadData().
 */
#include "engine/ui/table_view.h"

#include <algorithm>

#include "engine/ui/table_view_data_source.h"
#include "engine/ui/table_view_delegate.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* source, Size viewSize) {
    auto* table = makeNode<TableView>();
    table->init(viewSize);
    table->source_ = source;
    table->reloadData();
    // reloadData() keeps the offset, and offset 0 would show the end of a list taller than the
    // view.
    table->scrollToTop();
    return table;
}

TableView::TableView() = default;

void TableView::setTableDelegate(TableViewDelegate* delegate) {
    tableDelegate_ = delegate;
    setDelegate(delegate);
}

void TableView::reloadData() {
    clearTouchedCell();
    // Collected first, because recycle() erases from inView_ and would invalidate the loop's
    // iterator.
    std::vector<TableViewCell*> shown;
    for (auto& [index, cell] : inView_) shown.push_back(cell);
    for (TableViewCell* cell : shown) recycle(cell);
    int count = source_ ? std::max(0, source_->cellCount(*this)) : 0;
    tops_.assign(1, 0);
    tops_.reserve(count + 1);
    for (int i = 0; i < count; ++i) tops_.push_back(tops_.back() + std::max(0.0f, source_->cellSize(*this, i).height));
    setInnerSize({viewSize().width, tops_.back()});
    moveTo({0, clampedY(offset().y)});
}

TableViewCell* TableView::cellAtIndex(int index) const {
    auto found = inView_.find(index);
    return found == inView_.end() ? nullptr : found->second;
}

TableViewCell* TableView::dequeueCell() {
    if (spare_.empty()) return nullptr;
    TableViewCell* cell = spare_.back().get();
    // The pool keeps it alive until the source has placed it, as with a cell from create().
    cell->retain();
    cell->autorelease();
    spare_.pop_back();
    return cell;
}

void TableView::recycle(TableViewCell* cell) {
    // Leaving the container drops its hold on the cell; this one lasts until the pool has taken
    // it.
    Ref<TableViewCell> keep(cell);
    inView_.erase(cell->index());
    cell->setIndex(-1);
    // Not cleaned up: what the source put in the cell (and may move to another) keeps running.
    cell->removeFromParent(false);
    if (spare_.size() < kMaxSpareCells) spare_.push_back(keep);
}

void TableView::onScrolled() {
    layoutCells();
}

// With tops_ {0, 30, 80, 100}, 30 gives cell 1, and 100 is clamped to cell 2.
int TableView::indexAt(float fromTop) const {
    int i = static_cast<int>(std::upper_bound(tops_.begin(), tops_.end(), fromTop) - tops_.begin()) - 1;
    return std::clamp(i, 0, std::max(0, cellCount() - 1));
}

void TableView::layoutCells() {
    // A source that scrolls or reloads from inside cellAt() must not start a second pass.
    if (laying_) return;
    laying_ = true;
    const int count = cellCount();
    const float total = tops_.back();
    // The part of the content in view, as distances from its top.
    const float low = total + offset().y - viewSize().height;
    // Content of 300 in a view of 200 has a top offset of -100, giving low 0 and high 200.
    const float high = total + offset().y;
    int first = count, last = -1;
    if (count > 0 && high > 0 && low < total) {
        first = indexAt(std::max(0.0f, low));
        // lower_bound leaves out a cell that starts exactly at the lower edge.
        last = static_cast<int>(std::lower_bound(tops_.begin(), tops_.end(), std::min(high, total)) - tops_.begin()) - 1;
        last = std::clamp(last, first, count - 1);
    }
    std::vector<TableViewCell*> gone;
    for (auto& [index, cell] : inView_) {
        if (index < first || index > last) gone.push_back(cell);
    }
    for (TableViewCell* cell : gone) recycle(cell);
    for (int i = first; i <= last && source_; ++i) {
        if (inView_.count(i)) continue;
        TableViewCell* cell = source_->cellAt(*this, i);
        // The gap is asked for again at the next layout.
        if (!cell) continue;
        // A source may hand back a cell still shown at another index; its old entry must go.
        if (cell->index() >= 0 && cellAtIndex(cell->index()) == cell) inView_.erase(cell->index());
        cell->setIndex(i);
        cell->setAnchor({0, 0});
        // y grows upwards, so a cell's bottom edge counts from the content's end: with the tops
        // above, cell 1 sits at 100 - 80 = 20.
        cell->setPosition(0, total - tops_[i + 1]);
        if (cell->parent() != container()) {
            Ref<TableViewCell> keep(cell);
            if (cell->parent()) cell->removeFromParent(false);
            container()->addChild(cell);
        }
        inView_[i] = cell;
    }
    laying_ = false;
}

bool TableView::touchBegan(const Touch& touch) {
    bool again = tracking();
    if (!ScrollView::touchBegan(touch)) return false;
    // A repeated event must not pick a cell again.
    if (again) return true;
    touched_.reset();
    float fromTop = tops_.back() - container()->toLocal(touch.location).y;
    if (fromTop >= 0 && fromTop < tops_.back()) touched_ = cellAtIndex(indexAt(fromTop));
    return true;
}

void TableView::touchMoved(const Touch& touch) {
    ScrollView::touchMoved(touch);
    if (dragged()) clearTouchedCell();
}

void TableView::touchEnded(const Touch& touch) {
    if (!tracking()) return;
    bool tap = !dragged();
    ScrollView::touchEnded(touch);
    if (tracking()) return;  // another finger's end
    Ref<TableViewCell> cell = touched_.lock();
    touched_.reset();
    // A cell recycled during the touch has index -1 and fails this lookup.
    if (tap && cell && cellAtIndex(cell->index()) == cell.get() && tableDelegate_) {
        tableDelegate_->cellTouched(*this, *cell);
    }
}

}  // namespace engine
