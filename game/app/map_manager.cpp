/*
 * Tracks which levels are open and which one was chosen, starting with all six closed and level 1
 * chosen. Opening a level takes effect once: the first call records the number as newly opened,
 * marks the level and has the map written to local storage. Repeated or unknown numbers change
 * nothing and write nothing.
 */
#include "game/app/map_manager.h"

#include "game/state/local_manager.h"
#include "game/state/relaunch.h"

MapManager* MapManager::getInstance() {
    static MapManager* instance = resetOnRelaunch(new MapManager());
    return instance;
}

MapManager::MapManager() { reset(); }

void MapManager::reset() {
    levels_.clear();
    for (int32_t n = 1; n <= kLevelCount; ++n) levels_.push_back({n, false});
    currentMap_ = 1;
    newOpenMap_ = 0;
}

MAP_TYPE MapManager::getMap(int32_t number) const {
    for (const MAP_TYPE& level : levels_)
        if (level.number == number) return level;
    // An unknown number comes back as a closed level, so 7 gives {7, false} and callers need no
    // separate check.
    return {number, false};
}

void MapManager::onOpenMap(int32_t number) {
    for (MAP_TYPE& level : levels_) {
        if (level.number != number) continue;
        if (level.open) return;
        setNewOpenMap(number);
        level.open = true;
        LocalManager::getInstance()->onWriteLocal_Map();
        return;
    }
}
