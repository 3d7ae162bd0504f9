#pragma once
// One row of a table view; the table places it and recycles it when it scrolls out.

#include "engine/core/node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static TableViewCell* create() { return makeNode<TableViewCell>(); }
    int index() const { return index_; }  // -1 while it is not in the table
    void setIndex(int index) { index_ = index; }

private:
    int index_ = -1;
};

}  // namespace engine
