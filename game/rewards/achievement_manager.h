#pragma once
// The player's achievement points and the ladder of medals they climb. The medal pop-up and the
// reward locks join this class with the achievement screens.

#include <cstdint>
#include <vector>

#include "game/rewards/achievement_type.h"

class AchievementManager {
public:
    static AchievementManager* getInstance();
    virtual ~AchievementManager() = default;

    int32_t getAchievementNum() const { return achievementNum_; }
    void setAchievementNum(int32_t n) { achievementNum_ = n; }

    int32_t getNextAchievementID() const;
    int32_t getNextAchievementNum() const;
    int32_t getAchievementMaxNum() const;
    // Adds points and saves them. The medal's announcement comes with the achievement views.
    void addAchievementNum(int32_t points, int32_t fromX, int32_t fromY, int32_t startX, int32_t startY);

    const std::vector<ACHIEVEMENT_TYPE>& ladder() const { return ladder_; }
    void reset();

private:
    AchievementManager();
    struct Rung {
        int32_t id, needNum, started;
    };
    Rung currentRung() const;

    int32_t achievementNum_ = 0;
    std::vector<ACHIEVEMENT_TYPE> ladder_;
};
