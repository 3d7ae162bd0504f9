/*
 * Checks what the sound manager asks of the audio engine, using a recorder in place of real
 * playback. The records tell which effects were started and stopped, by id and in order, while the
 * recorder's own state tells the music's path, volume and whether it plays. A test that judges
 * records clears them after the launch, which may leave some of its own.
 */
#include "tests/support/shell_fixture.h"

#include "game/app/screen_manager.h"
#include "game/platform/sdk_manager.h"
#include "game/state/sound_manager.h"

namespace {

using Sound = ShellTest;

// Looks the recorder up at each call, so no test holds on to one across a restart.
engine::RecordingAudio& audio() { return *engine::RecordingAudio::installed(); }

// The ids that the recorder saw started (playEffect) or stopped (stopEffect), in order.
std::vector<uint32_t> ids(const std::string& operation) {
    std::vector<uint32_t> out;
    for (const engine::AudioRecord& r : audio().records())
        if (r.operation == operation) out.push_back(uint32_t(r.value("id")));
    return out;
}

TEST_F(Sound, OfTwoLoopsOfOnePathEachStopEndsTheOneStartedFirst) {
    launchToHome();
    SoundManager* sound = SoundManager::getInstance();
    audio().clearRecords();
    sound->onPlayLoopEffect("shower.mp3");
    sound->onPlayLoopEffect("hairdryer.mp3");
    sound->onPlayLoopEffect("shower.mp3");
    std::vector<uint32_t> started = ids("playEffect");
    ASSERT_EQ(started.size(), 3u);

    // The starts were shower, hair dryer, shower. Stopping the shower twice must therefore end
    // started[0] and then started[2], passing over the dryer's started[1].
    sound->onStopLoopEffect("shower.mp3");
    EXPECT_EQ(ids("stopEffect"), std::vector<uint32_t>{started[0]});
    sound->onStopLoopEffect("shower.mp3");
    EXPECT_EQ(ids("stopEffect"), (std::vector<uint32_t>{started[0], started[2]}));
    // Both starts of the shower are used up, so two further stops, one of them spelled with its
    // folder, must find nothing and leave the dryer alone.
    sound->onStopLoopEffect("shower.mp3");
    sound->onStopLoopEffect("sound/shower.mp3");
    EXPECT_EQ(ids("stopEffect").size(), 2u) << "no entry left for that path";
    EXPECT_EQ(sound->loopEffectCount(), 1u) << "the hair dryer still runs";
}

TEST_F(Sound, SwitchedOffNothingStartsAndRunningEffectsStopAtOnce) {
    launchToHome();
    SoundManager* sound = SoundManager::getInstance();
    sound->onPlayLoopEffect("shower.mp3");
    sound->onPlayEffect("click_btn.mp3");
    sound->onStopSound();
    EXPECT_EQ(audio().effectsPlaying(), 0u);
    EXPECT_EQ(sound->loopEffectCount(), 0u);
    EXPECT_FALSE(game->store().getBool("sound_flag", true));

    audio().clearRecords();
    sound->onPlayLoopEffect("shower.mp3");
    sound->onPlayEffect("click_btn.mp3");
    // The loop above was refused and left no entry, so this stop must not reach the audio engine.
    sound->onStopLoopEffect("shower.mp3");
    EXPECT_TRUE(ids("playEffect").empty());
    EXPECT_TRUE(ids("stopEffect").empty());
    EXPECT_EQ(sound->loopEffectCount(), 0u);
}

TEST_F(Sound, SwitchingSoundOnContinuesTheSilentTrackWithoutRestartingIt) {
    launchToHome();
    SoundManager::getInstance()->onStopSound();
    ScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    game->wait(1);
    // The scene changed while the sound was off: the track is set all the same, at volume 0, which
    // is what lets it be turned up later.
    EXPECT_EQ(audio().musicPath(), "sound/bg.mp3");
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0);
    audio().clearRecords();
    SoundManager::getInstance()->onPlaySound();
    EXPECT_FLOAT_EQ(audio().musicVolume(), 1);
    EXPECT_TRUE(audio().musicPlaying());
    // A playMusic record would mean that the track began again instead of being turned up.
    for (const engine::AudioRecord& r : audio().records()) EXPECT_NE(r.operation, "playMusic");
    EXPECT_TRUE(game->store().getBool("sound_flag", false));
}

TEST_F(Sound, ARewardedVideoSilencesTheMusicOnlyWhileItPlays) {
    struct Case {
        bool soundOn;
        float during, after;
    };
    // With the sound switched off the volume must be 0 after the video too: closing it brings back
    // the player's setting, not full volume. The restart keeps the first case's state out of the
    // second.
    for (Case c : {Case{true, 0, 1}, Case{false, 0, 0}}) {
        restart();
        launchToHome();
        if (!c.soundOn) SoundManager::getInstance()->onStopSound();
        game->callback(automation::NativeCallback::VideoLoaded);
        SDKManager::showRewardVideo();
        EXPECT_FLOAT_EQ(audio().musicVolume(), c.during) << c.soundOn;
        game->callback(automation::NativeCallback::VideoClosed);
        game->frames(1);
        EXPECT_FLOAT_EQ(audio().musicVolume(), c.after) << c.soundOn;
    }
}

}  // namespace
