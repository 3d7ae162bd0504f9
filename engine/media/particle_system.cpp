/*
 * Emits, moves and draws the particles of one ParticleDefinition. advance(), scheduled from
 * onEnter() to onExit(), calls emit() while emitting_ holds, steps each particle and drops those
 * past their life. emit() works out all random choices and rates of change up front, so advance()
 * only has to add them. When emission has stopped and no particle is left, the system runs an
 * action that removes it from its parent.
 */
#include "engine/media/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "engine/media/texture.h"
#include "engine/render/painter.h"

namespace engine {

namespace {

constexpr float kRadians = 3.14159265358979f / 180.0f;
constexpr const char* kScheduleKey = "particles";

// The game seeds rand(), so a seeded run emits the same particles every time.
float spread() { return float(std::rand()) / float(RAND_MAX) * 2.0f - 1.0f; }

// Base 0.9 with variance 0.3 can reach 1.2 and is cut to 1, so results gather at the limits.
float channel(float base, float variance) { return std::clamp(base + variance * spread(), 0.0f, 1.0f); }

// Each channel varies on its own. A braced list is evaluated left to right, so the random numbers
// are drawn in a fixed order.
ParticleColor varied(const ParticleColor& base, const ParticleColor& variance) {
    return {channel(base.r, variance.r), channel(base.g, variance.g), channel(base.b, variance.b),
            channel(base.a, variance.a)};
}

// Rounds to nearest: 0.5 becomes 128.
uint8_t byte(float unit) { return uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

ParticleSystem::ParticleSystem() { setAnchor({0, 0}); }

ParticleSystem::~ParticleSystem() = default;

// Null when the file is refused; a missing picture still gives a system, which draws nothing.
ParticleSystem* ParticleSystem::create(const std::string& file) {
    ParticleDefinition def;
    if (!ParticleDefinition::load(file, def)) return nullptr;
    return create(def, file);
}

ParticleSystem* ParticleSystem::create(const ParticleDefinition& definition, const std::string& name) {
    auto* system = makeNode<ParticleSystem>();
    system->def_ = definition;
    system->file_ = name;
    if (!definition.texture.empty()) {
        system->texture_ = Texture::fromFile(definition.texture);
        if (!system->texture_) {
            // The zero byte keeps name and picture apart in the key, so "a" with "bc" differs from
            // "ab" with "c".
            logOncePerName("particle picture missing", name + '\0' + definition.texture,
                           "particles: " + name + ": picture " + definition.texture + " missing, nothing drawn");
        }
    }
    return system;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    schedule(kScheduleKey, 0, [this](float dt) { advance(dt); });
}

void ParticleSystem::onExit() {
    unschedule(kScheduleKey);
    Node::onExit();
}

// Particles still alive hold this back, so after stopEmitting() they live out their time.
bool ParticleSystem::finished() const { return !emitting_ && particles_.empty(); }

void ParticleSystem::stopEmitting() { emitting_ = false; }

std::string ParticleSystem::pictureName() const { return file_; }

// The number and order of spread() calls decide what a seeded run looks like: adding or moving one
// changes all later particles.
void ParticleSystem::emit() {
    Particle p;
    p.pos = {def_.positionVariance.x * spread(), def_.positionVariance.y * spread()};
    // World particles keep the place of emission for draw(); for the others the origin is not
    // used.
    p.origin = def_.inWorld ? toWorld({0, 0}) : Vec2{};
    p.life = std::max(0.0f, def_.life + def_.lifeVariance * spread());
    p.age = 0;
    float angle = (def_.angle + def_.angleVariance * spread()) * kRadians;
    float speed = def_.speed + def_.speedVariance * spread();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.size = std::max(0.0f, def_.startSize + def_.startSizeVariance * spread());
    // A negative end size takes this particle's own varied start size, so its size does not
    // change.
    float endSize = def_.endSize < 0 ? p.size : std::max(0.0f, def_.endSize + def_.endSizeVariance * spread());
    // A life of 0 would divide by zero. Such a particle gets no change and is dropped by the same
    // advance() that emitted it.
    float inverseLife = p.life > 0 ? 1.0f / p.life : 0.0f;
    // Change per second: from 16 to 0 over 2 seconds is -8.
    p.sizeDelta = (endSize - p.size) * inverseLife;
    p.spin = def_.startSpin + def_.startSpinVariance * spread();
    float endSpin = def_.endSpin + def_.endSpinVariance * spread();
    p.spinDelta = (endSpin - p.spin) * inverseLife;
    p.color = varied(def_.startColor, def_.startColorVariance);
    ParticleColor end = varied(def_.endColor, def_.endColorVariance);
    p.colorDelta = {(end.r - p.color.r) * inverseLife, (end.g - p.color.g) * inverseLife,
                    (end.b - p.color.b) * inverseLife, (end.a - p.color.a) * inverseLife};
    particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
    // The removal action has been started; without this check each further frame would start
    // another.
    if (removing_) return;
    if (emitting_) {
        elapsed_ += dt;
        // Noted before emitting but applied after it, so the last frame still emits. A negative
        // duration never ends.
        bool over = def_.duration >= 0 && elapsed_ >= def_.duration;
        if (def_.emissionRate <= 0) {
            // A burst: the whole batch at the first frame, then the system only ages.
            while (int(particles_.size()) < def_.maxParticles) emit();
            emitting_ = false;
        } else {
            // Carries fractions of a particle between frames. At 10 per second and 0.016 s a frame
            // adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
            emitDebt_ += dt * def_.emissionRate;
            while (emitDebt_ >= 1 && int(particles_.size()) < def_.maxParticles) {
                emit();
                emitDebt_ -= 1;
            }
            // While the system is full, debt would pile up, 50 after 5 seconds at 10 per second,
            // and burst out as soon as places came free.
            if (int(particles_.size()) >= def_.maxParticles) emitDebt_ = std::min(emitDebt_, 1.0f);
        }
        if (over) emitting_ = false;
    }
    // Particles emitted just above take this step too. Velocity changes before position, so
    // gravity already counts in the first move.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + def_.gravity * dt;
        p.pos = p.pos + p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.spin += p.spinDelta * dt;
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                   p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt};
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    // Waits for a parent, as there is nothing to be removed from without one.
    if (finished() && parent()) {
        removing_ = true;
        run(act::removeSelf());
    }
}

void ParticleSystem::draw(Painter& painter, const DrawState& state) {
    if (!texture_ || state.opacity == 0) return;
    const Affine& world = state.world;
    float tw = float(texture_->width()), th = float(texture_->height());
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        Affine node = world;
        if (def_.inWorld) {
            // Left where they were emitted: the system's current orientation, its old position.
            node.tx = p.origin.x;
            node.ty = p.origin.y;
        }
        float cs = std::cos(p.spin * kRadians), sn = std::sin(p.spin * kRadians);
        float half = p.size * 0.5f;
        // Centre on the particle, turned clockwise by its spin, texture stretched to its size.
        Affine local{cs * p.size / tw, -sn * p.size / tw, sn * p.size / th, cs * p.size / th, 0, 0};
        // The quad starts at its corner, so the turned half-size is taken off to put its centre on
        // the particle. Unturned at size 16, the corner lies 8 below the position on each axis.
        local.tx = p.pos.x - (cs * half + sn * half);
        local.ty = p.pos.y - (-sn * half + cs * half);
        Quad quad;
        quad.texture = texture_.get();
        quad.size = {tw, th};
        // Size and spin apply first, then the node's transform.
        quad.world = local.then(node);
        // Opacity scales only alpha: 200 at opacity 128 gives 100.
        quad.color = {uint8_t(byte(p.color.r) * state.color.r / 255), uint8_t(byte(p.color.g) * state.color.g / 255),
                      uint8_t(byte(p.color.b) * state.color.b / 255),
                      uint8_t(byte(p.color.a) * state.opacity / 255)};
        painter.drawQuad(quad);
    }
}

}  // namespace engine
