#pragma once
#include <vector>

#include "engine/actions/action.h"

namespace engine {

// Steps one after another; the time a step leaves over goes to the next within the same frame.
class SequenceAction : public Action {
public:
    explicit SequenceAction(const std::vector<Action*>& steps);
    ~SequenceAction() override;
    bool done() const override { return started_ && index_ >= steps_.size(); }
    void start(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    Action* clone() const override;

private:
    std::vector<Action*> steps_;  // counted
    size_t index_ = 0;
    bool started_ = false, stepStarted_ = false;
};

}  // namespace engine
