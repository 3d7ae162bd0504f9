#include "game/rewards/collection_manager.h"

CollectionManager* CollectionManager::getInstance() {
    static CollectionManager* instance = new CollectionManager();
    return instance;
}

void CollectionManager::reset() {
    cards_.clear();
    for (int32_t id = 1; id <= kCardCount; ++id) cards_.push_back({id, 5 + 100 * (id - 1), false});
}

COLLECTION_TYPE CollectionManager::getCollect(int32_t id) const {
    for (const COLLECTION_TYPE& card : cards_)
        if (card.cardId == id) return card;
    return {id, 0, false};
}
