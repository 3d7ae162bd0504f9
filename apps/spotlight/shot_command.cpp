// Stands in until the real command lands.

#include <cstdio>

#include "apps/spotlight/commands.h"

int runShot(int, char**) {
    std::fputs("shot: not available in this build\n", stderr);
    return 2;
}
