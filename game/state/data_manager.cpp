#include "game/state/data_manager.h"

#include "game/state/relaunch.h"

DataManager* DataManager::getInstance() {
    static DataManager* instance = resetOnRelaunch(new DataManager());
    return instance;
}

void DataManager::reset() {
    // The count on the saved face is this run's; a new launch in the same process gives it up
    // rather than lose the picture unreleased.
    if (saveFace_) saveFace_->release();
    *this = DataManager();
}
