#pragma once
#include <functional>

#include "engine/actions/action.h"

namespace engine {

// Happens at once, in the frame its turn comes; uses no time of the frame.
class InstantAction : public Action {
public:
    enum class Kind { Call, Show, Hide, RemoveSelf };
    explicit InstantAction(Kind kind, std::function<void()> fn = {}) : kind_(kind), fn_(std::move(fn)) {}
    bool done() const override { return fired_; }
    void start(Node* target) override;
    double advance(double dt) override;
    Action* clone() const override { return cloned(new InstantAction(kind_, fn_)); }

private:
    Kind kind_;
    std::function<void()> fn_;
    bool fired_ = false;
};

}  // namespace engine
