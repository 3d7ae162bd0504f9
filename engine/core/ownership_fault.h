#pragma once
// A node given a second parent or an object released once too often is a fault in our own code,
// never in data: it is logged and refused, which keeps a shipped game running. The sanitizer
// build stops on the spot instead, so the fault is found where it is made and not three frames
// later as a use after free.

#include <cstdlib>

namespace engine {

#ifdef SPOTLIGHT_STRICT_OWNERSHIP
inline constexpr bool kOwnershipFaultsAbort = true;
#else
inline constexpr bool kOwnershipFaultsAbort = false;
#endif

// Called after the fault is logged.
inline void ownershipFault() {
    if constexpr (kOwnershipFaultsAbort) std::abort();
}

}  // namespace engine
