#include "engine/media/texture_cache.h"

#include "engine/core/director.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    Director::instance().addPurgeHook([] { TextureCache::instance().purgeUnused(); });
}

Texture* TextureCache::get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second.get();
    Ref<Image> image = Image::fromFile(name);
    // A failed decode is not cached: the pack may gain the file (tests write fixtures late).
    if (image->empty()) return nullptr;
    // The decoded picture is the cache's own, so the texture adopts it rather than copying it.
    auto* texture = new Texture();
    texture->autorelease();
    texture->width_ = image->width();
    texture->height_ = image->height();
    texture->pixels_ = image;
    texture->path_ = name;
    textures_.emplace(name, texture);
    return texture;
}

void TextureCache::purgeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The cache's count is the last one once the pool has let go of a fresh texture.
        if (it->second->retainCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

void TextureCache::clear() { textures_.clear(); }

}  // namespace engine
