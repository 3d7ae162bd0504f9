#pragma once
// The look of a button's label or a number: white glyphs ringed in the game's plum outline, drawn
// with the font chain; the node's tint colours both.

#include "engine/media/text.h"

namespace engine {

class BitmapText : public Text {
public:
    static BitmapText* create(const std::string& text, float fontSize = 24, const std::string& font = {});
    BitmapText() = default;  // create() is the way in

protected:
    int outline(float pixelSize) const override;
};

}  // namespace engine
