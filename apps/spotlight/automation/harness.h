#pragma once
// Runs the game headless and deterministically: SDL's dummy drivers, the fixed 1/60 s clock, the
// script host, the recording audio backend, a store of its own and the real asset pack.
// Scripts and the game's tests drive the game through this one class. One harness at a time: it
// owns the engine's singletons while it lives.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "hosts/script/script_host.h"

namespace engine {
class Node;
class Store;
}  // namespace engine

namespace automation {

enum class NativeCallback { BannerLoaded, VideoLoaded, VideoClosed };

struct HarnessOptions {
    engine::Size window{720, 1280};
    std::string dataDir;  // empty: a fresh temporary directory, removed with the harness
    std::string pack;     // empty: $SPOTLIGHT_PACK, else "pack" beside the executable
    uint32_t seed = 1;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // ---- before launch ----
    void setWindowSize(engine::Size size);
    void setSafeArea(engine::Rect area);  // window units, origin bottom left; default: the window
    void seed(uint32_t value);            // srand
    void storeBool(std::string_view key, bool value);
    void storeInt(std::string_view key, int32_t value);
    void hostReply(const std::string& method, std::string text);
    void hostMissing(const std::string& method);
    void setDay(int dayOfMonth);          // the local day of the month the game reads

    // ---- running ----
    void launch();
    bool launched() const { return launched_; }
    void wait(double seconds);            // whole frames: seconds × 60, rounded
    void frames(int count);
    void background();                    // the loop stops; waits advance nothing
    void foreground();
    // Down, one frame, up, at the centre of the node's window box; false when nothing matches.
    bool tap(std::string_view path);
    void tap(engine::Vec2 at);
    void down(engine::Vec2 at, int finger = 0);
    void move(engine::Vec2 at, int finger = 0);
    void up(engine::Vec2 at, int finger = 0);
    void cancel(engine::Vec2 at, int finger = 0);
    // Down at from, one move a frame for seconds (at least one), one more frame, up at to.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.5);
    void back();                          // the back key, pressed and released
    void callback(NativeCallback which);

    // ---- looking ----
    // The first node that the path names below the running scene; none when nothing matches or
    // the path is not a path.
    engine::Node* find(std::string_view path) const;
    std::vector<engine::Node*> findAll(std::string_view path) const;  // every match, hidden ones too
    static engine::Vec2 centreOf(const engine::Node& node);
    std::string treeDump() const;         // the running scene; "" before launch
    std::string callsDump() const;        // one JSON object a line
    std::string soundsDump() const;       // one JSON object a line
    std::string storeDump() const;
    // Draws the running scene to a PNG; false with the reason in error.
    bool shot(const std::string& path, std::string* error) const;

    script_host::ScriptHost& host() { return *host_; }
    engine::Store& store() const;
    const std::string& dataDir() const { return dataDir_; }

private:
    HarnessOptions options_;
    std::unique_ptr<script_host::ScriptHost> host_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    bool launched_ = false;
    bool background_ = false;
    engine::Size window_;
    bool safeAreaSet_ = false;
    engine::Rect safeArea_;
};

}  // namespace automation
