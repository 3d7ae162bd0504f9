#pragma once
#include "engine/actions/action.h"

namespace engine {

// Restarts its body a number of times, or forever; spare time of a frame carries into the next
// round. A body that takes no time runs once a frame, never in a tight loop.
class RepeatAction : public Action {
public:
    RepeatAction(Action* body, int times);  // times < 0: forever
    ~RepeatAction() override;
    bool done() const override { return started_ && times_ >= 0 && rounds_ >= times_; }
    void start(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    Action* clone() const override;

private:
    Action* body_;  // counted
    int times_;
    int rounds_ = 0;
    bool started_ = false, bodyStarted_ = false;
};

}  // namespace engine
