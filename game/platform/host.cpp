/*
 * Holds the one installed host as a plain, unowned pointer.
 */
#include "game/platform/host.h"

namespace {
Host* installed = nullptr;
}

Host* Host::current() { return installed; }

void Host::install(Host* host) { installed = host; }
