/*
 * Places a button from a layout at the top left and opens the support panel when it is tapped. The
 * touch's start picks the button, and its end creates the panel and gives it to UiLayer.
 */
#include "game/platform/ke_fu_btn_view.h"

#include "game/app/reader_manager.h"
#include "game/app/ui_layer.h"
#include "game/platform/ke_fu_view.h"

void KeFuBtnView::onRun() {
    engine::Node* ui = ReaderManager::getNodeFromStudio("kefu/kefu_shu_btn.csb", ALIGN_LEFT_TOP, SCALE_SMALL, 680, 1024);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
}

bool KeFuBtnView::onTouchBegan(const engine::Touch& touch) {
    setClickNode(hitChild(getUINode(), {"kefu"}, touch.location));
    // Claims the touch only on a hit, so onTouchEnded has a button to act on.
    return getClickNode() != nullptr;
}

void KeFuBtnView::onTouchEnded(const engine::Touch& touch) {
    if (!getClickNode()) return;
    setClickNode(nullptr);
    UiLayer* ui = UiLayer::getInstance();
    KeFuView* panel = KeFuView::create();
    if (ui && panel) ui->addSUINode(panel, ADD_UI_SCALE);
}
