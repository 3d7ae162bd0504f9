/*
 * Holds the one process-wide audio backend, which starts as a recorder and can be swapped at run
 * time.
 */
#include "engine/media/audio.h"

#include "engine/media/mixer_audio.h"
#include "engine/media/recording_audio.h"

namespace engine {

namespace {

std::unique_ptr<Audio>& backend() {
    static std::unique_ptr<Audio> current = std::make_unique<RecordingAudio>();
    return current;
}

}  // namespace

Audio& Audio::instance() { return *backend(); }

void Audio::install(std::unique_ptr<Audio> next) {
    // The old backend is destroyed here, so references from instance() must not be kept across a
    // swap.
    backend() = next ? std::move(next) : std::make_unique<RecordingAudio>();
}

void Audio::installDefault() {
    if (auto mixer = MixerAudio::open()) install(std::move(mixer));
    else install(std::make_unique<RecordingAudio>());
}

}  // namespace engine
