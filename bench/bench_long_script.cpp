// Several minutes of play, headless with no shot, through every step the map opens
// (bench/scripts/long_play.txt), run in this process as `spotlight script` runs it: how many times
// faster than real time the game gets through it.
//
// Needs the built pack: SPOTLIGHT_PACK=build/pack bench/bench_long_script

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/spotlight/automation/script_runner.h"
#include "bench/ratio.h"

#ifndef SPOTLIGHT_BENCH_SCRIPTS
#define SPOTLIGHT_BENCH_SCRIPTS "bench/scripts"
#endif

namespace {

constexpr double kFrame = 1.0 / 60;

const std::string& scriptText() {
    static std::string text = [] {
        std::ifstream in(std::string(SPOTLIGHT_BENCH_SCRIPTS) + "/long_play.txt");
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }();
    return text;
}

// The game time the script plays: its waits, drags (one frame more, then the release's) and
// taps (a frame between down and up), as the runner advances the fixed clock.
double playedSeconds(const std::string& text) {
    std::istringstream lines(text);
    double seconds = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "wait") {
            double s = 0;
            words >> s;
            seconds += s;
        } else if (command == "tap") {
            seconds += kFrame;
        } else if (command == "drag") {
            std::string word, last;
            while (words >> word) last = word;
            double s = 0.5;
            int taken = 0;
            // The last word is the drag's length when the line has one past its two points.
            std::istringstream count(line);
            while (count >> word) ++taken;
            if (taken == 6) s = std::stod(last);
            seconds += s + 2 * kFrame;
        }
    }
    return seconds;
}

void LongScript(benchmark::State& state) {
    const std::string& text = scriptText();
    automation::RunOptions options;
    options.scriptName = "long_play.txt";
    options.seed = 7;
    options.outDir = (std::filesystem::temp_directory_path() / "bench_long_script").string();
    std::filesystem::create_directories(options.outDir);
    std::ostringstream err;
    bench::timed(state, "script", [&] {
        if (automation::runScript(text, options, err) != 0) state.SkipWithError(err.str().c_str());
    });
}

BENCHMARK(LongScript)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    if (scriptText().empty()) {
        std::fprintf(stderr, "bench_long_script: %s/long_play.txt not found\n", SPOTLIGHT_BENCH_SCRIPTS);
        return 1;
    }
    const double played = playedSeconds(scriptText());
    // Real time, as long as the script plays, is the baseline the run is divided into.
    bench::means()["real time"] = played;
    bench::runAndReport(argc, argv, {});
    const auto run = bench::means().find("script");
    if (run == bench::means().end() || run->second <= 0) return 1;
    const double times = played / run->second;
    std::printf("speed long headless script / real time %10.0fx  (%.1f s of play in %.3f ms)  target >= 3000x %s\n",
                times, played, run->second * 1e3, times >= 3000 ? "met" : "MISSED");
    return 0;
}
