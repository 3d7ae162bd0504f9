#pragma once
// The twelve picture cards and whether each is collected. The collection panel joins this class
// with the card screens.

#include <cstdint>
#include <vector>

struct COLLECTION_TYPE {
    int32_t cardId = 0;
    int32_t cardNum = 0;   // 5 + 100 × (cardId − 1)
    bool collected = false;
};

class CollectionManager {
public:
    static constexpr int32_t kCardCount = 12;
    static CollectionManager* getInstance();
    virtual ~CollectionManager() = default;

    COLLECTION_TYPE getCollect(int32_t id) const;
    // Winning a card is not part of the game yet: taps of items reach here and change nothing.
    void onOpenCollect() {}
    std::vector<COLLECTION_TYPE>& cards() { return cards_; }
    void reset();

private:
    CollectionManager() { reset(); }
    std::vector<COLLECTION_TYPE> cards_;
};
