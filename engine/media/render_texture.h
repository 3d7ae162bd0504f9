#pragma once
// A drawing target and the inner sprite that shows it.
//
// Between begin() and end(), draw() paints subtrees into the target as they stand on screen now,
// so a subtree removed right after is already in the picture. The target's rows are upright (top
// row first, as on screen), so pixels and snapshots need no flip. The node's content size and the
// inner sprite's anchor are the caller's to set, independently of the target's size.

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

class Image;
class Sprite;
class Texture;

class RenderTexture : public Node {
public:
    // A transparent target of the given size; none (and a log line) without a renderer.
    static RenderTexture* create(int width, int height);
    RenderTexture();  // create() is the way in
    ~RenderTexture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Sprite* sprite() const { return sprite_; }
    Texture* texture() const;

    void begin();                          // keeps what the target holds
    void beginWithClear(Color4 color);
    void draw(Node* node);                 // only between begin() and end()
    void end();
    void clear(Color4 color);

    // The target's pixels, rows top first.
    bool readPixels(Image& out) const;
    // A new texture of the current picture: later drawing does not change it.
    Texture* snapshotTexture() const;
    // Written as PNG with alpha to the full path at the start of the next frame; the picture is
    // taken now.
    bool saveToFile(const std::string& fullPath);

private:
    Ref<Texture> target_;
    Sprite* sprite_ = nullptr;  // child
    int width_ = 0, height_ = 0;
    bool drawing_ = false;
    void* previousTarget_ = nullptr;
};

}  // namespace engine
