#pragma once
// The player's achievement points and the ladder of medals they climb: adding points announces a
// medal newly reached, and items named on a rung stay locked in item lists until its medal.

#include <cstdint>
#include <vector>

#include "game/rewards/achievement_type.h"

class ListIconView;

class AchievementManager {
public:
    // The medal pop-up shows this long after the points that reached it.
    static constexpr float kAnnounceDelay = 2.2f;

    static AchievementManager* getInstance();
    virtual ~AchievementManager() = default;

    int32_t getAchievementNum() const { return achievementNum_; }
    void setAchievementNum(int32_t n) { achievementNum_ = n; }

    int32_t getNextAchievementID() const;
    int32_t getNextAchievementNum() const;
    int32_t getAchievementMaxNum() const;
    // Adds points, announces the highest level they reach (its medal flies from startX, startY
    // when either is not 0) and saves the total.
    void addAchievementNum(int32_t points, int32_t fromX, int32_t fromY, int32_t startX, int32_t startY);

    // A medal pop-up that a screen switch removed before it showed: the next screen announces it.
    void onAnnouncementLost() { pendingAnnouncement_ = true; }
    void onAnnouncePending();

    // An icon named on a rung whose medal is still ahead.
    bool getIconIsLock(const ListIconView* icon) const;
    void addIconLock(ListIconView* icon);
    // Opens the achievement panel at the medal that frees the icon.
    void onClickIconLock(ListIconView* icon);
    // The first rung that rewards this item, 0 when none does.
    int32_t rewardLevelOf(const ListIconView* icon) const;

    const std::vector<ACHIEVEMENT_TYPE>& ladder() const { return ladder_; }
    void reset();

private:
    AchievementManager();
    struct Rung {
        int32_t id, needNum, started;
    };
    Rung currentRung() const;
    // The pop-up of the level reached, hidden until it shows kAnnounceDelay later.
    void announce(int32_t startX, int32_t startY);

    int32_t achievementNum_ = 0;
    bool pendingAnnouncement_ = false;
    std::vector<ACHIEVEMENT_TYPE> ladder_;
};
