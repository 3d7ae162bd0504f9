#pragma once
#include "engine/actions/action.h"

namespace engine {

// Lets time pass; the spacer of sequences.
class DelayAction : public TimedAction {
public:
    explicit DelayAction(float seconds) : TimedAction(seconds) {}
    void update(float) override {}
    Action* clone() const override { return cloned(new DelayAction(duration_)); }
};

}  // namespace engine
