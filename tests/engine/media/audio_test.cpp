/*
 * Checks sound requests twice: through a recorder that keeps each request as data, and through the
 * SDL mixer. The fixture installs a recorder as the global Audio before each test, so the first
 * two tests call Audio::instance() and read the outcome from RecordingAudio::installed(). The
 * mixer tests call a MixerAudio they open themselves and judge a failed load by the log that the
 * media fixture collects.
 */
#include <fstream>

#include "engine/media/audio.h"
#include "engine/media/mixer_audio.h"
#include "engine/media/recording_audio.h"
#include "media_fixture.h"

namespace engine::testing {
namespace {

class AudioTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        Audio::install(std::make_unique<RecordingAudio>());
    }
    void TearDown() override {
        // The reverse of SetUp: the audio goes while what the base fixture set up still stands.
        Audio::install(nullptr);
        MediaTest::TearDown();
    }
};

TEST_F(AudioTest, TheRecorderKeepsEveryRequestInOrderWithItsValues) {
    Audio& audio = Audio::instance();
    audio.stopMusic(false);
    audio.playMusic("sound/bg.mp3", true);
    audio.setMusicVolume(0);
    // The ids are kept because no fixed value is promised; the records are compared with whatever
    // playEffect returned.
    uint32_t click = audio.playEffect("click_btn.mp3", false, 1, 0, 1);
    uint32_t loop = audio.playEffect("water.mp3", true, 1, 0, 1);
    audio.stopEffect(loop);
    audio.stopAllEffects();
    audio.preloadEffect("dress.mp3");

    RecordingAudio* recorder = RecordingAudio::installed();
    ASSERT_NE(recorder, nullptr);
    const auto& r = recorder->records();
    // One record for each of the eight calls. The ASSERT ends the test here on a shorter list,
    // before r[7] would read past its end.
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0].json(), R"({"op":"stopMusic","releaseData":0})");
    EXPECT_EQ(r[1].json(), R"({"op":"playMusic","path":"sound/bg.mp3","loop":1})");
    EXPECT_EQ(r[2].json(), R"({"op":"setMusicVolume","volume":0})");
    EXPECT_EQ(r[3].json(), R"({"op":"playEffect","path":"click_btn.mp3","loop":0,"pitch":1,"pan":0,"gain":1,"id":)" +
                               std::to_string(click) + "}");
    EXPECT_EQ(r[4].value("loop"), 1);
    EXPECT_EQ(r[5].operation, "stopEffect");
    EXPECT_EQ(r[5].value("id"), loop);
    EXPECT_EQ(r[6].operation, "stopAllEffects");
    EXPECT_EQ(r[7].json(), R"({"op":"preloadEffect","path":"dress.mp3"})");
    EXPECT_EQ(audio.musicVolume(), 0);
    EXPECT_EQ(recorder->musicPath(), "sound/bg.mp3");
}

TEST_F(AudioTest, EffectIdsAreNeverReusedSoAnOldIdCannotStopANewerSound) {
    Audio& audio = Audio::instance();
    uint32_t first = audio.playEffect("a.mp3", true, 1, 0, 1);
    audio.stopEffect(first);
    uint32_t second = audio.playEffect("a.mp3", true, 1, 0, 1);
    EXPECT_NE(first, second);
    // If the second sound had taken over the first id, this call would stop it and the count below
    // would be 0.
    audio.stopEffect(first);
    EXPECT_EQ(RecordingAudio::installed()->effectsPlaying(), 1u);
}

TEST_F(AudioTest, TheMixerLogsAMissingSoundPlaysNothingAndStillHandsOutFreshIds) {
    auto mixer = MixerAudio::open();  // the tests run on SDL's dummy audio driver
    if (!mixer) GTEST_SKIP() << "no audio driver at all";
    uint32_t a = mixer->playEffect("nothing_here.mp3", false, 1, 0, 1);
    uint32_t b = mixer->playEffect("nothing_here.mp3", false, 1, 0, 1);
    EXPECT_NE(a, b);
    EXPECT_TRUE(logged("nothing_here.mp3"));
    mixer->playMusic("no_music.mp3", true);
    EXPECT_TRUE(logged("no_music.mp3"));
    mixer->stopEffect(a);
    mixer->stopAllEffects();
    // A volume above the range is held at its top: 2 goes in and 1 is read back.
    mixer->setMusicVolume(2);
    EXPECT_EQ(mixer->musicVolume(), 1);
}

TEST_F(AudioTest, TheMixerPlaysAndStopsAWaveByItsId) {
    auto mixer = MixerAudio::open();
    if (!mixer) GTEST_SKIP() << "no audio driver at all";
    // A quarter second of silence, 16-bit mono.
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                                0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a'};
    uint32_t samples = 11025, bytes = samples * 2;
    // WAV sizes are stored low byte first: 22050 is 0x5622, so the bytes pushed are 0x22, 0x56, 0,
    // 0.
    for (int i = 0; i < 4; ++i) wav.push_back(uint8_t(bytes >> (8 * i)));
    wav.resize(wav.size() + bytes, 0);
    // The RIFF size leaves out its own eight-byte start: 44 + 22050 - 8 = 22086. It is known only
    // now, so it is written over the four zeros at offset 4.
    uint32_t riff = uint32_t(wav.size() - 8);
    for (int i = 0; i < 4; ++i) wav[4 + i] = uint8_t(riff >> (8 * i));
    // The stream is a temporary, closed at the end of this statement, so the file is whole before
    // the mixer opens it.
    std::ofstream(pack_ / "quiet.wav", std::ios::binary).write(reinterpret_cast<char*>(wav.data()), wav.size());
    // Emptied so that the check after playEffect sees only what that call logged.
    logs_.clear();
    uint32_t id = mixer->playEffect("quiet.wav", true, 1, 0, 1);
    EXPECT_FALSE(logged("quiet.wav"));
    mixer->stopEffect(id);
    mixer->stopEffect(id + 1000);  // an id never given stops nothing and does not fail
}

}  // namespace
}  // namespace engine::testing
