#pragma once
// The dress-up step: the girl with her made-up face in the middle, a column of the nine kinds of
// clothes and accessories, and the list of the chosen kind's items; an item tapped goes on her
// with a sparkle.

#include "engine/core/object.h"
#include "game/state/dressup_list.h"
#include "game/steps/outfit/save_face_view.h"

class DressUpListView;
class DressUpToolView;

class DressUpView : public SaveFaceView {
public:
    static DressUpView* create() { return make<DressUpView>(); }
    void onRun() override;

    // Shows the list of one kind's items.
    void onAddList(DRESSUP_LIST kind);

    DressUpListView* getListView() const;
    DressUpToolView* getToolView() const;

private:
    template <class T, class... A> friend T* BaseView::make(A&&...);
    DressUpView() = default;

    engine::WeakRef<engine::Node> list_;
    engine::WeakRef<engine::Node> tools_;
};
