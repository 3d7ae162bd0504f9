#include "game/steps/outfit/dress_up_tool_view.h"

#include "engine/actions/action.h"
#include "game/app/reader_manager.h"
#include "game/state/dressup_list.h"
#include "game/steps/outfit/dress_up_view.h"

using namespace engine;

void DressUpToolView::onRun() {
    Node* ui = ReaderManager::getNodeFromStudio("5_ui.csb", ALIGN_RIGHT_BOTTOM, SCALE_SMALL, 680, 1024);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
}

void DressUpToolView::onEnter() {
    ToolView::onEnter();
    // A kind button is only ever tapped: a pull out of the column starts no drag.
    setDropType(TOOL_DROP_PULL);
}

void DressUpToolView::onToolClick(const Touch&) {
    // The panel has already clicked for this tap; a second click here would sound it twice.
    Node* tapped = getClickNode();
    if (!tapped) return;
    onInitTool();
    onToolClickShake();
    for (const DressUpKind& kind : kDressUpKinds)
        if (kind.tool == tapped->name()) {
            if (auto* view = dynamic_cast<DressUpView*>(parent())) view->onAddList(kind.kind);
            break;
        }
    Node* ui = getUINode();
    const float scale = ui ? ui->scaleX() : 1.0f;
    stopAllActions();
    run(act::backOut(act::moveTo(kSlideSeconds, {-kSlideLeft * scale, 0})));
}
