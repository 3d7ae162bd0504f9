#pragma once
// Finds the files the code names: the pack's root first, then the appended search paths in order.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    static Files& instance();
    void setRoot(std::string root);                    // the asset pack's root directory
    const std::string& root() const;
    void appendSearchPath(std::string_view relative);  // relative to the root, or absolute
    const std::vector<std::string>& searchPaths() const;

    // The full path of the first match, or empty. Absolute paths are taken as they are.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const;
    std::optional<std::string> readText(std::string_view name) const;
    std::optional<std::vector<unsigned char>> readBytes(std::string_view name, size_t maxBytes = 64u << 20) const;
    void reset();

    // Where the pack is, as an absolute path: the given directory, else $SPOTLIGHT_PACK, else
    // "pack" beside the executable.
    static std::string locatePack(std::string_view option = {});
};

// The one way a name is looked up in a pack: the root first, then each search path (relative to
// the root, or absolute) in order. Names that climb out with ".." or hold a NUL find nothing.
// The full path of the first regular file, or empty.
std::string findInPack(const std::string& root, std::span<const std::string_view> searchPaths,
                       std::string_view name);

}  // namespace engine
