/*
 * Puts the lock picture at its own origin; whoever adds the view places it.
 */
#include "game/rewards/achievement_lock_view.h"

#include "engine/media/sprite.h"

void AchievementLockView::onRun() {
    if (engine::Sprite* mark = engine::Sprite::create("lock_achievement.png")) {
        mark->setPosition(0, 0);
        addChild(mark, 0, "lock");
    }
}
