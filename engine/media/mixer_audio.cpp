/*
 * Plays music and effects through SDL_mixer. open() brings the device up before an object exists,
 * so the other methods can rely on it. Sounds are loaded on first use and cached by path in
 * chunks_ and musics_, which own them. channelIds_ links the ids given out by playEffect() to
 * mixer channels, so that stopEffect() can find them.
 */
#include "engine/media/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace engine {

namespace {

// Enough for the loops a screen keeps plus the effects of a busy drag.
constexpr int kChannels = 32;

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logf("audio: no device (%s): sounds are recorded, not played", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logf("audio: no device (%s): sounds are recorded, not played", Mix_GetError());
        // Undoes the SDL_InitSubSystem above, as no object will exist to do it in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio());
    Mix_AllocateChannels(kChannels);
    // 0 marks a channel without an effect; ids start at 1.
    audio->channelIds_.assign(kChannels, 0);
    return audio;
}

// Playback stops before the sounds are freed, and they are freed before the device closes, since
// the mixer may still be reading them.
MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    for (auto& [path, m] : musics_) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// One decode per path; a file that is missing or unreadable plays nothing and is logged the first
// time it is asked for.
template <class T, class Load>
T* loadCached(std::unordered_map<std::string, T*>& cache, const std::string& path, Load load) {
    // Only successful loads enter the cache, so a failed path is looked up again at each call.
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    std::string full = Files::instance().fullPath(path);
    if (full.empty()) {
        logOncePerName("sound missing", path, "sound missing: " + path);
        return nullptr;
    }
    T* loaded = load(full.c_str());
    if (!loaded) {
        logOncePerName("sound unreadable", path, "sound unreadable: " + path + ": " + Mix_GetError());
        return nullptr;
    }
    cache.emplace(path, loaded);
    return loaded;
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    return loadCached(chunks_, path, [](const char* file) { return Mix_LoadWAV(file); });
}

Mix_Music* MixerAudio::music(const std::string& path) { return loadCached(musics_, path, Mix_LoadMUS); }

void MixerAudio::playMusic(const std::string& path, bool loop) {
    // Loaded before the old music is halted, which keeps the gap short. If loading fails the old
    // music still stops, and current_ names the new path.
    Mix_Music* m = music(path);
    Mix_HaltMusic();
    current_ = path;
    if (!m) return;
    Mix_VolumeMusic(int(std::lround(volume_ * MIX_MAX_VOLUME)));
    Mix_PlayMusic(m, loop ? -1 : 1);
}

void MixerAudio::stopMusic(bool releaseData) {
    Mix_HaltMusic();
    // Without releaseData both the cache entry and current_ stay, so a later call can still free
    // the data.
    if (releaseData && !current_.empty()) {
        auto it = musics_.find(current_);
        if (it != musics_.end()) {
            Mix_FreeMusic(it->second);
            musics_.erase(it);
        }
        current_.clear();
    }
}

void MixerAudio::setMusicVolume(float volume) {
    // Kept as well as applied, because playMusic() sets it again at each start. A volume of 0.5
    // becomes 64 of 128.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(int(std::lround(volume_ * MIX_MAX_VOLUME)));
}

uint32_t MixerAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // An id is given out even if nothing plays; stopEffect() then finds no channel for it.
    uint32_t id = nextId_++;
    Mix_Chunk* c = chunk(path);
    if (!c) return id;
    // Here the count is of extra repeats, so 0 plays once, whereas Mix_PlayMusic takes 1 for once.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= int(channelIds_.size())) return id;  // every channel busy
    channelIds_[channel] = id;
    Mix_Volume(channel, int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Pan 0 gives 127 on both sides, -1 gives 254 left and 0 right.
    Mix_SetPanning(channel, Uint8(std::lround(127 * (1 - p))), Uint8(std::lround(127 * (1 + p))));
    return id;
}

void MixerAudio::stopEffect(uint32_t id) {
    if (id == 0) return;
    for (size_t ch = 0; ch < channelIds_.size(); ++ch) {
        if (channelIds_[ch] == id) {
            // A finished effect leaves its id in the slot until the channel is reused, so the
            // channel may already be silent.
            if (Mix_Playing(int(ch))) Mix_HaltChannel(int(ch));
            channelIds_[ch] = 0;
        }
    }
}

void MixerAudio::stopAllEffects() {
    Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0);
}

// The result is ignored: the call only fills the cache so that the first play need not load the
// file.
void MixerAudio::preloadEffect(const std::string& path) { chunk(path); }

void MixerAudio::preloadMusic(const std::string& path) { music(path); }

void MixerAudio::pause() {
    Mix_PauseMusic();
    Mix_Pause(-1);
}

void MixerAudio::resume() {
    Mix_ResumeMusic();
    Mix_Resume(-1);
}

}  // namespace engine
