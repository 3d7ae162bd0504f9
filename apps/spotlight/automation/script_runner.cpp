#include "apps/spotlight/automation/script_runner.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "apps/spotlight/automation/harness.h"
#include "apps/spotlight/automation/node_fields.h"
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
        else if (n == "down" || n == "move" || n == "up" || n == "cancel") touch(n, a);
        else if (n == "drag") return drag(a);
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
        return {};
    }

    void touch(const std::string& kind, const std::vector<std::string>& a) {
        const engine::Vec2 at{num(a[0]), num(a[1])};
        const int finger = a.size() > 2 ? static_cast<int>(*parseInteger(a[2])) : 0;
        if (kind == "down") harness_.down(at, finger);
        else if (kind == "move") harness_.move(at, finger);
        else if (kind == "up") harness_.up(at, finger);
        else harness_.cancel(at, finger);
    }

    std::string drag(const std::vector<std::string>& a) {
        size_t i = 0;
        engine::Vec2 from, to;
        if (auto why = place(a, i, from); !why.empty()) return "drag: " + why;
        if (a[i] == "by") {
            to = from + engine::Vec2{num(a[i + 1]), num(a[i + 2])};
            i += 3;
        } else if (auto why = place(a, i, to); !why.empty()) {
            return "drag: " + why;
        }
        harness_.drag(from, to, i < a.size() ? *parseNumber(a[i]) : 0.5);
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

    const RunOptions& options_;
    Harness& harness_;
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
