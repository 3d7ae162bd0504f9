/*
 * Counts uses and marks the cards whose number the count has reached. The constructor calls reset,
 * so the card table is filled before the first use.
 */
#include "game/rewards/collection_manager.h"

#include <limits>

#include "game/rewards/card_announcement.h"
#include "game/state/local_manager.h"
#include "game/state/relaunch.h"

CollectionManager* CollectionManager::getInstance() {
    static CollectionManager* instance = resetOnRelaunch(new CollectionManager());
    return instance;
}

void CollectionManager::reset() {
    cards_.clear();
    // Card 1 comes with use 5, card 2 with 105 and card 12 with 1105.
    for (int32_t id = 1; id <= kCardCount; ++id) cards_.push_back({id, 5 + 100 * (id - 1), false});
    collectionNum_ = 0;
}

COLLECTION_TYPE CollectionManager::getCollect(int32_t id) const {
    for (const COLLECTION_TYPE& card : cards_)
        if (card.cardId == id) return card;
    return {id, 0, false};
}

void CollectionManager::onOpenCollect() {
    if (collectionNum_ < std::numeric_limits<int32_t>::max()) ++collectionNum_;
    LocalManager* local = LocalManager::getInstance();
    local->onWriteLocal_CollectNum();
    // Reached rather than equal: a count carried over from an edited store still wins its cards.
    int32_t won = 0;
    // A count of 210 with no cards yet wins 1, 2 and 3 together; won keeps the last, so only card
    // 3 is announced.
    for (COLLECTION_TYPE& card : cards_) {
        if (card.collected || collectionNum_ < card.cardNum) continue;
        card.collected = true;
        won = card.cardId;
    }
    if (won == 0) return;
    local->onWriteLocal_Collect();
    rewards::announceCard(won);
}
