#pragma once
// Particle systems from particle definition files. A finite system removes itself when its last
// particle dies.

#include <string>

#include "engine/core/node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& file);  // none when the file cannot be read
    bool finished() const;
    std::string pictureName() const override;                // the definition file
};

}  // namespace engine
