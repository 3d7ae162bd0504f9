/*
 * Builds outlined labels whose ring grows with the glyph size.
 */
#include "engine/media/bitmap_text.h"

#include <algorithm>
#include <cmath>

namespace engine {

BitmapText* BitmapText::create(const std::string& text, float fontSize, const std::string& font) {
    auto* node = makeNode<BitmapText>();
    node->setFontSize(fontSize);
    node->setFont(font);
    node->setText(text);
    return node;
}

// Size 24 gives a ring of 2; the floor keeps 1 at small sizes.
int BitmapText::outline(float pixelSize) const { return std::max(1, int(std::lround(pixelSize / 12))); }

}  // namespace engine
