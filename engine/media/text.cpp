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

void Text::setBox(Size box) {
    box_ = box.width > 0 ? box : Size();
    refresh();
}

void Text::refresh() {
    texture_.reset();
    pending_ = false;
    shownSize_ = size_;
    fits_ = true;
    if (hasBox()) setContentSize(box_);
    if (text_.empty()) {
        if (!hasBox()) setContentSize({0, 0});
        return;
    }
    FontChain& fonts = FontChain::instance();
    const float k = renderScale_;
    TextStyle style;
    style.font = font_;
    style.align = int(align_);
    if (hasBox()) {
        // Shrink a pixel at a time (the fonts come in whole pixels) until the lines fit the box.
        style.wrapWidth = std::max(1, int(std::floor(box_.width * k)));
        const float smallest = std::max(1.0f, std::round(size_ * kSmallestShrink * k));
        const float roomHeight = box_.height * k + 0.5f;
        bool guessed = false;
        for (float px = std::round(size_ * k);; px -= 1) {
            style.size = std::max(px, smallest);
            TextLayout laid = fonts.layout(text_, style);
            float height = float(laid.lineHeight) * float(laid.lines.size());
            fits_ = laid.width <= style.wrapWidth && height <= roomHeight;
            if (fits_ || px <= smallest) break;
            if (!guessed && laid.width > 0 && height > 0) {
                // Words take room as the square of their size: start the search just above the
                // size that would give them the box's area, rather than a pixel at a time from the top.
                guessed = true;
                float area = float(std::min(laid.width, style.wrapWidth)) * height;
                float guess = std::ceil(px * std::sqrt(float(style.wrapWidth) * roomHeight / area)) + 2;
                if (guess < px) px = guess;
            }
        }
        shownSize_ = style.size / k;
    } else {
        style.size = size_ * k;
    }
    style.outline = outline(style.size);
    int width = 0, height = 0;
    if (!fonts.pictureSize(text_, style, width, height)) {
        if (!hasBox()) setContentSize({0, 0});
        return;
    }
    style_ = style;
    pending_ = true;
    if (!hasBox()) setContentSize({float(width) / k, float(height) / k});
}

void Text::rasterize() {
    pending_ = false;
    FontChain& fonts = FontChain::instance();
    Ref<Image> image = Image::create(1, 1);
    if (!fonts.render(text_, style_, *image)) return;
    if (style_.outline > 0) {
        // Glyphs rendered with an outline are the outline's shape; fill the inside white and the
        // ring in the plum that outlines everything in the game, by each pixel's coverage.
        Ref<Image> fill = Image::create(1, 1);
        TextStyle inner = style_;
        inner.outline = 0;
        if (fonts.render(text_, inner, *fill)) {
            int o = style_.outline;
            for (int y = 0; y < image->height(); ++y) {
                for (int x = 0; x < image->width(); ++x) {
                    uint8_t* px = image->pixel(x, y);
                    int fx = x - o, fy = y - o;
                    uint8_t in = 0;
                    if (fx >= 0 && fy >= 0 && fx < fill->width() && fy < fill->height()) in = fill->pixel(fx, fy)[3];
                    static constexpr uint8_t kRing[3] = {106, 61, 109};
                    for (int c = 0; c < 3; ++c) px[c] = uint8_t(kRing[c] + (255 - kRing[c]) * in / 255);
                    px[3] = std::max(px[3], in);
                }
            }
        }
    }
    texture_ = Texture::create(image.get());
}

void Text::draw(Painter& painter, const DrawState& state) {
    // Re-drawn when the node shows at another scale, so its pixels match the window's; in steps,
    // so an animated scale does not re-draw every frame.
    float scale = std::sqrt(std::fabs(state.world.a * state.world.d - state.world.b * state.world.c));
    if (scale > 0.05f && std::fabs(scale - renderScale_) > renderScale_ * 0.2f) {
        renderScale_ = std::min(std::round(scale * 4) / 4, 4.0f);
        if (renderScale_ <= 0) renderScale_ = 0.25f;
        refresh();
    }
    if (pending_) rasterize();
    if (!texture_ || state.opacity == 0) return;
    Quad quad;
    quad.texture = texture_.get();
    quad.source = Rect(0, 0, float(texture_->width()), float(texture_->height()));
    quad.size = Size(float(texture_->width()) / renderScale_, float(texture_->height()) / renderScale_);
    quad.world = state.world;
    if (hasBox()) {
        // The picture stands in the box: centred in its height, placed across it by the alignment.
        float free = box_.width - quad.size.width;
        float x = align_ == Align::Left ? 0 : align_ == Align::Right ? free : free / 2;
        Affine offset{1, 0, 0, 1, x, (box_.height - quad.size.height) / 2};
        quad.world = offset.then(state.world);
    }
    quad.color = {state.color.r, state.color.g, state.color.b, state.opacity};
    painter.drawQuad(quad);
}

}  // namespace engine
