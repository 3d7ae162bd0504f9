#pragma once
// Checked layout files by path. Screens load the same files again and again (icons, rows, panels),
// so each file is read and checked once; nodes are built fresh from the shared result every time.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/layout/layout_description.h"

namespace engine {

class LayoutCache {
public:
    static LayoutCache& instance();

    // The file's description through the search paths, or none (logged once per failed read).
    std::shared_ptr<const LayoutDescription> get(std::string_view name);
    // Forgets every file; the next load reads them again. Also run by the director's cache purge.
    void clear() { descs_.clear(); }
    size_t size() const { return descs_.size(); }

private:
    LayoutCache();
    // Keyed by the resolved path, so that two names for one file share it and a changed search
    // path finds the other file.
    std::unordered_map<std::string, std::shared_ptr<const LayoutDescription>> descs_;
};

}  // namespace engine
