/*
 * Adds hops to a straight move; each update computes the full offset from the position recorded at
 * start.
 */
#include "engine/actions/jump_by_action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

JumpByAction::JumpByAction(float seconds, Vec2 by, float height, int jumps)
    : TimedAction(seconds), by_(by), height_(std::isfinite(height) ? height : 0), jumps_(std::max(jumps, 0)) {}

void JumpByAction::start(Node* target) {
    TimedAction::start(target);
    if (!target) return;
    from_ = target->position();
    track_.begin(from_);
}

void JumpByAction::update(float t) {
    if (!target_) return;
    if (t == 1.0f) {
        track_.apply(target_, from_ + by_);  // every hop has landed
        return;
    }
    float phase = std::fmod(t * float(jumps_), 1.0f);
    // An easing may dip below 0, and fmod keeps the sign; this brings the phase back into 0 to 1.
    if (phase < 0) phase += 1;
    // The factor is 0 at both ends of a hop and 1 in the middle: two jumps at t = 0.25 give phase
    // 0.5 and the full height.
    float hop = height_ * 4 * phase * (1 - phase);
    track_.apply(target_, {from_.x + by_.x * t, from_.y + by_.y * t + hop});
}

}  // namespace engine
