#pragma once
// Words in the font chain's fonts, white tinted by the node's colour. Anchor (0.5, 0.5).
//
// Without a box the content size is the picture's, one line per "\n", known as soon as the text
// is set. With a box the content size is the box: lines wrap to its width and the font shrinks,
// down to half its size, until every line fits inside it; the lines stand centred in the box's
// height and as the alignment says across it.
//
// The picture is drawn at the node's scale on screen, so words stay sharp on a big window. Its
// glyphs are drawn when the node is first drawn: the size comes from laying the words out, and a
// screen is built with far more words than a headless run ever draws, and at a scale it is then
// drawn at again.

#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/media/font_chain.h"

namespace engine {

class Texture;

class Text : public Node {
public:
    enum class Align { Left = -1, Centre = 0, Right = 1 };
    static constexpr float kSmallestShrink = 0.5f;  // of the font size

    // font: a font file tried before the chain; empty: the chain alone.
    static Text* create(const std::string& text, float fontSize = 24, const std::string& font = {});
    Text();  // create() is the way in
    ~Text() override;

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return size_; }
    void setFont(const std::string& font);
    const std::string& font() const { return font_; }
    void setAlign(Align align);
    Align align() const { return align_; }
    // The id of these words in the game's language tables; empty: the words are the text given.
    void setTextId(const std::string& id) { textId_ = id; }
    const std::string& textId() const { return textId_; }
    // A box of zero width takes the text's own size.
    void setBox(Size box);
    Size box() const { return box_; }
    bool hasBox() const { return box_.width > 0; }
    // The size the words are drawn at once shrunk into the box, and whether they fit there.
    float shownFontSize() const { return shownSize_; }
    bool fits() const { return fits_; }

    std::string textContent() const override { return text_; }
    void draw(Painter& painter, const DrawState& state) override;

protected:
    // The outline in pixels around glyphs drawn at this pixel size.
    virtual int outline(float pixelSize) const { return 0; }
    void refresh();

private:
    // Draws the glyphs as style_ says into the texture.
    void rasterize();

    std::string text_, font_, textId_;
    float size_ = 24, shownSize_ = 24;
    Align align_ = Align::Centre;
    Size box_;
    bool fits_ = true;
    float renderScale_ = 1;  // pixels of the picture per node unit
    TextStyle style_;       // what the words were last laid out as, in pixels
    bool pending_ = false;  // laid out, glyphs not yet drawn
    Ref<Texture> texture_;
};

}  // namespace engine
