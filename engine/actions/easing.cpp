#include <cmath>

#include "engine/actions/action.h"

namespace engine {

namespace {
constexpr float kOvershoot = 1.70158f;
}

// The end points are pinned: curves computed in float would otherwise end a hair off 0 or 1, and
// an action must end exactly on its end value.

float easeLinear(float t) { return t; }

float easeBackIn(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float easeBackOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float u = t - 1;
    return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
}

float easeExponentialOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return 1 - std::pow(2.0f, -10 * t);
}

}  // namespace engine
