#pragma once
// Music and effects through SDL_mixer on the audio device.
//
// Each effect id names one start of one sound; a channel remembers the id it plays, so a stop
// with an id whose sound has ended (and whose channel now plays another) stops nothing.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/media/audio.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine {

class MixerAudio : public Audio {
public:
    // None when there is no audio device (SDL says why in the log line of the caller).
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void setMusicVolume(float volume) override;
    float musicVolume() const override { return volume_; }
    uint32_t playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(uint32_t id) override;
    void stopAllEffects() override;
    void preloadEffect(const std::string& path) override;
    void preloadMusic(const std::string& path) override;
    void pause() override;
    void resume() override;

private:
    MixerAudio() = default;
    Mix_Chunk* chunk(const std::string& path);
    Mix_Music* music(const std::string& path);

    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, Mix_Music*> musics_;
    std::vector<uint32_t> channelIds_;   // the id each channel was last started with
    std::string current_;                // the music path playing (or stopped, data kept)
    float volume_ = 1;
    uint32_t nextId_ = 1;
};

}  // namespace engine
