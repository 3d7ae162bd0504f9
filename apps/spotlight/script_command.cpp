// spotlight script FILE [--size WxH] [--data-dir DIR] [--seed N] [--out DIR] [--pack DIR] [--promo-server URL]

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "apps/spotlight/automation/script_runner.h"
#include "apps/spotlight/commands.h"
#include "game/promotion/promotion_address.h"

namespace {

constexpr const char* kUsage =
    "usage: spotlight script FILE [--size WxH] [--data-dir DIR] [--seed N] [--out DIR] [--pack DIR]\n"
    "                            [--promo-server URL]\n";

// Hands back exit code 2, so a caller can report a bad command line and leave in one return
// statement.
int usage(const std::string& why) {
    std::cerr << "script: " << why << "\n" << kUsage;
    return 2;
}

// Splits at the first x: "720x1280" gives "720" and "1280". Text without an x, or with a side
// outside 1 to 16384, gives nullopt.
std::optional<engine::Size> parseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = automation::parseInteger(text.substr(0, x));
    auto h = automation::parseInteger(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) return std::nullopt;
    return engine::Size(float(*w), float(*h));
}

}  // namespace

// The arguments must start after the command's own name, since the first word that is no option is
// taken as the script. Exit code 2 means a bad command line and 1 an unreadable file; otherwise
// the result is the script runner's.
int runScript(int argc, char** argv) {
    automation::RunOptions options;
    std::string file;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Steps i past the value it returns, so the loop does not meet that value again as an
        // argument. At the end of the line it gives null, which each option checks before use.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--size") {
            const char* v = value();
            auto size = v ? parseSize(v) : std::nullopt;
            if (!size) return usage("--size takes WxH, e.g. 720x1280");
            options.size = size;
        } else if (arg == "--data-dir" || arg == "--out" || arg == "--pack") {
            const char* v = value();
            if (!v || !*v) return usage(std::string(arg) + " takes a directory");
            (arg == "--data-dir" ? options.dataDir : arg == "--out" ? options.outDir : options.pack) = v;
        } else if (arg == "--promo-server") {
            const char* v = value();
            if (!v || !isWebUrl(v)) return usage("--promo-server takes an http or https address");
            options.promoServer = v;
        } else if (arg == "--seed") {
            const char* v = value();
            auto seed = v ? automation::parseInteger(v) : std::nullopt;
            // The upper bound is the largest uint32_t, so the cast below loses nothing.
            if (!seed || *seed < 0 || *seed > 4294967295LL) return usage("--seed takes a whole number");
            options.seed = static_cast<uint32_t>(*seed);
        } else if (!arg.empty() && arg[0] == '-') {
            // Tested before the file branch, so a script whose name begins with a dash has to be
            // given as ./-name.
            return usage("unknown option " + std::string(arg));
        } else if (file.empty()) {
            file = arg;
        } else {
            return usage("one script at a time");
        }
    }
    if (file.empty()) return usage("no script given");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "script: cannot read " << file << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    options.scriptName = file;
    return automation::runScript(text.str(), options, std::cerr);
}
