#pragma once
// The audio backend of scripts and tests: plays nothing, and keeps every request in order as a
// record (operation, path, values) for the runner's sounds dump and for expectations.

#include <string>
#include <utility>
#include <vector>

#include "engine/media/audio.h"

namespace engine {

struct AudioRecord {
    std::string operation;  // the Audio method's name: "playMusic", "playEffect", "stopEffect" ...
    std::string path;       // empty when the request names no file
    // Named numbers in a fixed order per operation: loop, pitch, pan, gain, id, volume, releaseData.
    std::vector<std::pair<std::string, double>> values;

    double value(const std::string& name, double fallback = 0) const;
    // {"op":"playEffect","path":"click_btn.mp3","loop":0,...}
    std::string json() const;
};

class RecordingAudio : public Audio {
public:
    // The installed backend when it is a recorder; none otherwise.
    static RecordingAudio* installed();

    const std::vector<AudioRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    // Effects started and not stopped since (looping or not: the recorder cannot hear them end).
    size_t effectsPlaying() const { return playing_.size(); }
    const std::string& musicPath() const { return music_; }
    bool musicPlaying() const { return musicPlaying_; }
    bool paused() const { return paused_; }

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
    std::vector<AudioRecord> records_;
    std::vector<uint32_t> playing_;
    std::string music_;
    bool musicPlaying_ = false;
    bool paused_ = false;
    float volume_ = 1;
    uint32_t nextId_ = 1;
};

}  // namespace engine
