#include "engine/io/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    std::string root;
    std::vector<std::string> searchPaths;  // as given
};

State& state() {
    static State s;
    return s;
}

// Names come from code and from layout files in the pack; a ".." would let a pack file reach
// outside the search paths, so such names find nothing.
bool climbsOut(const fs::path& name) {
    for (const auto& part : name)
        if (part == "..") return true;
    return false;
}

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

// Made absolute here, where the root is chosen: every path found through it is then absolute too,
// so looking a found path up again (a cache, a second reader) finds the same file, not
// "pack/pack/...".
void Files::setRoot(std::string root) {
    std::error_code ec;
    fs::path absolute = root.empty() ? fs::path() : fs::absolute(root, ec);
    state().root = ec || root.empty() ? std::move(root) : absolute.lexically_normal().string();
}

const std::string& Files::root() const { return state().root; }

void Files::appendSearchPath(std::string_view relative) {
    state().searchPaths.emplace_back(relative);
}

const std::vector<std::string>& Files::searchPaths() const { return state().searchPaths; }

std::string findInPack(const std::string& root, std::span<const std::string_view> searchPaths,
                       std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return {};
    fs::path wanted{std::string(name)};
    if (wanted.is_absolute()) return isRegularFile(wanted) ? wanted.string() : std::string();
    if (climbsOut(wanted)) return {};

    const fs::path base{root.empty() ? std::string(".") : root};
    auto tryIn = [&](const fs::path& dir) -> std::string {
        fs::path candidate = dir / wanted;
        return isRegularFile(candidate) ? candidate.string() : std::string();
    };
    if (auto found = tryIn(base); !found.empty()) return found;
    for (std::string_view extra : searchPaths) {
        fs::path dir{std::string(extra)};
        if (auto found = tryIn(dir.is_absolute() ? dir : base / dir); !found.empty()) return found;
    }
    return {};
}

std::string Files::fullPath(std::string_view name) const {
    std::vector<std::string_view> paths(state().searchPaths.begin(), state().searchPaths.end());
    return findInPack(state().root, paths, name);
}

bool Files::exists(std::string_view name) const { return !fullPath(name).empty(); }

std::optional<std::vector<unsigned char>> Files::readBytes(std::string_view name, size_t maxBytes) const {
    const std::string path = fullPath(name);
    // A miss is the caller's to report: it knows what the file was for.
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        logLine("files: " + path + ": " + ec.message());
        return std::nullopt;
    }
    if (size > maxBytes) {
        logLine("files: " + path + ": " + std::to_string(size) + " bytes, more than the limit of " +
                std::to_string(maxBytes));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        logLine("files: " + path + ": read failed");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Files::readText(std::string_view name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void Files::reset() {
    state().root.clear();
    state().searchPaths.clear();
    // A new pack, a new run: what was missing from the last one is news again.
    forgetLoggedNames();
}

std::string Files::locatePack(std::string_view option) {
    std::string chosen;
    if (!option.empty()) {
        chosen = std::string(option);
    } else if (const char* env = std::getenv("SPOTLIGHT_PACK"); env && *env) {
        chosen = env;
    } else {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        chosen = ec ? "pack" : (exe.parent_path() / "pack").string();
    }
    std::error_code ec;
    const fs::path absolute = fs::absolute(chosen, ec);
    return ec ? chosen : absolute.lexically_normal().string();
}

}  // namespace engine
