#pragma once
// Catalogue indices not shown yet, drawn at random without repeats.

#include <cstddef>
#include <cstdint>
#include <vector>

class AppDrawPool {
public:
    void fill(size_t count);  // 0 … count − 1
    // A random index taken out of the pool (rand() modulo its size), or −1 once it is empty.
    int32_t getSuiJiShu();
    const std::vector<int32_t>& drawn() const { return drawn_; }
    size_t remaining() const { return pool_.size(); }

private:
    std::vector<int32_t> pool_;
    std::vector<int32_t> drawn_;
};
