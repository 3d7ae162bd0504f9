/*
 * Puts apps into icon slots and completes those whose picture comes late. addIconsAtRandom draws
 * an index for each slot, and addIcon shows the slot and queues it if no picture can be put in
 * yet. scheduleAppIconRetry tries the queue at once and then every half second while something
 * waits. Queue entries hold a catalogue and an index instead of a record pointer, so the record is
 * looked up anew on each try.
 */
#include "game/promotion/app_icon_queue.h"

#include "engine/actions/action.h"
#include "engine/media/sprite.h"
#include "game/promotion/app_draw_pool.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/app_slot_label.h"

namespace {

constexpr float kRetrySeconds = 0.5f;
constexpr int kRetryTag = 1210;

// Null once the index is past the list, as happens after AppManager::reset has emptied the
// catalogues.
const APP_TYPE* recordAt(APP_CATALOGUE catalogue, size_t index) {
    const auto& apps = AppManager::getInstance()->getApps(catalogue);
    return index < apps.size() ? &apps[index] : nullptr;
}

}  // namespace

// False means "not yet": addIcon then queues the slot and fillArrived keeps it queued.
bool AppIconQueue::putPicture(engine::Node* slot, const APP_TYPE& app) {
    if (!app.picture || app.picture->empty()) return false;
    engine::Sprite* picture = engine::Sprite::create(app.picture.get());
    if (!picture) return false;
    const engine::Size size = slot->contentSize();
    // An earlier picture goes first, so a slot filled again holds just one.
    slot->removeChildByName(kPictureName, true);
    picture->setName(kPictureName);
    picture->setAnchor({0.5f, 0.5f});
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Width and height are scaled separately: a 128 by 64 picture in a 96 by 96 slot gets 0.75 and
    // 1.5, filling it without keeping its proportions.
    picture->setScale(size.width / app.picture->width(), size.height / app.picture->height());
    slot->addChild(picture, -1);
    return true;
}

void AppIconQueue::addIcon(engine::Node* slot, APP_CATALOGUE catalogue, size_t index) {
    const APP_TYPE* app = recordAt(catalogue, index);
    if (!slot || !app) return;
    slot->setVisible(true);
    slot->setColor({255, 255, 255});
    if (engine::Node* label = slot->childByName("name")) setNodeText(label, app->app_name);
    slot->setName(app->app_name);
    // Lets AppManager ask again for a picture it had dropped from memory; for one it still holds,
    // or one that failed to come, this does nothing.
    AppManager::getInstance()->onPictureWanted(catalogue, index);
    if (!putPicture(slot, *app)) pending_.push_back({slot, catalogue, index});
}

bool AppIconQueue::fillArrived() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        engine::Node* slot = it->slot.get();
        const APP_TYPE* app = recordAt(it->catalogue, it->index);
        if (!slot || !app) {
            it = pending_.erase(it);  // the panel or the run is gone: nothing left to fill
            continue;
        }
        AppManager::getInstance()->onPictureWanted(it->catalogue, it->index);
        if (putPicture(slot, *app)) {
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    return !pending_.empty();
}

namespace {

// Each action is one delay and one try, and a new one starts only while slots still wait, so the
// chain ends by itself.
void runRetry(engine::Node* owner, AppIconQueue* queue) {
    using namespace engine::act;
    // The action belongs to the panel, so the retries end with it; the queue is the panel's too.
    engine::Action* retry = sequence({delay(kRetrySeconds), call([owner, queue] {
                                          if (queue->fillArrived()) runRetry(owner, queue);
                                      })});
    retry->setTag(kRetryTag);
    owner->run(retry);
}

}  // namespace

void scheduleAppIconRetry(engine::Node* owner, AppIconQueue* queue) {
    // fillArrived runs before the check for a running chain, so pictures already there show at
    // once either way.
    if (!owner || !queue || !queue->fillArrived()) return;
    if (owner->actionByTag(kRetryTag)) return;  // one chain of retries a panel
    runRetry(owner, queue);
}

void addIconsAtRandom(engine::Node* slots, APP_CATALOGUE catalogue, AppDrawPool& pool, AppIconQueue& queue) {
    // Filled before the null check, so the pool holds the whole catalogue even when there are no
    // slots.
    pool.fill(AppManager::getInstance()->getApps(catalogue).size());
    if (!slots) return;
    // A copy: filling renames the slots, never adds or removes one.
    const std::vector<engine::Node*> children = slots->children();
    for (engine::Node* slot : children) {
        const int32_t index = pool.getSuiJiShu();
        // With 3 apps and 5 slots the first three are filled, and the last two keep the visibility
        // they had.
        if (index < 0) break;
        queue.addIcon(slot, catalogue, static_cast<size_t>(index));
    }
    evenRowLabels(slots);
}
