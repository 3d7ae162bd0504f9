#pragma once
// The frame loop: the running scene, the window's size and safe area, and the clock.
//
// In play the clock advances by the real frame time; in scripts and tests it advances by fixed
// steps of 1/60 s, so that every run of a script is the same run.

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {

class Director {
public:
    static Director& instance();

    void runScene(Scene* scene);      // the first scene; the game never replaces it
    Scene* runningScene() const;

    Size windowSize() const;
    void setWindowSize(Size s);
    Rect safeArea() const;            // window units, origin bottom left; the whole window by default
    void setSafeArea(Rect r);

    float frameInterval() const;
    void setFrameInterval(float seconds);

    // One frame: queued main-thread work (HTTP answers, host callbacks), schedules, actions,
    // then the release pool drains. dt is clamped to something sane by the caller's loop.
    void tick(float dt);
    // Advances by whole fixed frames (1/60 s each).
    void advanceFixed(float seconds);
    static constexpr float kFixedStep = 1.0f / 60.0f;
    double time() const;              // seconds of game clock since start
    uint64_t frames() const;

    // Background and foreground: the loop stops, and the first frame after start does not jump.
    void stopLoop();
    void startLoop();
    bool loopRunning() const;

    // Drops cached resources that nothing uses; facilities register what they cache.
    void purgeCaches();
    void addPurgeHook(std::function<void()> hook);

    // Work handed over from other threads, run at the start of the next frame on the main thread.
    void post(std::function<void()> work);  // thread-safe
    void runPosted();

    // Drop everything: a fresh director for the next test or script.
    void reset();
};

}  // namespace engine
