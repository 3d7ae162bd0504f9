#pragma once
// The pictures of promoted apps: one per address, shrunk to the size the panels show them, all of
// them within a memory budget. A catalogue may name 240 pictures of 4096 × 4096; kept as they came
// they took gigabytes, shown they are a few hundred pixels across.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/media/image.h"

class PromotionPictures {
public:
    // Forty-eight megabytes hold well over a hundred icons at a phone's scale, many times what
    // the panels show at once, so a picture is dropped only when a catalogue is larger than any
    // panel needs, and a phone's memory is never at stake.
    static constexpr size_t kDefaultBudgetBytes = 48u << 20;

    // The picture kept for url, marked as just used; none when there is none.
    engine::Image* find(std::string_view url);
    // Keeps decoded for url, shrunk so no side is above maxSide, and returns what is kept. To stay
    // within the budget the pictures used longest ago are dropped (never the one just kept); their
    // addresses are added to dropped.
    engine::Image* keep(const std::string& url, engine::Image* decoded, int maxSide,
                        std::vector<std::string>& dropped);

    size_t bytes() const { return bytes_; }
    size_t size() const { return entries_.size(); }
    void setBudget(size_t bytes) { budget_ = bytes; }
    void clear();

private:
    struct Entry {
        engine::Ref<engine::Image> image;
        uint64_t lastUse = 0;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    uint64_t clock_ = 0;
    size_t bytes_ = 0;
    size_t budget_ = kDefaultBudgetBytes;
};
