/*
 * Stores the tapped item's number through its kind's setter, then has the screen that owns the
 * list put the piece on or take it off.
 */
#include "game/steps/outfit/dress_up_list_icon_view.h"

#include "game/state/dressup_list.h"
#include "game/steps/outfit/save_face_view.h"
#include "game/views/list_view.h"

void DressUpListIconView::onClick() {
    const DressUpKind* kind = dressUpKind(getIconStyle());
    ListView* list = getListView();
    auto* view = list ? dynamic_cast<SaveFaceView*>(list->parent()) : nullptr;
    // Checked before anything is stored, so no choice is saved without a screen to show it.
    if (!kind || !view) return;
    DataManager* data = DataManager::getInstance();
    const int32_t n = getIconNum();
    // A number that is neither the clear one nor within 1 to kDressUpItems changes nothing.
    if (n == kDressUpClearNumber) {
        (data->*kind->set)(kind->clearValue);
        view->addPiece(kind->tool, false, nullptr);
    } else if (n >= 1 && n <= kDressUpItems) {
        (data->*kind->set)(n);
        view->addPiece(kind->tool, true, this);
    }
}
