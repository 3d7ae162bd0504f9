// Stand-ins for the game's half of the bridge, for a build in which the game cannot be linked
// yet: the callbacks only count, and note when one ran off the main thread.

#include <string>

#include "engine/core/director.h"
#include "game/platform/host.h"
#include "game/platform/native_callbacks.h"
#include "hosts/jni/main_thread.h"
#include "tests/jni/driver/game_probe.h"

namespace {

Host* gHost = nullptr;
int gBanner = 0, gVideoReady = 0, gVideoClosed = 0, gOffMain = 0;

void count(int& counter) {
    if (!jni_host::onMainThread()) ++gOffMain;
    ++counter;
}

}  // namespace

Host* Host::current() { return gHost; }
void Host::install(Host* host) { gHost = host; }

void onNativeRewardVideoClose() { count(gVideoClosed); }
void onNativeRewardVideoSuccess() { count(gVideoReady); }
void onNativeBannerSuccess() { count(gBanner); }

namespace probe {

void startGame() {}
void runFrame() { engine::Director::instance().runPosted(); }

std::string gameState() {
    return "banner_loaded=" + std::to_string(gBanner) + " video_ready=" + std::to_string(gVideoReady) +
           " video_closed=" + std::to_string(gVideoClosed) + " off_main=" + std::to_string(gOffMain);
}

std::string gameOperation(const std::string&) { return "unavailable"; }

}  // namespace probe
