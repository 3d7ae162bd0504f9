/*
 * Turns elapsed seconds into the fraction passed to update(); start() must come first, and rewinds
 * a finished action.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace engine {

Action* Action::cloned(Action* copy) const {
    copy->tag_ = tag_;
    copy->autorelease();
    return copy;
}

TimedAction::TimedAction(float duration) {
    // NaN, infinite and negative durations become 0, which ends on the first advance() before the
    // division is reached.
    duration_ = std::isfinite(duration) && duration > 0 ? duration : 0.0f;
}

bool TimedAction::done() const { return finished_; }

void TimedAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    started_ = true;
    finished_ = false;
}

double TimedAction::advance(double dt) {
    if (!started_ || finished_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        // From 0.25 of 0.3 s, a dt of 0.1 leaves 0.05; the max covers ending early within the
        // epsilon.
        double left = std::max(0.0, elapsed_ - duration_);
        elapsed_ = duration_;
        finished_ = true;
        update(1.0f);  // exactly the end value, whatever the frames were
        return left;
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

}  // namespace engine
