#pragma once
// Fills the icon slots of the promotion panels and keeps the slots whose picture is still on its
// way, to fill them when it has arrived. Slots are held weakly: a panel may go at any time.

#include <deque>
#include <vector>

#include "engine/core/node.h"
#include "game/promotion/app_catalogue.h"
#include "game/promotion/app_type.h"

class AppIconQueue {
public:
    // Shows the slot, names it after the app (taps find the app by that name) and puts the picture
    // in it, covering the slot exactly; without a picture the slot is queued.
    void addIcon(engine::Node* slot, APP_CATALOGUE catalogue, size_t index);
    // Fills the queued slots whose pictures have arrived; true while some still wait.
    bool fillArrived();
    bool empty() const { return pending_.empty(); }
    size_t size() const { return pending_.size(); }

    // The picture inside a filled slot, if any (tests and dumps look for it by this name).
    static constexpr const char* kPictureName = "app_picture";

private:
    static bool putPicture(engine::Node* slot, const APP_TYPE& app);
    struct Pending {
        engine::WeakRef<engine::Node> slot;
        APP_CATALOGUE catalogue;
        size_t index;
    };
    std::deque<Pending> pending_;
};

class AppDrawPool;
// Fills the slots (children of slots, in child order) with apps drawn at random from the pool,
// which is first filled with the whole catalogue; more slots than apps leaves the rest hidden.
void addIconsAtRandom(engine::Node* slots, APP_CATALOGUE catalogue, AppDrawPool& pool, AppIconQueue& queue);

// The half-second retry of the panels: runs queue.fillArrived() on owner until nothing waits.
void scheduleAppIconRetry(engine::Node* owner, AppIconQueue* queue);
