/*
 * Walks through its steps with one index: advance starts a step only when its turn comes, hands it
 * the time left and moves on once it is done. The late start matters, because a tween reads its
 * start value from the node in start().
 */
#include "engine/actions/sequence_action.h"

namespace engine {

SequenceAction::SequenceAction(const std::vector<Action*>& steps) {
    // Summed in double, so rounding does not build up over many short steps.
    double total = 0;
    for (Action* a : steps) {
        if (!a) continue;
        a->retain();
        steps_.push_back(a);
        total += a->duration();
    }
    duration_ = static_cast<float>(total);
}

SequenceAction::~SequenceAction() {
    for (Action* a : steps_) a->release();
}

void SequenceAction::start(Node* target) {
    Action::start(target);
    index_ = 0;
    started_ = true;
    stepStarted_ = false;
}

double SequenceAction::advance(double dt) {
    if (!started_) return dt;
    double left = dt;
    while (index_ < steps_.size()) {
        Action* step = steps_[index_];
        if (!stepStarted_) {
            step->start(target_);
            stepStarted_ = true;
        }
        // A step that needs 0.02 of a 0.05 s frame leaves 0.03 for the next one.
        left = step->advance(left);
        if (!target_) return 0;  // a call-back stopped this sequence: no later step may run
        if (!step->done()) return 0;
        ++index_;
        stepStarted_ = false;
    }
    return left;
}

void SequenceAction::stop() {
    // Only the step under way is stopped: earlier ones have finished and later ones have not
    // started.
    if (index_ < steps_.size() && stepStarted_) steps_[index_]->stop();
    stepStarted_ = false;
    Action::stop();
}

Action* SequenceAction::clone() const {
    std::vector<Action*> copies;
    for (Action* a : steps_) copies.push_back(a->clone());
    return cloned(new SequenceAction(copies));
}

}  // namespace engine
