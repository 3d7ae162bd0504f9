/*
 * Holds the single DataManager, which reset returns to its freshly constructed state.
 */
#include "game/state/data_manager.h"

#include "game/state/relaunch.h"

DataManager* DataManager::getInstance() {
    static DataManager* instance = resetOnRelaunch(new DataManager());
    return instance;
}

void DataManager::reset() { *this = DataManager(); }
