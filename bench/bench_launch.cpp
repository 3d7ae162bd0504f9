// Launch to the consent screen: `spotlight script` of a script that launches the game and shows
// its first frame, as a process, against a program that does nothing and is linked to the same
// libraries (so loading them is in both).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ratio.h"

extern char** environ;

namespace {

int runProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game's log lines are not what is measured.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

std::string consentScript() {
    const std::string path = (std::filesystem::temp_directory_path() / "bench_launch.txt").string();
    std::ofstream(path) << "size 1080 2340\nlaunch\nwait 0.017\nexpect **/di/agree visible true\n";
    return path;
}

void LaunchToConsent(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string script = consentScript();
    const std::string out = (std::filesystem::temp_directory_path() / "bench_launch").string();
    // The store of a player who has not agreed yet: made by the first run, opened by the others, as
    // on a phone where the app was started before.
    const std::string store = out + "/store";
    std::filesystem::create_directories(store);
    const std::vector<std::string> args{SPOTLIGHT_EXE, "script", script, "--out", out, "--seed", "1", "--data-dir", store};
    if (runProcess(args) != 0) {
        state.SkipWithError("the launch script failed (is SPOTLIGHT_PACK set?)");
        return;
    }
    bench::timed(state, "launch", [&] { runProcess(args); });
}

void EmptyProgram(benchmark::State& state) {
    bench::timed(state, "empty program", [&] { runProcess({EMPTY_LINKED_EXE}); });
}

// The work is in the child processes: iterations are counted on the wall clock.
BENCHMARK(EmptyProgram)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(LaunchToConsent)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv,
                               {{"launch to the consent screen / empty program", "launch", "empty program", 1.5}});
}
