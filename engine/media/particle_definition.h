#pragma once
// What a particle definition file says (docs/particle-format.md). Angles are degrees, 0 to the
// right, 90 up; lengths are the emitter's node units; times are seconds.

#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

struct ParticleColor {
    float r = 1, g = 1, b = 1, a = 1;  // 0..1
};

struct ParticleDefinition {
    static constexpr float kForever = -1;

    std::string texture;
    int maxParticles = 100;
    float emissionRate = 10;           // per second; 0: the whole batch at once
    float duration = kForever;
    float life = 1, lifeVariance = 0;
    float speed = 100, speedVariance = 0;
    float angle = 90, angleVariance = 0;
    Vec2 gravity;
    float startSize = 16, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;   // endSize < 0: keeps the start size
    ParticleColor startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    Vec2 positionVariance;
    bool inWorld = true;               // false: particles move with the emitter

    // False (and a log line naming the file) when the file is not a particle definition.
    static bool load(std::string_view file, ParticleDefinition& out);
};

}  // namespace engine
