/*
 * Shows the rating button at the bottom left and passes a tap on it to the host through
 * SDKManager.
 */
#include "game/platform/rate_us_view.h"

#include "engine/media/sprite.h"
#include "game/app/reader_manager.h"
#include "game/platform/sdk_manager.h"

void RateUsView::onRun() {
    engine::Node* ui = ReaderManager::getActionNodeFromStudio680_1024("rateus/rateus.csb", ALIGN_LEFT_BOTTOM, SCALE_SMALL, true);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    if (auto* button = dynamic_cast<engine::Sprite*>(ui->childByName("common")))
        button->setPicture("rateus/pingjia_zhongwen.png");
}

// A touch that misses the button is not claimed.
bool RateUsView::onTouchBegan(const engine::Touch& touch) {
    setClickNode(hitChild(getUINode(), {"common"}, touch.location));
    return getClickNode() != nullptr;
}

void RateUsView::onTouchEnded(const engine::Touch& touch) {
    // The host decides what follows; its reply is not looked at.
    if (getClickNode()) SDKManager::onCommon();
    setClickNode(nullptr);
}
