/*
 * Fills a ParticleDefinition from a property list. load() works on a local copy and assigns it to
 * out only at the end, so a refused file leaves out as it was. A value that cannot be used falls
 * back to a default, except for a root that is not a dictionary, a bad maxParticles or an unknown
 * positionType, which refuse the whole file.
 */
#include "engine/media/particle_definition.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/io/plist.h"

namespace engine {

namespace {

// An array shorter than three gives the whole fallback. Three elements are enough; alpha is then
// read with the fallback's alpha as its default.
ParticleColor readColor(const Plist& value, ParticleColor fallback) {
    if (!value.isArray() || value.size() < 3) return fallback;
    return {float(value[0].number(fallback.r)), float(value[1].number(fallback.g)),
            float(value[2].number(fallback.b)), float(value[3].number(fallback.a))};
}

// out is both default and result, so the initialisers in the header serve as the defaults.
void readFloat(const Plist& dict, std::string_view key, float& out) { out = float(dict[key].number(out)); }

}  // namespace

bool ParticleDefinition::load(std::string_view file, ParticleDefinition& out) {
    Plist root = Plist::readFile(file);
    if (root.isNone()) return false;  // the reader has said why
    if (!root.isDict()) {
        logf("particles unreadable: %.*s: not a dictionary", int(file.size()), file.data());
        return false;
    }
    ParticleDefinition d;
    d.texture = root["texture"].text();
    // Checked before narrowing (4294967297 would otherwise pass as 1), and alike however the file
    // spells it: "99999999999999999999" as a string is as wrong as the integer.
    if (root.has("maxParticles")) {
        const Plist& count = root["maxParticles"];
        const double maxParticles = count.number(std::nan(""));
        // Written as a negated range so that NaN, the fallback for a value that is no number, is
        // refused too: it fails both comparisons.
        if (!(maxParticles >= 0 && maxParticles <= 10000)) {
            const std::string spelled = count.text("(not a number)");
            logf("particles unreadable: %.*s: maxParticles %s", int(file.size()), file.data(), spelled.c_str());
            return false;
        }
        // Drops a fraction: 2.5 becomes 2.
        d.maxParticles = int(maxParticles);
    }
    readFloat(root, "emissionRate", d.emissionRate);
    readFloat(root, "duration", d.duration);
    readFloat(root, "life", d.life);
    readFloat(root, "lifeVariance", d.lifeVariance);
    readFloat(root, "speed", d.speed);
    readFloat(root, "speedVariance", d.speedVariance);
    readFloat(root, "angle", d.angle);
    readFloat(root, "angleVariance", d.angleVariance);
    readFloat(root, "gravityX", d.gravity.x);
    readFloat(root, "gravityY", d.gravity.y);
    readFloat(root, "startSize", d.startSize);
    readFloat(root, "startSizeVariance", d.startSizeVariance);
    readFloat(root, "endSize", d.endSize);
    readFloat(root, "endSizeVariance", d.endSizeVariance);
    d.startColor = readColor(root["startColor"], d.startColor);
    // The zeros are passed because a plain ParticleColor is all ones, which as a variance would
    // scatter every channel.
    d.startColorVariance = readColor(root["startColorVariance"], {0, 0, 0, 0});
    // Falls back to the start colour just read, so it must come after it. A file without endColor
    // then keeps its colour instead of fading to white.
    d.endColor = readColor(root["endColor"], d.startColor);
    d.endColorVariance = readColor(root["endColorVariance"], {0, 0, 0, 0});
    readFloat(root, "startSpin", d.startSpin);
    readFloat(root, "startSpinVariance", d.startSpinVariance);
    // Set before endSpin is read, for the same reason: startSpin 90 alone holds 90 instead of
    // turning back to 0.
    d.endSpin = d.startSpin;
    readFloat(root, "endSpin", d.endSpin);
    readFloat(root, "endSpinVariance", d.endSpinVariance);
    readFloat(root, "positionVarianceX", d.positionVariance.x);
    readFloat(root, "positionVarianceY", d.positionVariance.y);
    // Absent means world, but a misspelled value is refused instead of taken as the default.
    std::string where = root["positionType"].text("world");
    if (where != "world" && where != "relative") {
        logf("particles unreadable: %.*s: positionType \"%s\"", int(file.size()), file.data(), where.c_str());
        return false;
    }
    d.inWorld = where == "world";
    out = std::move(d);
    return true;
}

}  // namespace engine
