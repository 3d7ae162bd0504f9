#pragma once
// Timed changes of a node, advanced by the director's clock.
//
// Every factory returns an action held by the release pool; Node::run() keeps it. An action ends
// exactly on its end value, and a call inside a sequence runs in the frame in which its time is
// reached. A call-back may stop its own action, stop all actions of its node, run new ones, or
// remove its node: the manager never touches a freed action or node.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    static constexpr int kNoTag = -1;
    int tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    Node* target() const { return target_; }
    float duration() const { return duration_; }
    virtual bool done() const = 0;
    // Engine internals: bind to a node, then advance by dt seconds.
    virtual void start(Node* target) { target_ = target; }
    virtual void step(float dt) = 0;
    virtual void stop() { target_ = nullptr; }
    // A fresh copy that can run on another node (sequences and repeats restart their parts).
    virtual Action* clone() const = 0;

protected:
    Node* target_ = nullptr;
    float duration_ = 0;
    int tag_ = kNoTag;
};

// An action with a duration whose value depends on the elapsed fraction t in [0, 1].
class TimedAction : public Action {
public:
    bool done() const override { return elapsed_ >= duration_ && started_; }
    void start(Node* target) override;
    void step(float dt) override;
    // Applies progress t (0 at start, 1 at the end); t may leave [0, 1] under overshooting easings.
    virtual void update(float t) = 0;
    float elapsed() const { return elapsed_; }

protected:
    explicit TimedAction(float duration);
    float elapsed_ = 0;
    bool started_ = false;
};

using Easing = float (*)(float);
float easeLinear(float t);
float easeBackIn(float t);
float easeBackOut(float t);
float easeExponentialOut(float t);

namespace act {

Action* delay(float seconds);
Action* call(std::function<void()> fn);
Action* sequence(std::initializer_list<Action*> steps);
Action* sequence(const std::vector<Action*>& steps);
// All parts at once; lasts as long as the longest.
Action* together(std::initializer_list<Action*> parts);
Action* forever(Action* body);
Action* repeat(Action* body, int times);

Action* moveTo(float seconds, Vec2 to);
Action* moveBy(float seconds, Vec2 by);
Action* jumpBy(float seconds, Vec2 by, float height, int jumps);
Action* scaleTo(float seconds, float to);
Action* scaleTo(float seconds, float toX, float toY);
Action* scaleBy(float seconds, float by);
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
Action* fadeTo(float seconds, uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color3 color);

Action* show();
Action* hide();
Action* removeSelf();

// Wraps a timed action with an easing curve.
Action* eased(Action* inner, Easing easing);
inline Action* backIn(Action* a) { return eased(a, easeBackIn); }
inline Action* backOut(Action* a) { return eased(a, easeBackOut); }
inline Action* exponentialOut(Action* a) { return eased(a, easeExponentialOut); }

// Calls fn(t) with progress 0..1 over the duration; the building block for custom animations.
Action* progress(float seconds, std::function<void(Node*, float)> fn);

}  // namespace act

// Drives every running action; the director steps it once a frame.
class ActionManager {
public:
    static ActionManager& instance();
    void add(Action* action, Node* target, bool paused);
    void remove(Action* action);
    void removeByTag(int tag, Node* target);
    void removeAll(Node* target);
    Action* byTag(int tag, const Node* target) const;
    int count(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);
};

}  // namespace engine
