/*
 * Changes one node property along a straight line. start() reads the present value and works out
 * the end value once; update() mixes the two for the progress it is given, so a skipped frame does
 * no harm to the result. Position goes through the track, so that other movers can share the node.
 */
#include "engine/actions/tween_action.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

namespace {

// Clamped because an easing can overshoot: an opacity of 280 would otherwise wrap round to 24 in a
// byte.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

TweenAction::TweenAction(Property property, Mode mode, float seconds, float x, float y, float z)
    : TimedAction(seconds), property_(property), mode_(mode), given_{x, y, z} {
    // A NaN or infinity would reach the node through the updates, so it counts as 0.
    for (float& v : given_)
        if (!std::isfinite(v)) v = 0;
}

// The start value is read anew on each start, so a By tween inside a repeat goes on from where the
// last round ended.
void TweenAction::start(Node* target) {
    TimedAction::start(target);
    if (!target) return;
    switch (property_) {
    case Property::Position:
        from_[0] = target->x();
        from_[1] = target->y();
        track_.begin(target->position());
        break;
    case Property::Scale:
        from_[0] = target->scaleX();
        from_[1] = target->scaleY();
        break;
    case Property::Rotation:
        from_[0] = target->rotation();
        break;
    case Property::Opacity:
        from_[0] = target->opacity();
        break;
    case Property::Color:
        from_[0] = target->color().r;
        from_[1] = target->color().g;
        from_[2] = target->color().b;
        break;
    }
    // From 2 with 3 given, To ends at 3, By at 5, and By on a scale at 6.
    for (int i = 0; i < 3; ++i) {
        if (mode_ == Mode::To)
            to_[i] = given_[i];
        else if (property_ == Property::Scale)
            to_[i] = from_[i] * given_[i];
        else
            to_[i] = from_[i] + given_[i];
    }
}

void TweenAction::update(float t) {
    if (!target_) return;
    float v[3];
    // Progress may pass 1 on the way under an overshooting curve: from 0 to 100, t = 1.1 gives
    // 110.
    for (int i = 0; i < 3; ++i) v[i] = t == 1.0f ? to_[i] : from_[i] + (to_[i] - from_[i]) * t;
    switch (property_) {
    case Property::Position:
        track_.apply(target_, {v[0], v[1]});
        break;
    case Property::Scale:
        target_->setScale(v[0], v[1]);
        break;
    case Property::Rotation:
        target_->setRotation(v[0]);
        break;
    case Property::Opacity:
        target_->setOpacity(toByte(v[0]));
        break;
    case Property::Color:
        target_->setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])});
        break;
    }
}

// Passes on the given values, not the computed end, so the copy measures from its own node when it
// starts.
Action* TweenAction::clone() const {
    return cloned(new TweenAction(property_, mode_, duration_, given_[0], given_[1], given_[2]));
}

}  // namespace engine
