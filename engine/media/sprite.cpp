/*
 * Draws a rectangle of a texture as one quad, sized by the node's content size. The create()
 * overloads that take a picture go through setTexture(), which resets the rectangle, the content
 * size and the picture name together. Code that wants a part of the texture or a size of its own
 * must therefore set it after the texture.
 */
#include "engine/media/sprite.h"

#include "engine/media/image.h"
#include "engine/media/texture.h"
#include "engine/render/painter.h"

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }

Sprite::~Sprite() = default;

Sprite* Sprite::create() { return makeNode<Sprite>(); }

Sprite* Sprite::create(const std::string& picture) {
    Texture* texture = Texture::fromFile(picture);
    if (!texture) return nullptr;
    Sprite* sprite = makeNode<Sprite>();
    sprite->setTexture(texture);
    // Set after setTexture(), which puts the texture's own path here; the name the caller used has
    // to win.
    sprite->picture_ = picture;
    return sprite;
}

Sprite* Sprite::create(Texture* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = makeNode<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::create(Image* image) {
    Texture* texture = Texture::create(image);
    if (!texture) return nullptr;
    return create(texture);
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    picture_ = texture ? texture->path() : std::string();
    if (texture) {
        rect_ = Rect(0, 0, float(texture->width()), float(texture->height()));
        setContentSize(rect_.size);
    } else {
        // The content size is left alone, so a sprite that loses its texture keeps its place in a
        // layout.
        rect_ = Rect();
    }
}

bool Sprite::setPicture(const std::string& picture) {
    Texture* texture = Texture::fromFile(picture);
    if (!texture) return false;
    setTexture(texture);
    picture_ = picture;
    return true;
}

Texture* Sprite::texture() const { return texture_.get(); }

void Sprite::setTextureRect(const Rect& texels) {
    rect_ = texels;
    setContentSize(texels.size);
}

void Sprite::setFlipX(bool f) { flipX_ = f; }
void Sprite::setFlipY(bool f) { flipY_ = f; }
bool Sprite::flipX() const { return flipX_; }
bool Sprite::flipY() const { return flipY_; }

std::string Sprite::pictureName() const { return picture_; }

void Sprite::draw(Painter& painter, const DrawState& state) {
    if (!texture_ || state.opacity == 0) return;
    Quad quad;
    quad.texture = texture_.get();
    quad.source = rect_;
    // The size comes from the node and not from rect_, so a 64 by 32 rectangle with the content
    // size set to 128 by 64 afterwards is drawn at twice its size.
    quad.size = contentSize();
    quad.world = state.world;
    quad.color = {state.color.r, state.color.g, state.color.b, state.opacity};
    quad.flipX = flipX_;
    quad.flipY = flipY_;
    painter.drawQuad(quad);
}

}  // namespace engine
