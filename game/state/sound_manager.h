#pragma once
// The only way to the audio engine. One switch, saved between runs: with sound off no effect
// starts and the music keeps running silently, so switching on continues the track where it is.

#include <cstdint>
#include <string>
#include <vector>

class SoundManager {
public:
    static SoundManager* getInstance();
    virtual ~SoundManager() = default;

    virtual bool getSoundFlag() const { return soundFlag_; }
    virtual void setSoundFlag(bool on) { soundFlag_ = on; }

    void onPlayBgSound(const std::string& path);
    void onPlayEffect(const std::string& path);
    void onPlayLoopEffect(const std::string& path);
    void onStopLoopEffect(const std::string& path);
    void onStopAllLoopEffect();
    void onStopAllEffect();
    void onStopSound();
    void onPlaySound();
    void onStopBgSoundAD();
    void onPlayBgSoundAD();
    void onPreloadEffect(const std::string& path);
    void onPreloaderBgSound(const std::string& path);

    size_t loopEffectCount() const { return loops_.size(); }
    void reset();

private:
    SoundManager() = default;

    struct LoopEffect {
        std::string path;
        uint32_t id;
    };
    bool soundFlag_ = true;
    std::vector<LoopEffect> loops_;  // in the order they were started
};
