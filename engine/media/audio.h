#pragma once
// Music and effects. Effect ids are never reused, so stopping an old id never stops a newer sound.
//
// Until a backend is installed, requests go to a recording backend (scripts and tests read what
// the game asked for from RecordingAudio). installDefault() picks the mixer when there is an audio
// device, and the recorder, with one log line, when there is none.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    static Audio& instance();
    static void install(std::unique_ptr<Audio> backend);   // the mixer, or the recorder
    // The SDL mixer on the audio device, or the recorder when there is no device.
    static void installDefault();

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void setMusicVolume(float volume) = 0;         // 0..1
    virtual float musicVolume() const = 0;
    virtual uint32_t playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(uint32_t id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void preloadMusic(const std::string& path) = 0;
    // The app left the screen: music and effects hold where they are, and go on from there on
    // resume(). A second pause() before resume() changes nothing.
    virtual void pause() = 0;
    virtual void resume() = 0;
};

}  // namespace engine
