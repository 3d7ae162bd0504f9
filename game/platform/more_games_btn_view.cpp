/*
 * Puts up a smaller more-games button that takes its animation and its touch handling from
 * MoreGamesView.
 */
#include "game/platform/more_games_btn_view.h"

#include "engine/media/sprite.h"
#include "game/app/reader_manager.h"

void MoreGamesBtnView::onRun() {
    engine::Node* ui = ReaderManager::getActionNodeFromStudio680_1024("moregames/moregames_btn.csb", ALIGN_NONE, SCALE_SMALL, true);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    // The icon and sparkle that addAction adds are children of this node, so they shrink with it.
    if (engine::Node* button = ui->childByName("moregames")) button->setScale(0.72f);
    changeLanguage();
    addAction();
}

void MoreGamesBtnView::changeLanguage() {
    if (auto* button = dynamic_cast<engine::Sprite*>(getUINode() ? getUINode()->childByName("moregames") : nullptr))
        button->setPicture("moregames/moregame_zhongwen.png");
}
