#pragma once
// One item of the dress-up list: chosen, it stores its number for its kind and puts the piece on
// the girl with a sparkle; the clear icon puts back what the kind clears to.

#include "game/views/list_icon_view.h"

class DressUpListIconView : public ListIconView {
public:
    static DressUpListIconView* create() { return make<DressUpListIconView>(); }
    void onClick() override;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    DressUpListIconView() = default;
};
