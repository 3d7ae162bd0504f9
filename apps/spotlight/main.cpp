// spotlight: play the game, run an automation script, render a screen, check the asset pack, tour
// every screen.

#include <cstdio>
#include <cstring>

#include "apps/spotlight/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: spotlight play [--pack DIR] [--data-dir DIR]\n"
    "       spotlight script FILE [--size WxH] [--data-dir DIR] [--seed N] [--out DIR] [--pack DIR]\n"
    "       spotlight shot ...\n"
    "       spotlight assets check [--pack DIR] [--texts]\n"
    "       spotlight tour --out DIR [--sizes WxH,...] [--languages 1,3,...] [--screens NAME,...] [--pack DIR]\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* command = argv[1];
    if (std::strcmp(command, "play") == 0) return runPlay(argc - 2, argv + 2);
    if (std::strcmp(command, "script") == 0) return runScript(argc - 2, argv + 2);
    if (std::strcmp(command, "shot") == 0) return runShot(argc - 2, argv + 2);
    if (std::strcmp(command, "tour") == 0) return runTour(argc - 2, argv + 2);
    if (std::strcmp(command, "assets") == 0 && argc >= 3 && std::strcmp(argv[2], "check") == 0)
        return runAssetsCheck(argc - 3, argv + 3);
    if (std::strcmp(command, "--help") == 0 || std::strcmp(command, "help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fprintf(stderr, "spotlight: unknown command \"%s\"\n%s", command, kUsage);
    return 2;
}
