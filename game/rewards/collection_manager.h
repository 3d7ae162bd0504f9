#pragma once
// The twelve picture cards and whether each is collected. A card is won by playing: every use of
// an item or a tool counts, and card N comes with use 5 + 100 × (N − 1).

#include <cstdint>
#include <vector>

struct COLLECTION_TYPE {
    int32_t cardId = 0;
    int32_t cardNum = 0;   // the use that wins the card: 5 + 100 × (cardId − 1)
    bool collected = false;
};

class CollectionManager {
public:
    static constexpr int32_t kCardCount = 12;
    static CollectionManager* getInstance();
    virtual ~CollectionManager() = default;

    COLLECTION_TYPE getCollect(int32_t id) const;
    // One more use of an item or a tool: counted and saved; a card whose number it reaches is
    // collected, saved and announced.
    void onOpenCollect();
    int32_t getCollectionNum() const { return collectionNum_; }
    void setCollectionNum(int32_t n) { collectionNum_ = n < 0 ? 0 : n; }
    std::vector<COLLECTION_TYPE>& cards() { return cards_; }
    void reset();

private:
    CollectionManager() { reset(); }
    std::vector<COLLECTION_TYPE> cards_;
    int32_t collectionNum_ = 0;
};
