#include "engine/media/text.h"

#include <algorithm>
#include <cmath>

#include "engine/media/font_chain.h"
#include "engine/media/image.h"
#include "engine/media/texture.h"
#include "engine/render/painter.h"

namespace engine {

Text::Text() { setAnchor({0.5f, 0.5f}); }

Text::~Text() = default;

Text* Text::create(const std::string& text, float fontSize, const std::string& font) {
    auto* node = makeNode<Text>();
    node->text_ = text;
    node->size_ = fontSize;
    node->font_ = font;
    node->refresh();
    return node;
}

void Text::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    refresh();
}

void Text::setFontSize(float size) {
    size_ = size;
    refresh();
}

void Text::setFont(const std::string& font) {
    font_ = font;
    refresh();
}

void Text::setAlign(Align align) {
    align_ = align;
    refresh();
}

void Text::refresh() {
    texture_.reset();
    if (text_.empty()) {
        setContentSize({0, 0});
        return;
    }
    Ref<Image> image = Image::create(1, 1);
    if (!FontChain::instance().render(text_, size_, font_, int(align_), outline(), *image)) {
        setContentSize({0, 0});
        return;
    }
    if (outline() > 0) {
        // Glyphs rendered with an outline are the outline's shape; fill the inside white and the
        // ring dark, by the distance of each pixel's coverage from full.
        Ref<Image> fill = Image::create(1, 1);
        if (FontChain::instance().render(text_, size_, font_, int(align_), 0, *fill)) {
            int o = outline();
            for (int y = 0; y < image->height(); ++y) {
                for (int x = 0; x < image->width(); ++x) {
                    uint8_t* px = image->pixel(x, y);
                    int fx = x - o, fy = y - o;
                    uint8_t inner = 0;
                    if (fx >= 0 && fy >= 0 && fx < fill->width() && fy < fill->height()) inner = fill->pixel(fx, fy)[3];
                    uint8_t ring = 60;
                    uint8_t shade = uint8_t(ring + (255 - ring) * inner / 255);
                    px[0] = px[1] = px[2] = shade;
                    px[3] = std::max(px[3], inner);
                }
            }
        }
    }
    texture_ = Texture::create(image.get());
    setContentSize({float(image->width()), float(image->height())});
}

void Text::draw(Painter& painter, const DrawState& state) {
    if (!texture_ || state.opacity == 0) return;
    Quad quad;
    quad.texture = texture_.get();
    quad.source = Rect(0, 0, float(texture_->width()), float(texture_->height()));
    quad.size = contentSize();
    quad.world = state.world;
    quad.color = {state.color.r, state.color.g, state.color.b, state.opacity};
    painter.drawQuad(quad);
}

}  // namespace engine
