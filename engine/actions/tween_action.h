#pragma once
#include "engine/actions/action.h"
#include "engine/actions/position_track.h"

namespace engine {

// A straight-line change of one node property from its value at the start to a target, absolute or
// relative to the start. The value at t = 1 is the target itself, not a sum that may drift.
class TweenAction : public TimedAction {
public:
    enum class Property { Position, Scale, Rotation, Opacity, Color };
    enum class Mode { To, By };
    TweenAction(Property property, Mode mode, float seconds, float x, float y = 0, float z = 0);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

private:
    Property property_;
    Mode mode_;
    float given_[3];
    float from_[3] = {0, 0, 0};
    float to_[3] = {0, 0, 0};
    PositionTrack track_;
};

}  // namespace engine
