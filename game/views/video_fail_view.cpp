/*
 * Shows a notice over a gray layer that claims each touch and goes away when a touch that began on
 * its "ok" child ends, wherever the finger lifts.
 */
#include "game/views/video_fail_view.h"

#include "game/app/reader_manager.h"

void VideoFailView::onRun() {
    addGrayLayer();
    engine::Node* panel = ReaderManager::getNodeFromStudio680_1024("ministore/videofail.csb", ALIGN_CENTER, SCALE_SMALL);
    if (!panel) return;
    setUINode(panel);
    addChild(panel);
}

bool VideoFailView::onTouchBegan(const engine::Touch& touch) {
    setClickNode(hitChild(getUINode(), {"ok"}, touch.location));
    return true;
}

void VideoFailView::onTouchEnded(const engine::Touch& touch) {
    if (getClickNode()) removeFromParent();
}
