#pragma once
// Runs a parsed automation script on a harness.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "apps/spotlight/automation/script.h"
#include "engine/core/geometry.h"

namespace automation {

struct RunOptions {
    std::string scriptName;          // for messages: "<name>:<line>: ..."
    std::optional<engine::Size> size;
    std::string dataDir;             // empty: a temporary one
    std::optional<uint32_t> seed;    // none: the time
    std::string outDir = ".";        // files the script writes go here
    std::string pack;                // empty: $SPOTLIGHT_PACK, else beside the executable
    // The promotion server's base address. Empty: none, so every catalogue request fails at once
    // and nothing leaves the machine, whatever the pack names.
    std::string promoServer;
};

// 0 when every command ran and every expectation held; 1 with one message on err otherwise.
int runScript(const std::string& text, const RunOptions& options, std::ostream& err);

}  // namespace automation
