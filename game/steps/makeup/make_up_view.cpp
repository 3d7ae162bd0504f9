/*
 * Shows the face at once and adds the tray and the colour list after a delay. Both are children
 * held here by weak references, so the getters can give null, and the tray comes back through this
 * view for the list and the layers.
 */
#include "game/steps/makeup/make_up_view.h"

#include "engine/core/log.h"
#include "game/steps/makeup/make_up_list_view.h"
#include "game/steps/makeup/make_up_tool_view.h"

using namespace engine;

void MakeUpView::onRun() {
    loadLayouts({"4_bj.csb", "4.csb", ALIGN_BOTTOM_MIDDLE, SCALE_SMALL});
    addMakeUpYanJing(false, nullptr);
    after(kToolsDelay, [this] { addTools(); });
}

void MakeUpView::addTools() {
    if (MakeUpToolView* tools = MakeUpToolView::create()) {
        addChild(tools);
        toolView_ = tools;
        tools->addComeAction(TOOL_COME_BOTTOM);
    }
    if (MakeUpListView* list = MakeUpListView::create()) {
        addChild(list);
        listView_ = list;
        list->setVisible(false);
    }
}

MakeUpListView* MakeUpView::getListView() const { return listView_.get(); }

MakeUpToolView* MakeUpView::getToolView() const { return toolView_.get(); }

// A layer that is missing or not a sprite is logged and gives null; a missing face gives null
// without a log line.
Sprite* MakeUpView::getFaceLayer(std::string_view layer) const {
    Node* face = uiChild("face");
    auto* sprite = face ? dynamic_cast<Sprite*>(face->childByName(layer)) : nullptr;
    if (!sprite && face) logf("4.csb: \"face\" has no layer \"%.*s\"", int(layer.size()), layer.data());
    return sprite;
}
