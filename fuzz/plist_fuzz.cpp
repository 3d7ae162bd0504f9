// Any bytes given to the property-list reader (language files, particle definitions): a value or
// none, never a crash, and every conversion a reader may ask for answers on every value.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/io/plist.h"
#include "fuzz/fuzz_support.h"

namespace {

void walk(const engine::Plist& value, int depth) {
    // The reader refuses nesting deeper than 64 levels; a deeper value would mean the guard failed.
    if (depth > 65) std::abort();
    (void)value.text();
    (void)value.integerValue();
    (void)value.flag();
    if (std::isnan(value.number())) std::abort();
    if (value.isArray()) {
        if (value.size() != value.items().size()) std::abort();
        for (const auto& item : value.items()) walk(item, depth + 1);
        if (!value[value.size()].isNone()) std::abort();
    } else if (value.isDict()) {
        if (value.size() != value.entries().size()) std::abort();
        for (const auto& [key, item] : value.entries()) {
            if (!value.has(key)) std::abort();
            walk(item, depth + 1);
        }
    } else if (value.size() != 0 || !value["any"].isNone() || !value[0].isNone()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Plist value = engine::Plist::parse(text, "fuzz.plist");
    walk(value, 0);
    return 0;
}
