#pragma once
#include "engine/actions/action.h"

namespace engine {

// Runs a timed action along an easing curve; the curves end exactly on 1.
class EasedAction : public TimedAction {
public:
    EasedAction(TimedAction* inner, Easing easing);
    ~EasedAction() override;
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;

private:
    TimedAction* inner_;  // counted
    Easing easing_;
};

}  // namespace engine
