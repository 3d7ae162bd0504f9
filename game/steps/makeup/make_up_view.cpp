#include "game/steps/makeup/make_up_view.h"

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "game/app/reader_manager.h"
#include "game/steps/makeup/make_up_list_view.h"
#include "game/steps/makeup/make_up_tool_view.h"

using namespace engine;

void MakeUpView::onRun() {
    if (Node* bg = ReaderManager::getNodeFromStudio("4_bj.csb", ALIGN_CENTER, SCALE_BIG, 680, 1024)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    if (Node* ui = ReaderManager::getNodeFromStudio("4.csb", ALIGN_BOTTOM_MIDDLE, SCALE_SMALL, 680, 1024)) {
        setUINode(ui);
        addChild(ui);
    }
    addMakeUpYanJing(false, nullptr);
    // The delay is the view's own action, so a screen left early never builds its tray.
    run(act::sequence({act::delay(kToolsDelay), act::call([this] { addTools(); })}));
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

Sprite* MakeUpView::getFaceLayer(std::string_view layer) const {
    Node* ui = getUINode();
    Node* face = ui ? ui->childByName("face") : nullptr;
    auto* sprite = face ? dynamic_cast<Sprite*>(face->childByName(layer)) : nullptr;
    if (!sprite && face) logf("4.csb: \"face\" has no layer \"%.*s\"", int(layer.size()), layer.data());
    return sprite;
}
