// Stands in until the real command lands.

#include <cstdio>

#include "apps/spotlight/commands.h"

int runPlay(int, char**) {
    std::fputs("play: not available in this build\n", stderr);
    return 2;
}
