#pragma once
// Textures of picture files, decoded once per path. The director's cache purge drops the ones
// that nothing else holds.

#include <string>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/media/texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();
    // The cached texture, or a fresh decode; none (and a log line) when the file is not a picture.
    Texture* get(const std::string& name);
    // Drops textures held by the cache alone.
    void purgeUnused();
    void clear();
    size_t size() const { return textures_.size(); }

private:
    TextureCache();
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

}  // namespace engine
