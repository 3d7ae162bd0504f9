/*
 * Resolves a layout name to a full path and returns the parsed description stored under it,
 * reading and parsing the file on the first request.
 */
#include "engine/layout/layout_cache.h"

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/layout/layout_parser.h"

namespace engine {

LayoutCache& LayoutCache::instance() {
    static LayoutCache cache;
    return cache;
}

LayoutCache::LayoutCache() {
    // Registered once, as the constructor runs only for the single instance.
    Director::instance().addPurgeHook([] { LayoutCache::instance().clear(); });
}

std::shared_ptr<const LayoutDescription> LayoutCache::get(std::string_view name) {
    std::string full = Files::instance().fullPath(name);
    if (full.empty()) {
        logOncePerName("layout missing", name, "layout \"" + std::string(name) + "\": file: not found");
        return nullptr;
    }
    // A hit keeps the source name it was first parsed under, so later log lines may show that name
    // rather than the one asked for now.
    if (auto found = descs_.find(full); found != descs_.end()) return found->second;
    auto bytes = Files::instance().readBytes(full, kMaxLayoutFileBytes);
    if (!bytes) {
        logLine("layout \"" + std::string(name) + "\": file: cannot be read");
        return nullptr;
    }
    // A file that fails is not remembered: its log line comes again on every load, where it is seen.
    auto desc = parseLayout(std::string(bytes->begin(), bytes->end()), std::string(name));
    if (desc) descs_.emplace(std::move(full), desc);
    return desc;
}

}  // namespace engine
