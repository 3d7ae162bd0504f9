#include "game/state/saved_side_categories.h"

#include "engine/store/store.h"
#include "game/platform/print_screen_manager.h"
#include "game/platform/more_games_view.h"
#include "game/promotion/app_manager.h"
#include "game/rewards/trophy_manager.h"
#include "game/state/lock_manager.h"

// Every launch reads the saved progress before anything is built, so this is also where the side
// services of the run start afresh: all 48 locks, no catalogue, no picture.
void readRewardVideoStepNum(int32_t value) {
    LockManager::getInstance()->reset();
    AppManager::getInstance()->reset();
    PrintScreenManager::getInstance()->reset();
    MoreGamesView::resetIconNumber();
    LockManager::getInstance()->setRewardVideoStepNum(value);
}

int32_t writtenRewardVideoStepNum() { return LockManager::getInstance()->getRewardVideoStepNum(); }

void readTrophies(const TrophyKey& key) {
    auto& store = engine::Store::instance();
    TrophyManager* trophies = TrophyManager::getInstance();
    trophies->reset();
    for (int32_t id = 1; id <= TrophyManager::kTrophyCount; ++id)
        trophies->setSavedTrophy(id, store.getInt(key(id, "_x"), 0), store.getInt(key(id, "_y"), 0),
                                 store.getBool(key(id, "_open"), false));
}

void writeTrophies(const TrophyKey& key) {
    auto& store = engine::Store::instance();
    for (const TROPHY_TYPE& t : TrophyManager::getInstance()->getTrophies()) {
        store.setInt(key(t.trophyId, "_x"), t.trophyX);
        store.setInt(key(t.trophyId, "_y"), t.trophyY);
        store.setBool(key(t.trophyId, "_open"), t.opened);
    }
}
