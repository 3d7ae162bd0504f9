#pragma once
// Per-node records kept in the order nodes first got one, so that stepping them is the same in
// every run (pointer-keyed hash order is not). Records are detached at once but freed only by
// compact(), which the owner calls when no step is walking them.

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

template <class Record>  // Record has `Node* target` and `bool removed`
class TargetTable {
public:
    Record* find(const Node* target) const {
        auto it = byTarget_.find(target);
        return it == byTarget_.end() ? nullptr : it->second;
    }
    Record* findOrAdd(Node* target) {
        if (Record* r = find(target)) return r;
        order_.push_back(std::make_unique<Record>());
        Record* r = order_.back().get();
        r->target = target;
        byTarget_[target] = r;
        return r;
    }
    // The record, now marked removed and no longer found; none if the target had none.
    Record* detach(const Node* target) {
        auto it = byTarget_.find(target);
        if (it == byTarget_.end()) return nullptr;
        Record* r = it->second;
        byTarget_.erase(it);
        r->removed = true;
        return r;
    }
    // Index access stays valid while records are added (their addresses are stable).
    size_t size() const { return order_.size(); }
    Record* at(size_t i) const { return order_[i].get(); }
    // Frees removed records and those that `empty` says hold nothing any more.
    template <class IsEmpty>
    void compact(IsEmpty empty) {
        for (auto& r : order_)
            if (!r->removed && empty(*r)) detach(r->target);
        std::erase_if(order_, [](const auto& r) { return r->removed; });
    }
    void clear() {
        order_.clear();
        byTarget_.clear();
    }

private:
    std::vector<std::unique_ptr<Record>> order_;
    std::unordered_map<const Node*, Record*> byTarget_;
};

}  // namespace engine
