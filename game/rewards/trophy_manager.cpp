/*
 * Keeps the five trophy records and passes a win from one screen to the next. onOpenTrophy stores
 * the id as new, getIsNewOpenTrophy puts up the pop-up for it, and the pop-up moves the id to the
 * celebrated one for the room.
 */
#include "game/rewards/trophy_manager.h"

#include "game/app/ui_layer.h"
#include "game/rewards/trophy_open_view.h"
#include "game/state/local_manager.h"
#include "game/state/relaunch.h"

TrophyManager* TrophyManager::getInstance() {
    static TrophyManager* instance = resetOnRelaunch(new TrophyManager());
    return instance;
}

void TrophyManager::reset() {
    // Ids run from 1 and slots from 0, so trophy 3 sits in slot 2; find and getTrophy rely on
    // this.
    for (int32_t i = 0; i < kTrophyCount; ++i) trophies_[i] = {i + 1, 0, 0, false};
    newOpenTrophy_ = 0;
    celebratedTrophy_ = 0;
}

TROPHY_TYPE* TrophyManager::find(int32_t id) {
    if (id < 1 || id > kTrophyCount) return nullptr;
    return &trophies_[id - 1];
}

void TrophyManager::onOpenTrophy(int32_t id) {
    TROPHY_TYPE* trophy = find(id);
    // A trophy already won is not announced again.
    if (!trophy || trophy->opened) return;
    trophy->opened = true;
    setNewOpenTrophy(id);
    LocalManager::getInstance()->onWriteLocal_Trophy();
}

TROPHY_TYPE TrophyManager::getTrophy(int32_t id) const {
    if (id < 1 || id > kTrophyCount) return {};
    return trophies_[id - 1];
}

void TrophyManager::changeTrophyPosition(int32_t id, int32_t x, int32_t y) {
    TROPHY_TYPE* trophy = find(id);
    if (!trophy) return;
    trophy->trophyX = x;
    trophy->trophyY = y;
    LocalManager::getInstance()->onWriteLocal_Trophy();
}

// Unlike changeTrophyPosition, this fills the record without writing the save.
void TrophyManager::setSavedTrophy(int32_t id, int32_t x, int32_t y, bool opened) {
    if (TROPHY_TYPE* trophy = find(id)) *trophy = {id, x, y, opened};
}

bool TrophyManager::getIsNewOpenTrophy() {
    if (getNewOpenTrophy() < 1) return false;
    // Only one announcement at a time: a second switch while it shows is simply refused.
    UiLayer* ui = UiLayer::getInstance();
    if (ui->childByName(TrophyOpenView::kName)) return true;
    if (TrophyOpenView* popUp = TrophyOpenView::create()) {
        popUp->setName(TrophyOpenView::kName);
        ui->addChild(popUp);
    }
    return true;
}
