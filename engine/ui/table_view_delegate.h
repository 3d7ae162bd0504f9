#pragma once

#include "engine/ui/scroll_view_delegate.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap (a touch that did not drag) ended on this cell.
    virtual void cellTouched(TableView& table, TableViewCell& cell) {}
};

}  // namespace engine
