/*
 * Puts the lock badge on once; a repeated call finds the "lock" child and stops.
 */
#include "game/views/lock_view.h"

#include "engine/media/sprite.h"
#include "game/state/lock_manager.h"

void LockView::addLockPng() {
    setName(LockManager::kLockViewName);
    if (childByName("lock")) return;
    if (auto* badge = engine::Sprite::create("lock_ad.png")) addChild(badge, 0, "lock");
}
