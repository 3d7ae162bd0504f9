#pragma once
#include <vector>

#include "engine/actions/action.h"

namespace engine {

// All parts at once; done when the longest is.
class TogetherAction : public Action {
public:
    explicit TogetherAction(const std::vector<Action*>& parts);
    ~TogetherAction() override;
    bool done() const override;
    void start(Node* target) override;
    double advance(double dt) override;
    void stop() override;
    Action* clone() const override;

private:
    std::vector<Action*> parts_;  // counted
    bool started_ = false;
};

}  // namespace engine
