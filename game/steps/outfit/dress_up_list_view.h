#pragma once
// The list of the dress-up screen: one kind's items at a time, the clear icon first, sliding in at
// the right edge. Items may also be pulled out and dropped anywhere, which chooses them.

#include "game/state/dressup_list.h"
#include "game/views/list_view.h"

class DressUpListView : public ListView {
public:
    static DressUpListView* create() { return make<DressUpListView>(); }
    void onRun() override;

    // Fills the list with the kind's icons and shows it; a value outside the kinds hides it.
    void onAddList(DRESSUP_LIST kind);

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    DressUpListView() = default;
};
