#include "game/steps/outfit/dress_up_view.h"

#include "game/steps/outfit/dress_up_list_view.h"
#include "game/steps/outfit/dress_up_tool_view.h"

using namespace engine;

void DressUpView::onRun() {
    if (!loadGirlLayouts("5_bj.csb", "5.csb")) return;
    // The first pose of her arms is the one she stands in until a dress asks for the other.
    if (Node* pose = girlHolder("shou2")) pose->setVisible(false);

    if (DressUpToolView* tools = DressUpToolView::create()) {
        tools_ = tools;
        addChild(tools);
    }
    if (DressUpListView* list = DressUpListView::create()) {
        list_ = list;
        addChild(list);
        list->setVisible(false);
    }

    addOutfit(&SaveFaceView::addShouChi);
}

DressUpListView* DressUpView::getListView() const { return static_cast<DressUpListView*>(list_.get()); }
DressUpToolView* DressUpView::getToolView() const { return static_cast<DressUpToolView*>(tools_.get()); }

void DressUpView::onAddList(DRESSUP_LIST kind) {
    if (DressUpListView* list = getListView()) list->onAddList(kind);
}
