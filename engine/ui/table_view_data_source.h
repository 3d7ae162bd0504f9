#pragma once

#include "engine/core/geometry.h"

namespace engine {

class TableView;
class TableViewCell;

// What a table view shows: the number of cells, the size of each, and a cell for an index (new,
// or one taken back with TableView::dequeueCell()).
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int cellCount(TableView& table) = 0;
    virtual Size cellSize(TableView& table, int index) = 0;
    virtual TableViewCell* cellAt(TableView& table, int index) = 0;
};

}  // namespace engine
