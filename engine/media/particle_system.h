#pragma once
// Particle systems from particle definition files. A finite system removes itself when its last
// particle dies. Particles are drawn in the system's space, so a uniform scale on the system
// scales the whole effect; "world" particles stay where they were emitted when the system moves.

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/media/particle_definition.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& file);  // none when the file cannot be read
    static ParticleSystem* create(const ParticleDefinition& definition, const std::string& name = {});
    ParticleSystem();  // create() is the way in
    ~ParticleSystem() override;

    bool finished() const;                                   // emission over and every particle dead
    int particleCount() const { return int(particles_.size()); }
    void stopEmitting();                                     // live particles run out their lives
    void advance(float dt);                                  // the per-frame step; the schedule calls it
    const ParticleDefinition& definition() const { return def_; }

    std::string pictureName() const override;                // the definition file
    void draw(Painter& painter, const DrawState& state) override;
    void onEnter() override;
    void onExit() override;

private:
    struct Particle {
        Vec2 pos, velocity;
        Vec2 origin;          // world: the system's world position at emission
        float size, sizeDelta;
        float spin, spinDelta;
        ParticleColor color, colorDelta;
        float life, age;
    };
    void emit();

    ParticleDefinition def_;
    std::string file_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    float elapsed_ = 0, emitDebt_ = 0;
    bool emitting_ = true, removing_ = false;
};

}  // namespace engine
