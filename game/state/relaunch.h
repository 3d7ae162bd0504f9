#pragma once
// The host may launch the game again in the same process (the tests and the script runner do it
// all the time), so every singleton that keeps state registers, when it is created, how it goes
// back to a fresh process's state. A launch runs them all; no list of singletons to keep by hand.

#include <functional>

// Registers reset to run at every later launch, in the order of registration.
void onRelaunch(std::function<void()> reset);
// Runs every registered reset; called by the launch before anything is built.
void resetForRelaunch();

// The common case: a singleton created here, with a public reset().
template <class T>
T* resetOnRelaunch(T* singleton) {
    onRelaunch([singleton] { singleton->reset(); });
    return singleton;
}
