#pragma once
// Timed changes of a node, advanced by the director's clock.
//
// Every factory returns an action held by the release pool; Node::run() keeps it.
// Timing rules, which the game's timings rest on:
// - An action run now takes its first step in the next frame and captures its start values then
//   (so an action run on a node before it enters the scene begins when it enters). A 0.3 s move run
//   now ends exactly on its end value in the 18th frame at 60 fps.
// - A sequence hands the time left over by a finished step to the next one within the same frame,
//   so a call inside a sequence runs in the frame in which its time is reached: delay 0.3, call,
//   delay 0.3, call, delay 0.3, call at 60 fps calls in frames 18, 36 and 54.
// - A call-back may stop its own action, stop all actions of its node, run new ones, or remove its
//   node: the manager holds a count on the running action and its node during the step, and the
//   stopped action takes no further step.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/actions/action_manager.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int kNoTag = -1;
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    // The node it runs on; none before its first step and after it stopped.
    Node* target() const { return target_; }
    // Seconds; infinite for actions that repeat forever.
    float duration() const { return duration_; }
    virtual bool done() const = 0;
    // Engine internals: bind to a node and capture start values, then advance.
    virtual void start(Node* target) { target_ = target; }
    // Advances by dt seconds and returns the part of dt left over because the action finished
    // before using it all (what a sequence hands to its next step); 0 while it runs.
    virtual double advance(double dt) = 0;
    void step(float dt) { advance(dt); }
    virtual void stop() { target_ = nullptr; }
    // A fresh, unstarted copy with the same tag that can run on another node.
    virtual Action* clone() const = 0;
    // Held by the manager: running, or waiting for its node to enter or resume.
    bool managed() const { return managed_; }

protected:
    // Finishes a clone: same tag, handed to the release pool like every factory's result.
    Action* cloned(Action* copy) const;

    Node* target_ = nullptr;
    float duration_ = 0;
    int tag_ = kNoTag;

private:
    friend class ActionManager;
    bool managed_ = false;  // held by the manager (running or waiting for its node)
};

// An action with a duration whose value depends on the elapsed fraction t in [0, 1].
class TimedAction : public Action {
public:
    bool done() const override;
    void start(Node* target) override;
    double advance(double dt) override;
    // Applies progress t (0 at start, exactly 1 at the end); t may leave [0, 1] under overshooting
    // easings.
    virtual void update(float t) = 0;
    float elapsed() const { return static_cast<float>(elapsed_); }

protected:
    explicit TimedAction(float duration);
    double elapsed_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

using Easing = float (*)(float);
// Every easing maps 0 to exactly 0 and 1 to exactly 1.
float easeLinear(float t);
float easeBackIn(float t);          // overshoot 1.70158: dips below 0 before rising
float easeBackOut(float t);         // overshoot 1.70158: passes 1 before settling
float easeExponentialOut(float t);  // 1 - 2^(-10 t)

namespace act {

Action* delay(float seconds);
Action* call(std::function<void()> fn);
// Missing (none) steps are left out.
Action* sequence(std::initializer_list<Action*> steps);
Action* sequence(const std::vector<Action*>& steps);
// All parts at once; lasts as long as the longest.
Action* together(std::initializer_list<Action*> parts);
Action* together(const std::vector<Action*>& parts);
Action* forever(Action* body);
Action* repeat(Action* body, int times);

Action* moveTo(float seconds, Vec2 to);
Action* moveBy(float seconds, Vec2 by);
// Moves by `by` while hopping `jumps` times, each hop `height` above the straight line.
Action* jumpBy(float seconds, Vec2 by, float height, int jumps);
Action* scaleTo(float seconds, float to);
Action* scaleTo(float seconds, float toX, float toY);
Action* scaleBy(float seconds, float by);
// Linear from the current angle to the given one (no shortest path): 350 to 10 turns back 340.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, uint8_t opacity);
Action* fadeIn(float seconds);   // to 255
Action* fadeOut(float seconds);  // to 0
Action* tintTo(float seconds, Color3 color);

Action* show();
Action* hide();
Action* removeSelf();  // removes its node from the parent, with clean-up

// Wraps a timed action with an easing curve; an action without a duration is returned unchanged.
Action* eased(Action* inner, Easing easing);
inline Action* backIn(Action* a) { return eased(a, easeBackIn); }
inline Action* backOut(Action* a) { return eased(a, easeBackOut); }
inline Action* exponentialOut(Action* a) { return eased(a, easeExponentialOut); }

// Calls fn(node, t) with progress 0..1 over the duration; the building block for custom animations.
Action* progress(float seconds, std::function<void(Node*, float)> fn);

}  // namespace act

}  // namespace engine
