#include "game/state/relaunch.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& resets() {
    static auto* all = new std::vector<std::function<void()>>();  // outlives every singleton
    return *all;
}
}  // namespace

void onRelaunch(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetForRelaunch() {
    // A reset may create a singleton that registers in turn; indices keep the walk valid.
    for (size_t i = 0; i < resets().size(); ++i) resets()[i]();
}
