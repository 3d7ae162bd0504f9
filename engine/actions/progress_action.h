#pragma once
#include <functional>

#include "engine/actions/action.h"

namespace engine {

// Hands the progress to a call-back each frame: custom animations without a class of their own.
class ProgressAction : public TimedAction {
public:
    ProgressAction(float seconds, std::function<void(Node*, float)> fn) : TimedAction(seconds), fn_(std::move(fn)) {}
    void update(float t) override {
        if (fn_ && target_) fn_(target_, t);
    }
    Action* clone() const override { return cloned(new ProgressAction(duration_, fn_)); }

private:
    std::function<void(Node*, float)> fn_;
};

}  // namespace engine
