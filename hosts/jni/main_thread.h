#pragma once
// The game's main thread, as far as the host layer's callbacks are concerned. The game changes its
// flags and nodes without locks, so a callback may touch it only on that thread.

#include <functional>

namespace jni_host {

// Called on the game's main thread at start-up. Until then no thread counts as main.
void recordMainThread();
bool onMainThread();

// On the main thread the work runs at once; on any other it is queued to the start of the next
// frame on the main thread, where the game is between two frames and nothing is half-done.
void runOnMainThread(std::function<void()> work);

}  // namespace jni_host
