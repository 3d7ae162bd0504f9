/*
 * Runs the game without a screen or sound card and lets a caller drive it: frames, touches, keys
 * and native callbacks go in, and dumps and screenshots come out. The constructor resets the
 * engine's process-wide objects and installs a recording audio device and a scripted host; the
 * destructor undoes this, so two harnesses must not be alive at once. launch() then hands the
 * window to the director and starts the game. Time moves only through frames(), which wait(),
 * tap() and drag() use as well.
 */
#include "apps/spotlight/automation/harness.h"

#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "apps/spotlight/automation/dumps.h"
#include "apps/spotlight/automation/node_path.h"
#include "engine/core/clock_day.h"
#include "engine/core/director.h"
#include "engine/input/touch.h"
#include "engine/io/files.h"
#include "engine/media/recording_audio.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/overlay.h"
#include "engine/store/store.h"
#include "game/app/game_launch.h"
#include "game/platform/native_callbacks.h"

namespace automation {

namespace fs = std::filesystem;

Harness::Harness(HarnessOptions options) : options_(std::move(options)), window_(options_.window) {
    // Headless whatever the caller's environment says about displays and sound cards.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    engine::Director::instance().reset();
    engine::InputDispatcher::instance().reset();
    // The overlay's touch blocker lives in the dispatcher: drop both, or a leftover root blocks nothing.
    engine::Overlay::instance().reset();
    engine::Files::instance().reset();
    engine::Files::instance().setRoot(engine::Files::locatePack(options_.pack));
    engine::Audio::install(std::make_unique<engine::RecordingAudio>());
    // A run depends on no date: without a pinned day there is no calendar, hence no daily reward.
    engine::setLocalDayUnknown();

    host_ = std::make_unique<script_host::ScriptHost>();
    Host::install(host_.get());

    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards.
        // ownsDataDir_ is set only for a folder made here, which keeps the destructor from
        // deleting one the caller supplied.
        std::string pattern = (fs::temp_directory_path() / "spotlight-run-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            dataDir_ = pattern;
            ownsDataDir_ = true;
        }
    }
    // The data folder is empty here only if no temporary one could be made; the run then keeps its
    // store in memory.
    engine::Store::instance().open(dataDir_.empty() ? std::string(":memory:")
                                                    : (fs::path(dataDir_) / engine::Store::kFileName).string());
    std::srand(options_.seed);
}

Harness::~Harness() {
    engine::Director::instance().reset();
    engine::InputDispatcher::instance().reset();
    engine::Overlay::instance().reset();
    // The host is uninstalled before host_ is destroyed, so no pointer to it is left behind.
    // Likewise the store is closed before its folder is removed.
    Host::install(nullptr);
    engine::Store::instance().close();
    engine::clearLocalDayOverride();
    engine::Files::instance().reset();
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

engine::Store& Harness::store() const { return engine::Store::instance(); }

// Only recorded here, like the safe area; launch() passes both to the director, so a change made
// after it has no effect on the running game.
void Harness::setWindowSize(engine::Size size) { window_ = size; }

void Harness::setSafeArea(engine::Rect area) {
    safeArea_ = area;
    safeAreaSet_ = true;
}

void Harness::seed(uint32_t value) { std::srand(value); }

void Harness::storeBool(std::string_view key, bool value) { store().setBool(key, value); }

void Harness::storeInt(std::string_view key, int32_t value) { store().setInt(key, value); }

void Harness::hostReply(const std::string& method, std::string text) { host_->setReply(method, std::move(text)); }

void Harness::hostMissing(const std::string& method) { host_->setMissing(method); }

void Harness::setDay(int dayOfMonth) { engine::setLocalDayOverride(dayOfMonth); }

void Harness::launch() {
    auto& director = engine::Director::instance();
    director.setWindowSize(window_);
    // Without a safe area of its own, the run uses the whole window.
    director.setSafeArea(safeAreaSet_ ? safeArea_ : engine::Rect(0, 0, window_.width, window_.height));
    director.setFrameInterval(engine::Director::kFixedStep);
    launched_ = true;
    launchGame();
}

void Harness::frames(int count) {
    // In the background no frame runs, and the time asked for is not made up later. This also
    // holds for wait(), tap() and drag().
    if (background_) return;
    for (int i = 0; i < count; ++i) engine::Director::instance().tick(engine::Director::kFixedStep);
}

void Harness::wait(double seconds) {
    // Written this way round so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    // Rounds to whole frames at 60 a second: 0.5 gives 30 frames, and 0.005 gives none.
    frames(static_cast<int>(std::llround(seconds * 60.0)));
}

void Harness::background() {
    background_ = true;
    engine::Director::instance().stopLoop();
}

void Harness::foreground() {
    background_ = false;
    engine::Director::instance().startLoop();
}

engine::Vec2 Harness::centreOf(const engine::Node& node) {
    const engine::Rect box = node.worldBox();
    return {box.midX(), box.midY()};
}

bool Harness::tap(std::string_view path) {
    engine::Node* node = find(path);
    if (!node) return false;
    tap(centreOf(*node));
    return true;
}

void Harness::tap(engine::Vec2 at) {
    down(at);
    // One frame passes between press and release, so the game gets an update while the finger is
    // down.
    frames(1);
    up(at);
}

void Harness::down(engine::Vec2 at, int finger) { engine::InputDispatcher::instance().touchBegan(finger, at); }
void Harness::move(engine::Vec2 at, int finger) { engine::InputDispatcher::instance().touchMoved(finger, at); }
void Harness::up(engine::Vec2 at, int finger) { engine::InputDispatcher::instance().touchEnded(finger, at); }
void Harness::cancel(engine::Vec2 at, int finger) {
    engine::InputDispatcher::instance().touchCancelled(finger, at);
}

void Harness::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    // At least one step, so even a drag of 0 seconds reaches its end point. A drag of 0.1 seconds
    // makes 6 moves, the first a sixth of the way along and the last exactly at the end.
    const int steps = std::max(1, static_cast<int>(std::llround(seconds * 60.0)));
    down(from);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(from + (to - from) * t);
    }
    // The finger rests at the end point for one more frame before it lifts.
    frames(1);
    up(to);
}

void Harness::back() {
    engine::InputDispatcher::instance().keyPressed(engine::Key::Back);
    engine::InputDispatcher::instance().keyReleased(engine::Key::Back);
}

void Harness::callback(NativeCallback which) {
    switch (which) {
        case NativeCallback::BannerLoaded: onNativeBannerSuccess(); break;
        case NativeCallback::VideoLoaded: onNativeRewardVideoSuccess(); break;
        case NativeCallback::VideoClosed: onNativeRewardVideoClose(); break;
    }
}

engine::Node* Harness::find(std::string_view path) const {
    auto parsed = NodePath::parse(path);
    // A path that does not parse gives the same null as a path that matches no node.
    return parsed ? parsed->find(engine::Director::instance().runningScene()) : nullptr;
}

std::vector<engine::Node*> Harness::findAll(std::string_view path) const {
    auto parsed = NodePath::parse(path);
    return parsed ? parsed->findAll(engine::Director::instance().runningScene()) : std::vector<engine::Node*>{};
}

std::string Harness::treeDump() const {
    engine::Scene* scene = engine::Director::instance().runningScene();
    return scene ? automation::treeDump(*scene) : std::string();
}

std::string Harness::callsDump() const {
    std::string out;
    for (const auto& call : host_->calls()) out += call.json() + "\n";
    return out;
}

std::string Harness::soundsDump() const {
    std::string out;
    if (auto* audio = engine::RecordingAudio::installed())
        for (const auto& record : audio->records()) out += record.json() + "\n";
    return out;
}

std::string Harness::storeDump() const { return automation::storeDump(store()); }

bool Harness::shot(const std::string& path, std::string* error) const {
    if (!engine::Director::instance().runningScene()) {
        if (error) *error = "no running scene to draw";
        return false;
    }
    if (!engine::saveScreenshot(path)) {
        if (error) *error = "the scene could not be drawn to " + path;
        return false;
    }
    return true;
}

}  // namespace automation
