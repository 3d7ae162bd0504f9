/*
 * Draws without repeats by moving a random entry from the pool to the drawn list; fill restarts
 * both.
 */
#include "game/promotion/app_draw_pool.h"

#include <cstdlib>

void AppDrawPool::fill(size_t count) {
    pool_.clear();
    drawn_.clear();
    for (size_t i = 0; i < count; ++i) pool_.push_back(static_cast<int32_t>(i));
}

int32_t AppDrawPool::getSuiJiShu() {
    if (pool_.empty()) return -1;
    // With {0, 2, 3} left and rand() giving 7, k is 1: 2 is drawn and {0, 3} stays.
    const size_t k = static_cast<size_t>(std::rand()) % pool_.size();
    const int32_t index = pool_[k];
    pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(k));  // the others keep their order
    drawn_.push_back(index);
    return index;
}
