// Every test process runs headless and finds the pack built beside it, however it is started:
// through ctest, its discovery step, or by hand from a shell. A value already in the environment
// wins, so a developer can point a run at another pack.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SPOTLIGHT_PACK", SPOTLIGHT_TEST_PACK, 0);
        setenv("SPOTLIGHT_BINARY", SPOTLIGHT_TEST_BINARY, 0);
        setenv("SPOTLIGHT_SOURCE", SPOTLIGHT_TEST_SOURCE, 0);
    }
};

const TestEnvironment kEnvironment;

}  // namespace
