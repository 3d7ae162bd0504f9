#include "apps/spotlight/automation/script_runner.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <filesystem>
#include <fstream>

#include "apps/spotlight/automation/harness.h"
#include "apps/spotlight/automation/node_fields.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "game/promotion/promotion_address.h"

namespace automation {

namespace fs = std::filesystem;

namespace {

class Runner {
public:
    Runner(const RunOptions& options, Harness& harness) : options_(options), harness_(harness) {}

    // Empty when the command ran; the message otherwise.
    std::string run(const Command& c) {
        const auto& a = c.args;
        const std::string& n = c.name;
        if (n == "size") harness_.setWindowSize({float(*parseInteger(a[0])), float(*parseInteger(a[1]))});
        else if (n == "safe-area") harness_.setSafeArea({num(a[0]), num(a[1]), num(a[2]), num(a[3])});
        else if (n == "seed") harness_.seed(static_cast<uint32_t>(*parseInteger(a[0])));
        else if (n == "store" && a[0] == "bool") harness_.storeBool(a[1], a[2] == "true");
        else if (n == "store") harness_.storeInt(a[1], static_cast<int32_t>(*parseInteger(a[2])));
        else if (n == "host" && a[0] == "missing") harness_.hostMissing(a[1]);
        else if (n == "host") harness_.hostReply(a[1], joined(a, 2));
        else if (n == "day") harness_.setDay(static_cast<int>(*parseInteger(a[0])));
        else if (n == "launch") harness_.launch();
        else if (n == "wait") harness_.wait(*parseNumber(a[0]));
        else if (n == "background") harness_.background();
        else if (n == "foreground") harness_.foreground();
        else if (n == "back") harness_.back();
        else if (n == "tap") return tap(a);
        else if (n == "down" || n == "move" || n == "up" || n == "cancel") return touch(n, a);
        else if (n == "drag") return drag(a);
        else if (n == "wait-for") return waitFor(a);
        else if (n == "wait-gone") return waitGone(a[0]);
        else if (n == "scrub") return scrub(a);
        else if (n == "callback") callback(a[0]);
        else if (n == "dump") return write(a[0], harness_.treeDump());
        else if (n == "calls") return write(a[0], harness_.callsDump());
        else if (n == "sounds") return write(a[0], harness_.soundsDump());
        else if (n == "storedump") return write(a[0], harness_.storeDump());
        else if (n == "shot") return shot(a[0]);
        else if (n == "expect") return expect(a);
        else if (n == "expect-missing") return harness_.find(a[0]) ? "\"" + a[0] + "\" exists" : "";
        return {};
    }

private:
    static float num(const std::string& word) { return static_cast<float>(*parseNumber(word)); }

    // The DX DY of a `by` (already checked by the parser), percents of the window resolved.
    static engine::Vec2 offset(const std::string& dx, const std::string& dy) {
        const engine::Size window = engine::Director::instance().windowSize();
        return {static_cast<float>(*parseDistance(dx, window.width)), static_cast<float>(*parseDistance(dy, window.height))};
    }

    static std::string joined(const std::vector<std::string>& words, size_t from) {
        std::string out;
        for (size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
        return out;
    }

    // A place at words[i] (already checked by the parser): X Y or a path; i moves past it.
    std::string place(const std::vector<std::string>& words, size_t& i, engine::Vec2& at) {
        if (parseNumber(words[i])) {
            at = {num(words[i]), num(words[i + 1])};
            i += 2;
            return {};
        }
        engine::Node* node = harness_.find(words[i]);
        if (!node) return "no node matches \"" + words[i] + "\"";
        at = Harness::centreOf(*node);
        i += 1;
        return {};
    }

    std::string tap(const std::vector<std::string>& a) {
        size_t i = 0;
        engine::Vec2 at;
        if (auto why = place(a, i, at); !why.empty()) return "tap: " + why;
        harness_.tap(at);
        fingers_.erase(0);
        return {};
    }

    std::string touch(const std::string& kind, const std::vector<std::string>& a) {
        size_t i = a[0] == "by" ? 3 : parseNumber(a[0]) ? 2 : 1;
        const int finger = i < a.size() ? static_cast<int>(*parseInteger(a[i])) : 0;
        engine::Vec2 at;
        if (a[0] == "by") {
            auto down = fingers_.find(finger);
            if (down == fingers_.end()) return kind + ": finger " + std::to_string(finger) + " is not down";
            at = down->second + offset(a[1], a[2]);
        } else {
            size_t j = 0;
            if (auto why = place(a, j, at); !why.empty()) return kind + ": " + why;
        }
        if (kind == "down") harness_.down(at, finger);
        else if (kind == "move") harness_.move(at, finger);
        else if (kind == "up") harness_.up(at, finger);
        else harness_.cancel(at, finger);
        if (kind == "down" || kind == "move") fingers_[finger] = at;
        else fingers_.erase(finger);
        return {};
    }

    // Shown as a child sees it: it and every node above it visible, and not fully transparent.
    static bool shown(const engine::Node* node) {
        if (node->opacity() == 0) return false;
        for (const engine::Node* n = node; n; n = n->parent())
            if (!n->visible()) return false;
        return true;
    }

    // Advances frame by frame until the condition holds, at most kWaitLimit seconds.
    template <class Condition>
    std::string waitUntil(Condition holds, const std::string& what) {
        for (int frame = 0; frame <= kWaitLimit * 60; ++frame) {
            if (holds()) return {};
            harness_.frames(1);
        }
        return what + " did not come within " + std::to_string(kWaitLimit) + " s";
    }

    std::string waitFor(const std::vector<std::string>& a) {
        const std::string& path = a[0];
        if (a.size() == 1)
            return waitUntil([&] {
                for (engine::Node* n : harness_.findAll(path))
                    if (shown(n)) return true;
                return false;
            }, "wait-for: " + path + " shown");
        if (a[1] == "over")
            return waitUntil([&] {
                const std::vector<engine::Node*> under = harness_.findAll(a[2]);
                for (engine::Node* n : harness_.findAll(path)) {
                    if (!shown(n) || n->opacity() != 255) continue;
                    for (engine::Node* u : under)
                        if (n->worldBox().intersects(u->worldBox())) return true;
                }
                return false;
            }, "wait-for: " + path + " over " + a[2]);
        const std::vector<std::string> wanted(a.begin() + 2, a.end());
        return waitUntil([&] {
            std::string actual;
            for (engine::Node* n : harness_.findAll(path))
                if (nodeFieldEquals(*n, a[1], wanted, &actual)) return true;
            return false;
        }, "wait-for: " + path + " " + a[1] + " " + joined(a, 2));
    }

    std::string waitGone(const std::string& path) {
        return waitUntil([&] { return harness_.find(path) == nullptr; }, "wait-gone: " + path + " gone");
    }

    // Finger 0 holds something; it moves so that the held node's centre passes over the target's
    // window box in rows, back and forth, as a child rubs a tool over a place. The finger follows
    // where the held node really is each frame, so a tool held off the finger paints where it
    // points. A tool put out of sight has done its job and follows the finger no more: the scrub
    // ends there, with the finger where the tool did it.
    std::string scrub(const std::vector<std::string>& a) {
        auto down = fingers_.find(0);
        if (down == fingers_.end()) return "scrub: finger 0 is not down";
        engine::Node* target = harness_.find(a[2]);
        if (!target) return "scrub: no node matches \"" + a[2] + "\"";
        const engine::Rect box = target->worldBox();
        std::vector<engine::Vec2> route;
        for (int row = 0; row < kScrubRows; ++row) {
            const float y = box.minY() + box.size.height * (row + 0.5f) / kScrubRows;
            const bool rightwards = row % 2 == 0;
            route.push_back({rightwards ? box.minX() : box.maxX(), y});
            route.push_back({rightwards ? box.maxX() : box.minX(), y});
        }
        float length = 0;
        for (size_t k = 1; k < route.size(); ++k) length += (route[k] - route[k - 1]).length();
        const int frames = std::max(1, static_cast<int>(std::lround((a.size() > 3 ? *parseNumber(a[3]) : 1.0) * 60)));
        for (int f = 0; f <= frames; ++f) {
            float along = length * float(f) / float(frames);
            engine::Vec2 aim = route.back();
            for (size_t k = 1; k < route.size(); ++k) {
                const float leg = (route[k] - route[k - 1]).length();
                if (along <= leg) {
                    aim = route[k - 1] + (route[k] - route[k - 1]) * (leg > 0 ? along / leg : 0);
                    break;
                }
                along -= leg;
            }
            engine::Node* held = harness_.find(a[0]);
            if (!held) return "scrub: no node matches \"" + a[0] + "\"";
            if (!shown(held)) {
                if (f == 0) return "scrub: \"" + a[0] + "\" is not shown";
                break;
            }
            const engine::Vec2 finger = fingers_[0] + aim - Harness::centreOf(*held);
            harness_.move(finger, 0);
            fingers_[0] = finger;
            harness_.frames(1);
        }
        return {};
    }

    std::string drag(const std::vector<std::string>& a) {
        size_t i = 0;
        engine::Vec2 from, to;
        if (auto why = place(a, i, from); !why.empty()) return "drag: " + why;
        if (a[i] == "by") {
            to = from + offset(a[i + 1], a[i + 2]);
            i += 3;
        } else if (auto why = place(a, i, to); !why.empty()) {
            return "drag: " + why;
        }
        harness_.drag(from, to, i < a.size() ? *parseNumber(a[i]) : 0.5);
        fingers_.erase(0);
        return {};
    }

    void callback(const std::string& which) {
        if (which == "banner-loaded") harness_.callback(NativeCallback::BannerLoaded);
        else if (which == "video-loaded") harness_.callback(NativeCallback::VideoLoaded);
        else harness_.callback(NativeCallback::VideoClosed);
    }

    // Output stays inside the output directory: a script names files, not places on the disk.
    std::string outputPath(const std::string& name, std::string& path) {
        const fs::path relative(name);
        if (relative.empty() || relative.is_absolute()) return "\"" + name + "\": output files are relative to --out";
        for (const auto& part : relative)
            if (part == "..") return "\"" + name + "\": output files stay inside --out";
        const fs::path full = fs::path(options_.outDir) / relative;
        std::error_code ec;
        fs::create_directories(full.parent_path(), ec);
        if (ec) return "cannot create " + full.parent_path().string() + ": " + ec.message();
        path = full.string();
        return {};
    }

    std::string write(const std::string& name, const std::string& content) {
        std::string path;
        if (auto why = outputPath(name, path); !why.empty()) return why;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
        out.close();
        if (!out) return "cannot write " + path;
        return {};
    }

    std::string shot(const std::string& name) {
        std::string path, why;
        if (auto bad = outputPath(name, path); !bad.empty()) return bad;
        if (!harness_.shot(path, &why)) return "shot: " + why;
        return {};
    }

    std::string expect(const std::vector<std::string>& a) {
        engine::Node* node = harness_.find(a[0]);
        if (!node) return "expect: no node matches \"" + a[0] + "\"";
        std::vector<std::string> wanted(a.begin() + 2, a.end());
        std::string actual;
        if (nodeFieldEquals(*node, a[1], wanted, &actual)) return {};
        return "expect: " + a[0] + " " + a[1] + " is " + actual + ", not " + joined(a, 2);
    }

    static constexpr int kWaitLimit = 60;  // seconds of game time a wait-for may take
    static constexpr int kScrubRows = 5;

    const RunOptions& options_;
    Harness& harness_;
    std::map<int, engine::Vec2> fingers_;  // where each finger that is down last was
};

}  // namespace

int runScript(const std::string& text, const RunOptions& options, std::ostream& err) {
    const std::string name = options.scriptName.empty() ? "script" : options.scriptName;
    ParsedScript script = parseScript(text);
    if (!script.ok()) {
        err << name << ":" << script.errorLine << ": " << script.error << "\n";
        return 1;
    }
    HarnessOptions harnessOptions;
    if (options.size) harnessOptions.window = *options.size;
    harnessOptions.dataDir = options.dataDir;
    harnessOptions.pack = options.pack;
    harnessOptions.seed = options.seed ? *options.seed : static_cast<uint32_t>(std::time(nullptr));
    PromotionAddress::getInstance().setBaseAddress(options.promoServer);
    Harness harness(harnessOptions);
    Runner runner(options, harness);
    for (const Command& command : script.commands) {
        if (std::string why = runner.run(command); !why.empty()) {
            err << name << ":" << command.line << ": " << why << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace automation
