/*
 * Owns the running scene and drives the frame. Both tickRealTime() and advanceFixed() end in
 * tick(), one with measured time and the other with a fixed step, and tick() bounds the step
 * before it runs posted work, the scheduler and the actions. Other threads hand work in through
 * post(), whose queue has its own mutex; the other state has no lock and belongs to the main
 * thread.
 */
#include "engine/core/director.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/input/touch.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes released at exit still reach the managers below, which must exist.
    static Director* d = new Director();
    return *d;
}

void Director::runScene(Scene* scene) {
    if (!scene) {
        logLine("director: runScene of none ignored");
        return;
    }
    if (scene == scene_.get()) return;
    // Keeps the old scene alive through its exit and cleanup, since the next line drops the
    // director's own hold. During those calls runningScene() already gives the new scene.
    Ref<Scene> old = scene_;
    scene_ = scene;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    scene->onEnter();
}

void Director::setWindowSize(Size s) {
    auto sane = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    window_ = {sane(s.width), sane(s.height)};
}

Rect Director::safeArea() const {
    return safeAreaSet_ ? safeArea_ : Rect(0, 0, window_.width, window_.height);
}

void Director::setSafeArea(Rect r) {
    if (!std::isfinite(r.origin.x) || !std::isfinite(r.origin.y) || !std::isfinite(r.size.width) ||
        !std::isfinite(r.size.height) || r.size.width < 0 || r.size.height < 0) {
        logLine("director: unusable safe area ignored");
        return;
    }
    safeArea_ = r;
    safeAreaSet_ = true;
}

void Director::setFrameInterval(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) frameInterval_ = seconds;
}

void Director::tick(float dt) {
    if (!loopRunning_) return;
    // The finite check comes first because clamp would let a NaN through, and that would spoil
    // time_ for good.
    float step = std::isfinite(dt) ? std::clamp(dt, 0.0f, kMaxFrame) : 0.0f;
    if (firstFrameAfterStart_) {
        step = std::min(step, frameInterval_);
        firstFrameAfterStart_ = false;
    }
    // Must come before both beginFrame() calls, which mark whatever is started after them as
    // belonging to the next frame.
    runPosted();
    ActionManager::instance().beginFrame();
    Scheduler::instance().beginFrame();
    time_ += step;
    ++frames_;
    Scheduler::instance().update(step);
    ActionManager::instance().update(step);
    ReleasePool::instance().drain();
}

void Director::advanceFixed(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    // Rounded rather than cut off, since the quotient may fall a hair short: 0.3 s gives 18
    // frames, while 0.005 s gives none.
    auto n = std::llround(double(seconds) / kFixedStep);
    for (long long i = 0; i < n; ++i) tick(kFixedStep);
}

void Director::tickRealTime() {
    auto now = std::chrono::steady_clock::now();
    float dt = frameInterval_;
    if (haveRealTime_) dt = std::chrono::duration<float>(now - lastRealTime_).count();
    lastRealTime_ = now;
    haveRealTime_ = true;
    tick(dt);
}

void Director::stopLoop() { loopRunning_ = false; }

void Director::startLoop() {
    if (loopRunning_) return;
    loopRunning_ = true;
    firstFrameAfterStart_ = true;
    // Forgets the last reading, so the next tickRealTime() does not measure the time spent
    // stopped.
    haveRealTime_ = false;
}

void Director::purgeCaches() {
    // A hook may add or remove hooks; run over a copy.
    auto hooks = purgeHooks_;
    for (auto& [id, hook] : hooks)
        if (hook) hook();
}

// Ids count up and are not handed out twice, so removing with an old id cannot hit a newer hook.
int Director::addPurgeHook(std::function<void()> hook) {
    int id = nextHookId_++;
    purgeHooks_.emplace_back(id, std::move(hook));
    return id;
}

void Director::removePurgeHook(int id) {
    std::erase_if(purgeHooks_, [id](const auto& h) { return h.first == id; });
}

void Director::post(std::function<void()> work) {
    // An empty function would throw when runPosted() calls it.
    if (!work) return;
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Director::runPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(postedMutex_);
        // Taken under the lock but run outside it: work that calls post() would otherwise wait for
        // a mutex its own thread holds.
        batch.swap(posted_);
    }
    // Work posted by this work waits for the next frame, so a frame always ends.
    for (auto& work : batch) work();
}

void Director::reset() {
    // The scene leaves first, because its exit and cleanup may still touch the actions, schedules
    // and listeners that are reset next.
    if (Ref<Scene> old = std::move(scene_)) {
        old->onExit();
        old->cleanup();
    }
    ActionManager::instance().reset();
    Scheduler::instance().reset();
    InputDispatcher::instance().reset();
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    // Comes after the resets, so objects they leave in the pool go too.
    ReleasePool::instance().drain();
    window_ = {};
    safeArea_ = {};
    safeAreaSet_ = false;
    frameInterval_ = kFixedStep;
    time_ = 0;
    frames_ = 0;
    loopRunning_ = true;
    firstFrameAfterStart_ = false;
    haveRealTime_ = false;
}

}  // namespace engine
