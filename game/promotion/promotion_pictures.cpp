/*
 * Looks up pictures by address and drops the least recently used ones once their total bytes pass
 * the budget. A counter that rises with each hit and each store stands in for time.
 */
#include "game/promotion/promotion_pictures.h"

#include "engine/media/image_shrink.h"

engine::Image* PromotionPictures::find(std::string_view url) {
    auto it = entries_.find(url);
    if (it == entries_.end()) return nullptr;
    it->second.lastUse = ++clock_;
    return it->second.image.get();
}

engine::Image* PromotionPictures::keep(const std::string& url, engine::Image* decoded, int maxSide,
                                       std::vector<std::string>& dropped) {
    if (!decoded || decoded->empty()) return nullptr;
    engine::Ref<engine::Image> kept(decoded);
    if (engine::Image* smaller = engine::shrinkToFit(*decoded, maxSide)) kept = engine::Ref<engine::Image>(smaller);

    // The replaced picture's bytes leave the total first; otherwise keeping one address twice
    // would count both.
    if (auto old = entries_.find(url); old != entries_.end()) {
        bytes_ -= old->second.image->byteSize();
        entries_.erase(old);
    }
    bytes_ += kept->byteSize();
    entries_[url] = Entry{kept, ++clock_};

    // A lone picture larger than the budget stays. Two entries or more also mean that one other
    // than url exists, so oldest is found.
    while (bytes_ > budget_ && entries_.size() > 1) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first != url && (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        bytes_ -= oldest->second.image->byteSize();
        dropped.push_back(oldest->first);
        entries_.erase(oldest);
    }
    return kept.get();
}

void PromotionPictures::clear() {
    entries_.clear();
    bytes_ = 0;
    clock_ = 0;
}
