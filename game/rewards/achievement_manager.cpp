/*
 * Turns one saved points total into a place on the medal ladder and derives locks and
 * announcements from it. currentRung works the place out afresh on each call, so no stored level
 * can disagree with the total. addAchievementNum compares the level before and after to decide on
 * a pop-up, and one lost to a screen switch comes back through onAnnouncePending.
 */
#include "game/rewards/achievement_manager.h"

#include <iterator>
#include <limits>

#include "engine/actions/action.h"
#include "game/app/ui_layer.h"
#include "game/rewards/achievement_lock_view.h"
#include "game/rewards/achievement_open_view.h"
#include "game/rewards/achievement_view.h"
#include "game/state/local_manager.h"
#include "game/views/list_icon_view.h"
#include "game/state/relaunch.h"

using namespace engine;

AchievementManager* AchievementManager::getInstance() {
    static AchievementManager* instance = resetOnRelaunch(new AchievementManager());
    return instance;
}

AchievementManager::AchievementManager() : ladder_(std::begin(kAchievementLadder), std::end(kAchievementLadder)) {}

// The ladder is filled by the constructor and stays; only the player's progress is cleared.
void AchievementManager::reset() {
    achievementNum_ = 0;
    pendingAnnouncement_ = false;
}

// Points are used up rung by rung. With 100 points, 40 leaves 60, then 50 leaves 10, which is
// below the 60 of rung 3, so the result is {3, 60, 90}.
AchievementManager::Rung AchievementManager::currentRung() const {
    int64_t remaining = achievementNum_;
    int32_t started = 0;
    for (const ACHIEVEMENT_TYPE& rung : ladder_) {
        // The closing rung is never completed, however many points a store holds.
        if (remaining < rung.needNum || &rung == &ladder_.back()) return {rung.achievementId, rung.needNum, started};
        remaining -= rung.needNum;
        started += rung.needNum;
    }
    return {0, 0, 0};
}

int32_t AchievementManager::getNextAchievementID() const { return currentRung().id; }
int32_t AchievementManager::getNextAchievementNum() const { return currentRung().needNum; }
int32_t AchievementManager::getAchievementMaxNum() const { return currentRung().started; }

void AchievementManager::addAchievementNum(int32_t points, int32_t, int32_t, int32_t startX, int32_t startY) {
    // Has to be read before the total changes. From 0 points, adding 95 moves the level from 1 to
    // 3: two medals are passed, yet one pop-up follows.
    const int32_t before = getNextAchievementID();
    // The total is a saved 32-bit number: it stops at the top instead of wrapping to a loss.
    const int64_t total = int64_t(achievementNum_) + points;
    achievementNum_ = int32_t(std::min<int64_t>(std::max<int64_t>(total, 0), std::numeric_limits<int32_t>::max()));
    if (getNextAchievementID() > before) announce(startX, startY);
    LocalManager::getInstance()->onWriteLocal_Achievement();
}

void AchievementManager::announce(int32_t startX, int32_t startY) {
    UiLayer* ui = UiLayer::getInstance();
    AchievementOpenView* popUp = AchievementOpenView::create();
    if (!popUp || !ui) return;
    // Hidden, it takes no touch, so the screen stays usable until it shows.
    popUp->setVisible(false);
    ui->addChild(popUp);
    popUp->run(act::sequence({act::delay(kAnnounceDelay), act::call([popUp, startX, startY] {
                                  popUp->setVisible(true);
                                  // Worked out when the pop-up shows, so points added during the
                                  // delay count too. The current rung is still being worked on,
                                  // hence the medal reached is one below it.
                                  const int32_t reached = getInstance()->getNextAchievementID() - 1;
                                  popUp->setAchievementOpen(reached, startX, startY);
                              })}));
}

void AchievementManager::onAnnouncePending() {
    if (!pendingAnnouncement_) return;
    // Cleared before announcing, so that a loss of the new pop-up can set it again.
    pendingAnnouncement_ = false;
    // The point it came from belongs to the screen that has gone: the medal shows in its place.
    announce(0, 0);
}

int32_t AchievementManager::rewardLevelOf(const ListIconView* icon) const {
    if (!icon) return 0;
    for (const ACHIEVEMENT_TYPE& rung : ladder_)
        if (rung.iconNum == icon->getIconNum() && rung.iconName == icon->getIconName()) return rung.achievementId;
    return 0;
}

bool AchievementManager::getIconIsLock(const ListIconView* icon) const {
    if (!icon) return false;
    const int32_t current = getNextAchievementID();
    // The current rung still locks its icon, since its medal is not earned yet: at level 3 the
    // icon of rung 3 is locked and that of rung 2 is free.
    for (const ACHIEVEMENT_TYPE& rung : ladder_)
        if (rung.iconNum == icon->getIconNum() && rung.iconName == icon->getIconName() && rung.achievementId >= current)
            return true;
    return false;
}

void AchievementManager::addIconLock(ListIconView* icon) {
    // The name check keeps a second call from stacking another mark on the same icon.
    if (!getIconIsLock(icon) || icon->childByName(AchievementLockView::kName)) return;
    AchievementLockView* mark = AchievementLockView::create();
    if (!mark) return;
    const Size size = icon->contentSize();
    mark->setPosition(size.width * 0.5f, size.height * 0.5f);
    icon->addChild(mark, 1, AchievementLockView::kName);
}

void AchievementManager::onClickIconLock(ListIconView* icon) {
    if (!getIconIsLock(icon)) return;
    UiLayer* ui = UiLayer::getInstance();
    AchievementView* panel = AchievementView::create();
    if (!panel || !ui) return;
    // The lock test has passed, so some rung names this icon and the level handed over is not 0.
    panel->onClickAchievement(rewardLevelOf(icon));
    ui->addSUINode(panel, ADD_UI_SCALE);
}
