#pragma once
// The look of a number label: bold outlined glyphs, drawn with the font chain (the outline in the
// node's tint, dark by default, behind white glyphs).

#include "engine/media/text.h"

namespace engine {

class BitmapText : public Text {
public:
    static BitmapText* create(const std::string& text, float fontSize = 24, const std::string& font = {});
    BitmapText() = default;  // create() is the way in

protected:
    int outline() const override;
};

}  // namespace engine
