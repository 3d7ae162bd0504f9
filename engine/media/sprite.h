#pragma once
// A node that draws one texture, or part of one.

#include <string>

#include "engine/core/node.h"

namespace engine {

class Texture;
class Image;

class Sprite : public Node {
public:
    static Sprite* create();                               // no picture
    static Sprite* create(const std::string& picture);     // a picture through the search paths
    static Sprite* create(Texture* texture);
    static Sprite* create(Image* image);

    void setTexture(Texture* texture);                     // content size follows the texture
    void setPicture(const std::string& picture);           // replace by path
    Texture* texture() const;
    void setFlipX(bool f);
    void setFlipY(bool f);
    bool flipX() const;
    bool flipY() const;

    std::string pictureName() const override;              // the path the code named
    void draw(Painter& painter, const DrawState& state) override;
};

}  // namespace engine
