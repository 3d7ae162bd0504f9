/*
 * Keeps one thread id in an atomic and compares the caller's id with it, so work runs in place or
 * is moved into the director's queue.
 */
#include "hosts/jni/main_thread.h"

#include <atomic>
#include <thread>

#include "engine/core/director.h"

namespace jni_host {
namespace {

std::atomic<std::thread::id> gMainThread{};

}  // namespace

void recordMainThread() { gMainThread.store(std::this_thread::get_id()); }

bool onMainThread() { return gMainThread.load() == std::this_thread::get_id(); }

void runOnMainThread(std::function<void()> work) {
    if (onMainThread()) {
        work();
    } else {
        engine::Director::instance().post(std::move(work));
    }
}

}  // namespace jni_host
