/*
 * Sends music and effects to the audio engine under one on/off flag. With the flag off, new
 * effects are dropped before they reach the engine, while music still starts but at volume 0.
 * Looping effects are listed by path with the id the engine gave them, so that a later stop by
 * path finds the right sound.
 */
#include "game/state/sound_manager.h"

#include <algorithm>

#include "engine/media/audio.h"
#include "game/state/local_manager.h"
#include "game/state/relaunch.h"

namespace {
engine::Audio& audio() { return engine::Audio::instance(); }
}  // namespace

SoundManager* SoundManager::getInstance() {
    static SoundManager* instance = resetOnRelaunch(new SoundManager());
    return instance;
}

void SoundManager::reset() {
    soundFlag_ = true;
    loops_.clear();
}

void SoundManager::onPlayBgSound(const std::string& path) {
    audio().stopMusic(false);
    audio().playMusic(path, true);
    if (!soundFlag_) audio().setMusicVolume(0);
}

void SoundManager::onPlayEffect(const std::string& path) {
    if (!soundFlag_) return;
    audio().playEffect(path, false, 1, 0, 1);
}

void SoundManager::onPlayLoopEffect(const std::string& path) {
    if (!soundFlag_) return;
    loops_.push_back({path, audio().playEffect(path, true, 1, 0, 1)});
}

void SoundManager::onStopLoopEffect(const std::string& path) {
    // The same path may be listed twice; one call stops only the one started first.
    auto it = std::find_if(loops_.begin(), loops_.end(), [&](const LoopEffect& e) { return e.path == path; });
    if (it == loops_.end()) return;
    audio().stopEffect(it->id);
    loops_.erase(it);
}

void SoundManager::onStopAllLoopEffect() {
    for (const LoopEffect& e : loops_) audio().stopEffect(e.id);
    loops_.clear();
}

void SoundManager::onStopAllEffect() {
    onStopAllLoopEffect();
    audio().stopAllEffects();
}

void SoundManager::onStopSound() {
    soundFlag_ = false;
    audio().stopAllEffects();
    // stopAllEffects has ended the loops, so the ids kept here no longer stand for playing sounds.
    loops_.clear();
    audio().setMusicVolume(0);
    LocalManager::getInstance()->onWriteLocal_Sound();
}

void SoundManager::onPlaySound() {
    soundFlag_ = true;
    audio().setMusicVolume(1);
    LocalManager::getInstance()->onWriteLocal_Sound();
}

void SoundManager::onStopBgSoundAD() {
    if (soundFlag_) audio().setMusicVolume(0);
}

void SoundManager::onPlayBgSoundAD() {
    // With sound off the music has to stay at volume 0 after the ad too.
    if (soundFlag_) audio().setMusicVolume(1);
}

void SoundManager::onPreloadEffect(const std::string& path) { audio().preloadEffect(path); }

void SoundManager::onPreloaderBgSound(const std::string& path) { audio().preloadMusic(path); }
