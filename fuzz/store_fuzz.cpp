// Any bytes as the saved store found at start-up (a damaged card, a half-written file): the store
// always opens, reads what it can, and takes and keeps new values.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/store/store.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    // A fresh directory each input: a wreck moved aside by one input must not meet the next.
    const std::filesystem::path dir = fuzz::scratchDirectory() / "store";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const std::string path = fuzz::writeScratch("store/spotlight.db", data, size);
    {
        engine::Store store;
        if (!store.open(path)) std::abort();
        for (const auto& entry : store.entries()) {
            if (entry.type == engine::Store::Entry::Type::Bool && store.getBool(entry.key) != (entry.value != 0))
                std::abort();
            if (store.getInt(entry.key, entry.value + 1) != entry.value) std::abort();
        }
        store.setInt("fuzz", 7);
        if (store.getInt("fuzz") != 7) std::abort();
        store.setBool("fuzz", true);
        if (!store.getBool("fuzz")) std::abort();
    }
    std::filesystem::remove_all(dir, ec);
    return 0;
}
