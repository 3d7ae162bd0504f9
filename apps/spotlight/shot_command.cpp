// spotlight shot [--size WxH] [--pack DIR] [--wait SECONDS] [--out FILE]
//
// Launches the game headless on the fixed clock, lets it run, and writes what is on screen as PNG.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "apps/spotlight/automation/harness.h"
#include "apps/spotlight/commands.h"
#include "engine/render/frame_renderer.h"

namespace {

constexpr const char* kUsage = "usage: spotlight shot [--size WxH] [--pack DIR] [--wait SECONDS] [--out FILE]\n";

int usage(std::string_view arg) {
    std::fprintf(stderr, "shot: cannot read \"%.*s\"\n%s", int(arg.size()), arg.data(), kUsage);
    return 2;
}

}  // namespace

int runShot(int argc, char** argv) {
    automation::HarnessOptions options;
    double wait = 2.0;  // the logo has passed and the home screen has settled
    std::string out = "shot.png";
    for (int i = 0; i < argc; i += 2) {
        std::string_view arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        int w = 0, h = 0;
        char* end = nullptr;
        if (!value) return usage(arg);
        if (arg == "--size" && std::sscanf(value, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 4096 && h <= 4096) {
            options.window = {float(w), float(h)};
        } else if (arg == "--pack") {
            options.pack = value;
        } else if (arg == "--wait" && (wait = std::strtod(value, &end), end && !*end && wait >= 0 && wait < 3600)) {
        } else if (arg == "--out") {
            out = value;
        } else {
            return usage(arg);
        }
    }
    automation::Harness harness(options);
    harness.setWindowSize(options.window);
    harness.launch();
    harness.wait(wait);
    if (!engine::saveScreenshot(out)) return 1;
    std::printf("%s\n", out.c_str());
    return 0;
}
