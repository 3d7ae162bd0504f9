#pragma once
// The makeup screen's list: the clear icon and the twelve colours (or styles) of one kind of
// makeup, sliding in from the right when a tool is picked and away when the tray turns a page.

#include "game/state/makeup_list.h"
#include "game/views/list_view.h"

class MakeUpListView : public ListView {
public:
    static MakeUpListView* create() { return BaseView::make<MakeUpListView>(); }

    void onRun() override;
    // Shows the list of kind, or slides the list away for kind 1 (and any kind with no list).
    // The kind already shown is left as it is, so a second tap does not scroll it again.
    void onAddList(int kind);
    int getKind() const { return kind_; }

protected:
    friend class BaseView;
    MakeUpListView() = default;

private:
    int kind_ = MAKEUP_NONE;
};
