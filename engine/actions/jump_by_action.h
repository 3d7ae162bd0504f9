#pragma once
#include "engine/actions/action.h"
#include "engine/actions/position_track.h"

namespace engine {

// Hops along a straight line: each hop is a parabola `height` above the line.
class JumpByAction : public TimedAction {
public:
    JumpByAction(float seconds, Vec2 by, float height, int jumps);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override { return cloned(new JumpByAction(duration_, by_, height_, jumps_)); }

private:
    Vec2 by_, from_;
    float height_;
    int jumps_;
    PositionTrack track_;
};

}  // namespace engine
