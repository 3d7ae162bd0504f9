#pragma once
// One colour (or style) of a kind of makeup in the list, or the clear icon (number 0) that takes
// the kind off her face. Its style is the kind, its number the item.

#include "game/views/list_icon_view.h"

class MakeUpListIconView : public ListIconView {
public:
    static MakeUpListIconView* create() { return BaseView::make<MakeUpListIconView>(); }

    // Remembers the choice, points at the tool that paints it and shows it on the tool's tip;
    // the lenses go on her eyes at once.
    void onClick() override;

protected:
    friend class BaseView;
    MakeUpListIconView() = default;
};
