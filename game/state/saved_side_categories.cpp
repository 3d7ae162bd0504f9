/*
 * Carries the reward-video step number and the trophies between saved storage and the managers
 * that own them, with the caller's key function naming each trophy field.
 */
#include "game/state/saved_side_categories.h"

#include "engine/store/store.h"
#include "game/rewards/trophy_manager.h"
#include "game/state/local_manager.h"
#include "game/state/lock_manager.h"

void readRewardVideoStepNum(int32_t value) { LockManager::getInstance()->setRewardVideoStepNum(value); }

int32_t writtenRewardVideoStepNum() { return LockManager::getInstance()->getRewardVideoStepNum(); }

void readTrophies(const TrophyKey& key) {
    auto& store = engine::Store::instance();
    TrophyManager* trophies = TrophyManager::getInstance();
    for (const TROPHY_TYPE& t : trophies->getTrophies()) {
        // A field missing from the store reads as 0 or false, so a trophy never saved is passed on
        // at 0, 0 and closed.
        int32_t x = store.getInt(key(t.trophyId, "_x"), 0);
        int32_t y = store.getInt(key(t.trophyId, "_y"), 0);
        bool open = store.getBool(key(t.trophyId, "_open"), false);
        trophies->setSavedTrophy(t.trophyId, x, y, open);
    }
}

void writeTrophies(const TrophyKey& key) {
    for (const TROPHY_TYPE& t : TrophyManager::getInstance()->getTrophies()) {
        // The suffixes have to match those in readTrophies, or saved values would come back as
        // defaults.
        LocalManager::writeInt(key(t.trophyId, "_x"), t.trophyX);
        LocalManager::writeInt(key(t.trophyId, "_y"), t.trophyY);
        LocalManager::writeBool(key(t.trophyId, "_open"), t.opened);
    }
}
