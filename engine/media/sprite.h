#pragma once
// A node that draws one texture, or part of one. Anchor (0.5, 0.5) unless set.

#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

class Texture;
class Image;

class Sprite : public Node {
public:
    static Sprite* create();                               // no picture
    // None (and a log line naming the file) when the picture cannot be read.
    static Sprite* create(const std::string& picture);     // a picture through the search paths
    static Sprite* create(Texture* texture);               // none for none
    static Sprite* create(Image* image);                   // a texture of a copy of its pixels

    void setTexture(Texture* texture);                     // content size follows the texture
    // Replace by path; a picture that cannot be read leaves the sprite as it was.
    bool setPicture(const std::string& picture);
    Texture* texture() const;
    // The part of the texture shown, in texels from its top left; the content size follows.
    void setTextureRect(const Rect& texels);
    Rect textureRect() const { return rect_; }
    void setFlipX(bool f);
    void setFlipY(bool f);
    bool flipX() const;
    bool flipY() const;

    std::string pictureName() const override;              // the path the code named
    void draw(Painter& painter, const DrawState& state) override;

    Sprite();  // create() is the way in: it hands the sprite to the release pool
    ~Sprite() override;

private:
    Ref<Texture> texture_;
    std::string picture_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
