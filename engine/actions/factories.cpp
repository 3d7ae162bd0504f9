// The act:: factories: each returns a new action held by the release pool.

#include "engine/actions/action.h"
#include "engine/actions/delay_action.h"
#include "engine/actions/eased_action.h"
#include "engine/actions/instant_action.h"
#include "engine/actions/jump_by_action.h"
#include "engine/actions/progress_action.h"
#include "engine/actions/repeat_action.h"
#include "engine/actions/sequence_action.h"
#include "engine/actions/together_action.h"
#include "engine/actions/tween_action.h"
#include "engine/core/log.h"

namespace engine::act {

namespace {

// The caller gets a borrowed pointer: the pool drains at the end of each frame, so an action meant
// to live longer must by then be retained, for instance by a composite or the action manager.
template <class T>
Action* pooled(T* a) {
    a->autorelease();
    return a;
}

using P = TweenAction::Property;
using M = TweenAction::Mode;

// Components that a property does not have are ignored, so a rotation needs x alone.
Action* tween(P p, M m, float seconds, float x, float y = 0, float z = 0) {
    return pooled(new TweenAction(p, m, seconds, x, y, z));
}

}  // namespace

Action* delay(float seconds) { return pooled(new DelayAction(seconds)); }
Action* call(std::function<void()> fn) { return pooled(new InstantAction(InstantAction::Kind::Call, std::move(fn))); }
Action* sequence(std::initializer_list<Action*> steps) { return sequence(std::vector<Action*>(steps)); }
Action* sequence(const std::vector<Action*>& steps) { return pooled(new SequenceAction(steps)); }
Action* together(std::initializer_list<Action*> parts) { return together(std::vector<Action*>(parts)); }
Action* together(const std::vector<Action*>& parts) { return pooled(new TogetherAction(parts)); }

// The endless body has an infinite duration, so steps placed after it in a sequence never get
// their turn.
Action* forever(Action* body) { return repeat(body, -1); }

// RepeatAction uses its body at once in the constructor, so none has to be caught here. Zero times
// is allowed and gives an action that is done as soon as it is started.
Action* repeat(Action* body, int times) {
    if (!body) {
        logLine("actions: repeat of no action; an empty sequence runs instead");
        // An empty sequence is done once started and gives back the whole frame time, so an
        // enclosing sequence simply goes on.
        return sequence({});
    }
    return pooled(new RepeatAction(body, times));
}

Action* moveTo(float seconds, Vec2 to) { return tween(P::Position, M::To, seconds, to.x, to.y); }
Action* moveBy(float seconds, Vec2 by) { return tween(P::Position, M::By, seconds, by.x, by.y); }
Action* jumpBy(float seconds, Vec2 by, float height, int jumps) {
    return pooled(new JumpByAction(seconds, by, height, jumps));
}
Action* scaleTo(float seconds, float to) { return tween(P::Scale, M::To, seconds, to, to); }
Action* scaleTo(float seconds, float toX, float toY) { return tween(P::Scale, M::To, seconds, toX, toY); }
// By multiplies for scale: a node at scale 2 scaled by 1.5 ends at 3, not 3.5.
Action* scaleBy(float seconds, float by) { return tween(P::Scale, M::By, seconds, by, by); }
// Goes straight from the node's present number to the given one, with no search for the shorter
// way round: from 350 to 10 it turns back by 340.
Action* rotateTo(float seconds, float degrees) { return tween(P::Rotation, M::To, seconds, degrees); }
Action* rotateBy(float seconds, float degrees) { return tween(P::Rotation, M::By, seconds, degrees); }
Action* fadeTo(float seconds, uint8_t opacity) { return tween(P::Opacity, M::To, seconds, opacity); }
Action* fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action* fadeOut(float seconds) { return fadeTo(seconds, 0); }
Action* tintTo(float seconds, Color3 c) { return tween(P::Color, M::To, seconds, c.r, c.g, c.b); }

Action* show() { return pooled(new InstantAction(InstantAction::Kind::Show)); }
Action* hide() { return pooled(new InstantAction(InstantAction::Kind::Hide)); }
Action* removeSelf() { return pooled(new InstantAction(InstantAction::Kind::RemoveSelf)); }

// Sequences, repeats, groups and instant actions are not timed actions, so they come back as they
// were, while none stays none without a log line. A null easing means linear.
Action* eased(Action* inner, Easing easing) {
    auto* timed = dynamic_cast<TimedAction*>(inner);
    if (!timed) {
        if (inner) logLine("actions: easing needs an action with a duration; left unchanged");
        return inner;
    }
    return pooled(new EasedAction(timed, easing));
}

Action* progress(float seconds, std::function<void(Node*, float)> fn) {
    return pooled(new ProgressAction(seconds, std::move(fn)));
}

}  // namespace engine::act
