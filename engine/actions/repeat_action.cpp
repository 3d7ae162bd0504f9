/*
 * Plays one body over and over: advance starts it when needed, feeds it the remaining time and
 * counts a round when it finishes. The same object is restarted each round, so its start must
 * reset its state.
 */
#include "engine/actions/repeat_action.h"

#include <limits>

#include "engine/core/clock.h"

namespace engine {

RepeatAction::RepeatAction(Action* body, int times) : body_(body), times_(times) {
    body_->retain();
    duration_ = times < 0 ? std::numeric_limits<float>::infinity() : body->duration() * float(times);
}

RepeatAction::~RepeatAction() { body_->release(); }

void RepeatAction::start(Node* target) {
    Action::start(target);
    rounds_ = 0;
    started_ = true;
    bodyStarted_ = false;
}

double RepeatAction::advance(double dt) {
    if (!started_ || done()) return dt;
    double left = dt;
    for (;;) {
        if (!bodyStarted_) {
            body_->start(target_);
            bodyStarted_ = true;
        }
        left = body_->advance(left);
        if (!target_) return 0;  // stopped from a call-back
        if (!body_->done()) return 0;
        ++rounds_;
        // Cleared before the return, so a later stop() does not reach a body that has already
        // finished.
        bodyStarted_ = false;
        if (done()) return left;
        // A body such as a lone call uses no time, so without this exit an endless repeat would
        // never leave the loop.
        if (body_->duration() <= kTimeEpsilon) return 0;
    }
}

void RepeatAction::stop() {
    if (bodyStarted_) body_->stop();
    bodyStarted_ = false;
    Action::stop();
}

Action* RepeatAction::clone() const { return cloned(new RepeatAction(body_->clone(), times_)); }

}  // namespace engine
