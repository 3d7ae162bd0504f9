/*
 * Holds the open flag of each level, the chosen level and the newly opened one, shared through a
 * single instance.
 */
#pragma once
// The six levels of the map and the level chosen last in this run.

#include <cstdint>
#include <vector>

struct MAP_TYPE {
    int32_t number = 0;
    bool open = false;
};

class MapManager {
public:
    static constexpr int32_t kLevelCount = 6;
    static MapManager* getInstance();
    virtual ~MapManager() = default;

    // Stays 0 until a level is opened or a number is set.
    virtual int32_t getNewOpenMap() const { return newOpenMap_; }
    virtual void setNewOpenMap(int32_t n) { newOpenMap_ = n; }
    virtual int32_t getCurrentMap() const { return currentMap_; }
    virtual void setCurrentMap(int32_t n) { currentMap_ = n; }

    MAP_TYPE getMap(int32_t number) const;
    void onOpenMap(int32_t number);
    // Hands out the live list: a flag changed through it skips the write that onOpenMap does.
    std::vector<MAP_TYPE>& levels() { return levels_; }
    void reset();

private:
    MapManager();
    std::vector<MAP_TYPE> levels_;
    int32_t currentMap_ = 1;
    int32_t newOpenMap_ = 0;
};
