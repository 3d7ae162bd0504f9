/*
 * Keeps the list of items still locked, puts badges on them and opens one when its rewarded video
 * closes. A tap remembers the item twice, as a weak reference to its node and as a copied name and
 * number, and then asks for the video. onRewardVideoClose uses the node if it still exists, to
 * play the opening on screen, and otherwise just the record. An item is locked exactly as long as
 * its name and number are in locks_; the badge is only its picture.
 */
#include "game/state/lock_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "game/app/effect_layer.h"
#include "game/app/ui_layer.h"
#include "game/platform/sdk_manager.h"
#include "game/state/lock_table.h"
#include "game/views/lock_view.h"
#include "game/state/sound_manager.h"
#include "game/views/video_fail_view.h"
#include "game/views/video_loading_view.h"
#include "game/views/list_icon_view.h"
#include "game/state/relaunch.h"

namespace {

// The badge's place on its item, as fractions of the item's content size.
constexpr float kIconBadgeX = 0.5f, kIconBadgeY = 0.4f;
// Tool badges sit lower than icon badges: on an item 200 wide and 100 high, a tool's badge is at
// (100, 20) and an icon's at (100, 40).
constexpr float kToolBadgeX = 0.5f, kToolBadgeY = 0.2f;
// The lock opens a moment after the video panel has gone, so the child sees it happen.
constexpr float kOpenDelay = 0.2f;

}  // namespace

LockManager* LockManager::getInstance() {
    static LockManager* instance = resetOnRelaunch(new LockManager());
    return instance;
}

LockManager::LockManager() { reset(); }

// Builds 3 numbers times 9 dress-up kinds, 27 locks, then 3 times 7 makeup kinds, 21, for 48 in
// all. The list is emptied first so that a second call does not double it. The kind lookups are
// used without a null test, so each locked kind needs a row in its table.
void LockManager::reset() {
    locks_.clear();
    for (int32_t n : kLockedNumbers)
        for (DRESSUP_LIST kind : kLockedDressUpKinds) locks_.push_back({std::string(dressUpKind(kind)->iconName), n});
    for (int32_t n : kLockedNumbers)
        for (MAKEUP_LIST kind : kLockedMakeUpKinds) locks_.push_back({std::string(makeUpKind(kind)->iconName), n});
    openLock_.reset();
    openLockRecord_ = {};
    rewardVideoStepView_.reset();
    rewardVideoStepNum_ = 0;
    rewardVideoSuccess_ = false;
}

bool LockManager::getIsLock(std::string_view name, int32_t number) const {
    return std::any_of(locks_.begin(), locks_.end(),
                       [&](const LOCK_TYPE& l) { return l.number == number && l.name == name; });
}

bool LockManager::getNodeIsLock(const engine::Node* node) const {
    return node && getIsLock(node->name(), node->tag());
}

void LockManager::addLockView(engine::Node* item, float xFraction, float yFraction) {
    if (item->childByName(kLockViewName)) return;  // one badge an item, however often it is built
    LockView* badge = LockView::create();
    if (!badge) return;
    badge->addLockPng();
    const engine::Size size = item->contentSize();
    badge->setPosition(size.width * xFraction, size.height * yFraction);
    item->addChild(badge);
}

void LockManager::addIconLock(engine::Node* icon, std::string_view iconName, int32_t iconNumber) {
    if (icon && getIsLock(iconName, iconNumber)) addLockView(icon, kIconBadgeX, kIconBadgeY);
}

void LockManager::addNodeLock(engine::Node* node) {
    // A null node counts as not locked, so addLockView, which does not test its item, never gets
    // one from here.
    if (getNodeIsLock(node)) addLockView(node, kToolBadgeX, kToolBadgeY);
}

// The name is copied into the record because the node that owns it may be gone before the video
// ends.
void LockManager::rememberOpenLock(engine::Node* item, std::string_view name, int32_t number) {
    setOpenLock(item);
    openLockRecord_ = {std::string(name), number};
}

void LockManager::onClickIconLock(engine::Node* icon, std::string_view iconName, int32_t iconNumber) {
    rememberOpenLock(icon, iconName, iconNumber);
    onRewardVideoOpen(iconName, iconNumber);
}

void LockManager::onClickNodeLock(engine::Node* node) {
    if (!node) return;
    rememberOpenLock(node, node->name(), node->tag());
    onRewardVideoOpen(node->name(), node->tag());
}

void LockManager::onRewardVideoOpen(std::string_view name, int32_t number) {
    UiLayer* ui = UiLayer::getInstance();
    if (SDKManager::isRewardVideoLoader()) {
        if (VideoLoadingView* loading = VideoLoadingView::create()) {
            // The panel is named and added before the video is asked for, so onRewardVideoClose
            // finds it by this name however soon it runs.
            loading->setName(VideoLoadingView::kName);
            ui->addChild(loading);
        }
        SDKManager::showRewardVideo();
    } else if (VideoFailView* fail = VideoFailView::create()) {
        ui->addChild(fail);
    }
}

void LockManager::onRewardVideoClose() {
    UiLayer::getInstance()->removeChildByName(VideoLoadingView::kName, true);
    // Holds a counted reference, so the item cannot be destroyed while the rest of this method
    // uses it.
    engine::Ref<engine::Node> item = openLock_.lock();
    if (!item) {
        // The item left the screen while its video played: the child still watched it, so the
        // item is open wherever it shows up next in this run.
        if (!openLockRecord_.name.empty()) removeLock(nullptr, openLockRecord_.name, openLockRecord_.number);
        // Emptied so that another close without a new tap has nothing left to open.
        openLockRecord_ = {};
        return;
    }
    using namespace engine::act;
    // The action belongs to the item, so a screen switch that removes the item also drops it.
    item->run(sequence({delay(kOpenDelay), call([this, weak = engine::WeakRef<engine::Node>(item.get()),
                                                 record = openLockRecord_] {
                            engine::Node* opened = weak.get();
                            if (!opened) return;
                            removeLock(opened, record.name, record.number);
                            EffectLayer::getInstance()->addParticle("xiaoxing.plist", opened);
                            SoundManager::getInstance()->onPlayEffect("lingling.mp3");
                            // If another item was tapped during the delay, openLock_ already
                            // refers to that one, and clearing it here would lose the newer
                            // request.
                            if (openLock_.get() == opened) {
                                openLock_.reset();
                                openLockRecord_ = {};
                            }
                        })}));
}

// A null item removes just the list entry. With a node its badge goes too; other nodes showing the
// same item are not touched. A name and number no longer in the list change nothing there.
void LockManager::removeLock(engine::Node* item, std::string_view name, int32_t number) {
    std::erase_if(locks_, [&](const LOCK_TYPE& l) { return l.number == number && l.name == name; });
    if (item) item->removeChildByName(kLockViewName, true);
}

void LockManager::removeIconLock(engine::Node* icon, std::string_view iconName, int32_t iconNumber) {
    removeLock(icon, iconName, iconNumber);
}

void LockManager::removeNodeLock(engine::Node* node) {
    if (node) removeLock(node, node->name(), node->tag());
}

bool LockManager::getIconIsLock(const ListIconView* icon) const {
    return icon && getIsLock(icon->getIconName(), icon->getIconNum());
}

// The overloads for ListIconView ignore null and pass the icon's own name and number to the
// general versions above, so both routes share one lock list.
void LockManager::addIconLock(ListIconView* icon) {
    if (icon) addIconLock(icon, icon->getIconName(), icon->getIconNum());
}

void LockManager::onClickIconLock(ListIconView* icon) {
    if (icon) onClickIconLock(icon, icon->getIconName(), icon->getIconNum());
}

void LockManager::removeIconLock(ListIconView* icon) {
    if (icon) removeIconLock(icon, icon->getIconName(), icon->getIconNum());
}
