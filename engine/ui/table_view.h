#pragma once
// A vertical list of cells on a scroll view, cell 0 at the top. Only the cells in view are in the
// tree; a cell that scrolls out is taken off and kept for dequeueCell(), so a long list costs the
// nodes of one screen.

#include <map>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "engine/ui/table_view_cell.h"

namespace engine {

class TableViewDataSource;
class TableViewDelegate;

class TableView : public ScrollView {
public:
    // Shows the top of the list. The source and delegate are not owned and must outlive the table.
    static TableView* create(TableViewDataSource* source, Size viewSize);

    void setDataSource(TableViewDataSource* source) { source_ = source; }
    void setTableDelegate(TableViewDelegate* delegate);
    // Asks the source again for everything; the offset stays, kept inside the new content.
    void reloadData();

    // The cell in view for this index, or none.
    TableViewCell* cellAtIndex(int index) const;
    // A cell that scrolled out, for the source to fill again; none when there is none.
    TableViewCell* dequeueCell();
    // Cells in view, by index.
    const std::map<int, TableViewCell*>& cellsInView() const { return inView_; }
    int cellCount() const { return static_cast<int>(tops_.size()) - 1; }
    // The cell under the current touch; cleared once the touch drags.
    TableViewCell* touchedCell() const { return touched_.get(); }
    void clearTouchedCell() { touched_.reset(); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

    // Cells kept for reuse at most; beyond, a cell that scrolls out is let go.
    static constexpr size_t kMaxSpareCells = 16;

    TableView();  // create() is the way in

protected:
    void onScrolled() override;

private:
    void layoutCells();
    void recycle(TableViewCell* cell);
    int indexAt(float fromTop) const;

    TableViewDataSource* source_ = nullptr;
    TableViewDelegate* tableDelegate_ = nullptr;
    std::vector<float> tops_{0};            // tops_[i]: distance from the content's top to cell i; last: total
    std::map<int, TableViewCell*> inView_;  // held by the container
    std::vector<Ref<TableViewCell>> spare_;
    WeakRef<TableViewCell> touched_;
    bool laying_ = false;
};

}  // namespace engine
