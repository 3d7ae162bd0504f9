/*
 * Runs its parts side by side on one node: start starts them all, and each advance offers every
 * unfinished part the same full time, not what another part left over.
 */
#include "engine/actions/together_action.h"

#include <algorithm>

namespace engine {

TogetherAction::TogetherAction(const std::vector<Action*>& parts) {
    for (Action* a : parts) {
        if (!a) continue;
        a->retain();
        parts_.push_back(a);
        duration_ = std::max(duration_, a->duration());
    }
}

TogetherAction::~TogetherAction() {
    for (Action* a : parts_) a->release();
}

// A group without parts is done as soon as it is started, since all_of holds for an empty list.
bool TogetherAction::done() const {
    return started_ && std::all_of(parts_.begin(), parts_.end(), [](Action* a) { return a->done(); });
}

void TogetherAction::start(Node* target) {
    Action::start(target);
    started_ = true;
    for (Action* a : parts_) a->start(target);
}

double TogetherAction::advance(double dt) {
    if (!started_ || done()) return dt;
    double left = dt;
    for (Action* a : parts_) {
        if (a->done()) continue;
        // The part that ends last leaves the least: rests of 0.03 and 0.01 make 0.01 for the
        // group. Parts that ended in earlier frames are skipped and do not count.
        left = std::min(left, a->advance(dt));
        if (!target_) return 0;  // stopped from a call-back
    }
    return done() ? left : 0;
}

void TogetherAction::stop() {
    for (Action* a : parts_) a->stop();
    Action::stop();
}

Action* TogetherAction::clone() const {
    std::vector<Action*> copies;
    for (Action* a : parts_) copies.push_back(a->clone());
    return cloned(new TogetherAction(copies));
}

}  // namespace engine
