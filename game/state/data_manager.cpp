#include "game/state/data_manager.h"

DataManager* DataManager::getInstance() {
    static DataManager* instance = new DataManager();
    return instance;
}

void DataManager::reset() {
    // The saved face is owned by the face-saving view's count, which a new launch has dropped.
    *this = DataManager();
}
