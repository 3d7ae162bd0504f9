// Any bytes as a particle definition file: a definition or false, never a crash; an accepted
// definition holds what the particle system sizes its pool from.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/io/plist.h"
#include "engine/media/particle_definition.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    // The reader takes a file name; an absolute one is read as it is, past the search paths.
    const std::string path = fuzz::writeScratch("particle.plist", data, size);
    engine::ParticleDefinition definition;
    definition.texture = "untouched";
    if (!engine::ParticleDefinition::load(path, definition)) {
        // A refused file leaves the caller's definition as it was.
        if (definition.texture != "untouched") std::abort();
        return 0;
    }
    // The count as the file writes it, before any narrowing to the definition's int.
    const engine::Plist root = engine::Plist::parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.plist");
    const int64_t written = root["maxParticles"].integerValue(100);
    if (written < 0 || written > 10000 || definition.maxParticles != written) std::abort();
    const std::string where = root["positionType"].text("world");
    if (definition.inWorld != (where == "world")) std::abort();
    return 0;
}
