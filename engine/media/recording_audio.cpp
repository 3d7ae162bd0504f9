/*
 * Turns audio requests into a list of records in call order, and keeps beside it the state a
 * caller can ask for: music path, volume, pause flag and the ids of started effects. Queries read
 * that state and not the records, so clearing the records leaves it intact. For a dump, a record
 * becomes one JSON object through the two helpers at the top.
 */
#include "engine/media/recording_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

// Whole values keep all their digits: 1234567 prints as such, where %.6g would give 1.23457e+06.
// NaN and infinity become 0, since JSON has no form for them.
std::string number(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
        return std::to_string(static_cast<long long>(v));
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", std::isfinite(v) ? v : 0.0);
    return buf;
}

}  // namespace

double AudioRecord::value(const std::string& name, double fallback) const {
    for (const auto& [key, v] : values) {
        if (key == name) return v;
    }
    return fallback;
}

std::string AudioRecord::json() const {
    std::string out = "{\"op\":" + quoted(operation);
    if (!path.empty()) out += ",\"path\":" + quoted(path);
    for (const auto& [key, v] : values) out += "," + quoted(key) + ":" + number(v);
    return out + "}";
}

RecordingAudio* RecordingAudio::installed() { return dynamic_cast<RecordingAudio*>(&Audio::instance()); }

void RecordingAudio::playMusic(const std::string& path, bool loop) {
    records_.push_back({"playMusic", path, {{"loop", loop ? 1 : 0}}});
    music_ = path;
    musicPlaying_ = true;
}

// The path stays in music_, so musicPath() still names the last music asked for.
void RecordingAudio::stopMusic(bool releaseData) {
    records_.push_back({"stopMusic", {}, {{"releaseData", releaseData ? 1 : 0}}});
    musicPlaying_ = false;
}

// Clamped before it is recorded: a request for 1.5 leaves a record of 1.
void RecordingAudio::setMusicVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    records_.push_back({"setMusicVolume", {}, {{"volume", volume_}}});
}

uint32_t RecordingAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    uint32_t id = nextId_++;
    records_.push_back({"playEffect", path,
                        {{"loop", loop ? 1 : 0}, {"pitch", pitch}, {"pan", pan}, {"gain", gain}, {"id", id}}});
    playing_.push_back(id);
    return id;
}

// An id that is not playing still leaves a record; only the erase finds nothing to do.
void RecordingAudio::stopEffect(uint32_t id) {
    records_.push_back({"stopEffect", {}, {{"id", id}}});
    playing_.erase(std::remove(playing_.begin(), playing_.end(), id), playing_.end());
}

void RecordingAudio::stopAllEffects() {
    records_.push_back({"stopAllEffects", {}, {}});
    playing_.clear();
}

void RecordingAudio::preloadEffect(const std::string& path) { records_.push_back({"preloadEffect", path, {}}); }

void RecordingAudio::preloadMusic(const std::string& path) { records_.push_back({"preloadMusic", path, {}}); }

// Only a change of state is recorded, so a second pause in a row leaves no trace.
void RecordingAudio::pause() {
    if (paused_) return;
    paused_ = true;
    records_.push_back({"pause", {}, {}});
}

void RecordingAudio::resume() {
    if (!paused_) return;
    paused_ = false;
    records_.push_back({"resume", {}, {}});
}

}  // namespace engine
