// Any bytes as an answer of the promotion server: a catalogue within its limits or nothing, never
// a crash, and every app kept holds text the host can take.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "game/promotion/app_catalogue_parser.h"

namespace {

void checkText(const std::string& text) {
    if (text.size() > kMaxCatalogueText || text.find('\0') != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    std::string_view body(reinterpret_cast<const char*>(data), size);
    ParsedCatalogue parsed = parseAppCatalogue(body, "fuzz");
    if (parsed.answer != CATALOGUE_ANSWER::CATALOGUE_APPS) {
        if (!parsed.apps.empty() || parsed.skipped != 0) std::abort();
        return 0;
    }
    if (parsed.apps.size() > kMaxCatalogueApps || parsed.skipped < 0) std::abort();
    for (const APP_TYPE& app : parsed.apps) {
        checkText(app.app_name);
        checkText(app.app_link);
        checkText(app.app_image);
        checkText(app.ac_image1);
        checkText(app.ac_image2);
        if (app.picture) std::abort();
    }
    return 0;
}
