/*
 * Checks how particle systems live, read their definitions and place their particles. A definition
 * comes from shortBurst or from a plist file written into the pack; the system made from it joins
 * the scene, and fixed ticks, 60 to the second, move it on. The tests then look at the particle
 * count, the system's place in the tree, or pixels of a rendered frame. Timings follow from rate,
 * duration and life, so changing shortBurst shifts the moments the tests rely on.
 */
#include <fstream>

#include "engine/media/particle_system.h"
#include "media_fixture.h"

namespace engine::testing {
namespace {

class ParticleTest : public MediaTest {
protected:
    // At 60 a second for 0.2 s this emits about 12 particles, well under the cap of 50, so time
    // ends the burst and not the cap. The texture file is written here, before a system asks for
    // it.
    ParticleDefinition shortBurst() {
        ParticleDefinition d;
        d.texture = solidPicture("dot.png", 4, 4, {255, 255, 255, 255});
        d.emissionRate = 60;
        d.duration = 0.2f;
        d.life = 0.5f;
        d.maxParticles = 50;
        return d;
    }
    void writeFile(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the file is read.
        std::ofstream(pack_ / name) << text;
    }
};

TEST_F(ParticleTest, AFiniteSystemRemovesItselfWhenItsLastParticleDies) {
    // A weak reference leaves the scene as the owner and turns false once the system is destroyed;
    // a raw pointer would dangle after the removal.
    WeakRef<ParticleSystem> system = ParticleSystem::create(shortBurst(), "burst");
    scene_->addChild(system.get());
    frames(30);  // 0.5 s: emission over, the last particles still alive
    ASSERT_TRUE(system);
    EXPECT_GT(system.get()->particleCount(), 0);
    EXPECT_EQ(system.get()->parent(), scene_);
    frames(30);  // the last particle, born at 0.2 s, dies at 0.7 s
    EXPECT_FALSE(system) << "still in the tree";
    EXPECT_TRUE(scene_->children().empty());
}

TEST_F(ParticleTest, AForeverSystemKeepsEmitting) {
    ParticleDefinition d = shortBurst();
    d.duration = ParticleDefinition::kForever;
    ParticleSystem* system = ParticleSystem::create(d);
    scene_->addChild(system);
    frames(600);
    EXPECT_EQ(system->parent(), scene_);
    // New particles replace dying ones: 60 a second living 0.5 s settle at about 30, between this
    // floor of 20 and the cap of 50.
    EXPECT_GT(system->particleCount(), 20);
    EXPECT_LE(system->particleCount(), d.maxParticles);
}

TEST_F(ParticleTest, ADefinitionFileIsReadWithItsOwnKeys) {
    solidPicture("star.png", 4, 4, {255, 255, 255, 255});
    writeFile("sparkle.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>star.png</string>
  <key>maxParticles</key><integer>30</integer>
  <key>emissionRate</key><real>40</real>
  <key>duration</key><real>-1</real>
  <key>life</key><real>0.8</real>
  <key>angle</key><real>270</real>
  <key>gravityY</key><real>-50</real>
  <key>startColor</key><array><real>1</real><real>0.5</real><real>0</real><real>1</real></array>
  <key>positionType</key><string>relative</string>
</dict></plist>)");
    ParticleSystem* system = ParticleSystem::create("sparkle.plist");
    ASSERT_NE(system, nullptr);
    const ParticleDefinition& d = system->definition();
    EXPECT_EQ(d.maxParticles, 30);
    EXPECT_FLOAT_EQ(d.emissionRate, 40);
    // The file's -1 means no end for a duration, while the next test expects a negative
    // maxParticles to be refused.
    EXPECT_EQ(d.duration, ParticleDefinition::kForever);
    EXPECT_FLOAT_EQ(d.angle, 270);
    EXPECT_FLOAT_EQ(d.gravity.y, -50);
    EXPECT_FLOAT_EQ(d.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(d.endColor.g, 0.5f);  // no end colour: the start colour stays
    EXPECT_FALSE(d.inWorld);
    // The system goes by the name of its definition file, not by the star.png it draws.
    EXPECT_EQ(system->pictureName(), "sparkle.plist");
}

TEST_F(ParticleTest, ABadDefinitionGivesNoSystemAndALogLine) {
    // Here a key has no value; the next file has an array where the dictionary belongs, and the
    // third a word that is no position type.
    writeFile("broken.plist", "<plist><dict><key>life</key></dict></plist>");
    writeFile("list.plist", "<plist><array/></plist>");
    writeFile("where.plist", "<plist><dict><key>positionType</key><string>sideways</string></dict></plist>");
    // Past 32 bits: must not wrap round to a count of 1.
    writeFile("huge.plist", "<plist><dict><key>maxParticles</key><integer>4294967297</integer></dict></plist>");
    // The same refusal however the number is spelled.
    writeFile("huge_text.plist", "<plist><dict><key>maxParticles</key><string>99999999999999999999</string></dict></plist>");
    writeFile("negative_real.plist", "<plist><dict><key>maxParticles</key><real>-1</real></dict></plist>");
    writeFile("words.plist", "<plist><dict><key>maxParticles</key><string>lots</string></dict></plist>");
    // absent.plist is never written, so a missing file must fail the same way as a bad one.
    for (const char* name : {"broken.plist", "list.plist", "where.plist", "huge.plist", "huge_text.plist",
                             "negative_real.plist", "words.plist", "absent.plist"}) {
        logs_.clear();
        EXPECT_EQ(ParticleSystem::create(name), nullptr) << name;
        EXPECT_TRUE(logged(name)) << name;
    }
}

TEST_F(ParticleTest, WorldParticlesStayBehindAMovingEmitterAndRelativeOnesFollowIt) {
    for (bool world : {true, false}) {
        // Starts each round with an empty scene, so the particle of the world round cannot show in
        // the relative one.
        Director::instance().reset();
        scene_ = Scene::create();
        Director::instance().runScene(scene_);
        ParticleDefinition d = shortBurst();
        d.emissionRate = 0;  // one burst
        d.maxParticles = 1;
        // Without speed the particle stays where it was born, and a life of 10 s far outlasts the
        // two ticks, so only the emitter's move can change where it shows.
        d.speed = 0;
        d.life = 10;
        d.startSize = 6;
        d.inWorld = world;
        ParticleSystem* system = ParticleSystem::create(d);
        system->setPosition(20, 20);
        scene_->addChild(system);
        // The particle has to be born at (20, 20) before the emitter moves; moved earlier, both
        // kinds would appear at (120, 90).
        frames(2);
        system->setPosition(120, 90);
        Ref<Image> frame = shot();
        EXPECT_EQ(at(*frame, 20, 20).r, world ? 255 : 0) << (world ? "world" : "relative");
        EXPECT_EQ(at(*frame, 120, 90).r, world ? 0 : 255) << (world ? "world" : "relative");
    }
}

}  // namespace
}  // namespace engine::testing
