/*
 * Feeds eased progress to the timed action it wraps and holds; start and stop are passed on as
 * well, so the inner action does all the work on the node.
 */
#include "engine/actions/eased_action.h"

namespace engine {

EasedAction::EasedAction(TimedAction* inner, Easing easing)
    : TimedAction(inner->duration()), inner_(inner), easing_(easing ? easing : easeLinear) {
    inner_->retain();
}

EasedAction::~EasedAction() { inner_->release(); }

void EasedAction::start(Node* target) {
    TimedAction::start(target);
    inner_->start(target);
}

void EasedAction::update(float t) {
    // Exactly 1 skips the curve, so the inner action lands on its end value whatever a custom
    // easing returns.
    if (target_) inner_->update(t == 1.0f ? 1.0f : easing_(t));
}

void EasedAction::stop() {
    inner_->stop();
    TimedAction::stop();
}

Action* EasedAction::clone() const {
    return cloned(new EasedAction(static_cast<TimedAction*>(inner_->clone()), easing_));
}

}  // namespace engine
