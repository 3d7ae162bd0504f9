/*
 * Shows the support panel over a gray layer until its "close" button is tapped, when UiLayer
 * removes it.
 */
#include "game/platform/ke_fu_view.h"

#include "game/app/reader_manager.h"
#include "game/app/ui_layer.h"

void KeFuView::onRun() {
    addGrayLayer();
    engine::Node* ui = ReaderManager::getNodeFromStudio("kefu/kefu_shu.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
}

bool KeFuView::onTouchBegan(const engine::Touch& touch) {
    setClickNode(hitChild(getUINode(), {"close"}, touch.location));
    // Claims touches outside the button too; for those the click node is null and onTouchEnded
    // does nothing.
    return true;
}

void KeFuView::onTouchEnded(const engine::Touch& touch) {
    if (!getClickNode()) return;
    setClickNode(nullptr);
    if (UiLayer* ui = UiLayer::getInstance()) ui->removeSUINode(this, ADD_UI_SCALE, nullptr);
}
