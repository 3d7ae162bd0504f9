#include "game/rewards/achievement_manager.h"

#include <iterator>

#include "game/state/local_manager.h"

AchievementManager* AchievementManager::getInstance() {
    static AchievementManager* instance = new AchievementManager();
    return instance;
}

AchievementManager::AchievementManager() : ladder_(std::begin(kAchievementLadder), std::end(kAchievementLadder)) {}

void AchievementManager::reset() { achievementNum_ = 0; }

AchievementManager::Rung AchievementManager::currentRung() const {
    int64_t remaining = achievementNum_;
    int32_t started = 0;
    for (const ACHIEVEMENT_TYPE& rung : ladder_) {
        if (remaining < rung.needNum) return {rung.achievementId, rung.needNum, started};
        remaining -= rung.needNum;
        started += rung.needNum;
    }
    return {0, 0, 0};
}

int32_t AchievementManager::getNextAchievementID() const { return currentRung().id; }
int32_t AchievementManager::getNextAchievementNum() const { return currentRung().needNum; }
int32_t AchievementManager::getAchievementMaxNum() const { return currentRung().started; }

void AchievementManager::addAchievementNum(int32_t points, int32_t, int32_t, int32_t, int32_t) {
    achievementNum_ += points;
    LocalManager::getInstance()->onWriteLocal_Achievement();
}
