#pragma once
// What several targets share: a silent log (a fuzzer runs millions of inputs, and every refused
// one logs a line) and a scratch directory for the readers whose entry point takes a file name.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace fuzz {

// SPOTLIGHT_FUZZ_LOG=1 keeps the log, to see why a crashing input was refused or accepted.
inline void silenceLog() {
    static bool silenced = std::getenv("SPOTLIGHT_FUZZ_LOG") || (engine::setLogSink([](std::string_view) {}), true);
    (void)silenced;
}

// One directory per process, so parallel replays and fuzzer jobs never share a file; removed at
// exit. Shared memory first: the store syncs every write, and a sync to disk per input would
// slow the fuzzer a hundredfold.
inline const std::filesystem::path& scratchDirectory() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path(ec);
        std::string pattern = (base / "spotlight-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::filesystem::path made = pattern;
        static const std::filesystem::path removeAtExit = made;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removeAtExit, ignored);
        });
        return made;
    }();
    return dir;
}

// Writes the input as the named file of the scratch directory; returns its absolute path.
inline std::string writeScratch(std::string_view name, const uint8_t* data, size_t size) {
    std::string path = (scratchDirectory() / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!out) std::abort();
    return path;
}

}  // namespace fuzz
