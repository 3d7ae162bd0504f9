#pragma once
// The frame loop: the running scene, the window's size and safe area, and the clock.
//
// In play the clock advances by the real frame time; in scripts and tests it advances by fixed
// steps of 1/60 s, so that every run of a script is the same run.
//
// One frame, tick(dt): the work posted since the last frame runs first (as if it had arrived
// between frames, so actions it starts take this frame's step); then the clock advances, schedules
// fire, actions step; then the release pool drains. Actions and schedules started during the
// frame itself begin in the next one.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {

class Director {
public:
    static Director& instance();

    // The first scene; the game never replaces it (a new one replaces and releases the old).
    void runScene(Scene* scene);
    Scene* runningScene() const { return scene_.get(); }

    Size windowSize() const { return window_; }
    void setWindowSize(Size s);
    Rect safeArea() const;            // window units, origin bottom left; the whole window by default
    void setSafeArea(Rect r);

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds);  // ignored unless positive and finite

    // One frame (see above). dt is clamped to [0, kMaxFrame]: a frame that took longer (a
    // debugger stop) must not replay minutes of game. Ignored while the loop is stopped.
    void tick(float dt);
    static constexpr float kMaxFrame = 1.0f;
    // Advances by whole fixed frames (1/60 s each), the nearest count to the given seconds.
    void advanceFixed(float seconds);
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // One frame of real time: the monotonic time since the previous call (one frame interval on
    // the first call and the first after startLoop).
    void tickRealTime();
    double time() const { return time_; }  // seconds of game clock since start
    uint64_t frames() const { return frames_; }

    // Background and foreground: ticks do nothing while stopped, and the first frame after start
    // advances at most one frame interval, so the clock never jumps over the time away.
    void stopLoop();
    void startLoop();
    bool loopRunning() const { return loopRunning_; }

    // Drops cached resources that nothing uses; facilities register what they cache. Hooks run in
    // the order added and survive reset() (they belong to facilities, not to a run).
    void purgeCaches();
    int addPurgeHook(std::function<void()> hook);
    void removePurgeHook(int id);

    // Work handed over from other threads, run at the start of the next frame on the main thread.
    void post(std::function<void()> work);  // thread-safe
    void runPosted();

    // Drop everything: a fresh director for the next test or script (scene, actions, schedules,
    // listeners, posted work, pool, clock, window).
    void reset();

private:
    Ref<Scene> scene_;
    Size window_;
    Rect safeArea_;
    bool safeAreaSet_ = false;
    float frameInterval_ = kFixedStep;
    double time_ = 0;
    uint64_t frames_ = 0;
    bool loopRunning_ = true;
    bool firstFrameAfterStart_ = false;
    bool haveRealTime_ = false;
    std::chrono::steady_clock::time_point lastRealTime_;
    std::vector<std::pair<int, std::function<void()>>> purgeHooks_;
    int nextHookId_ = 1;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
