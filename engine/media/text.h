#pragma once
// A line (or lines, split at "\n") of text in the font chain's fonts, white tinted by the node's
// colour. The content size is the picture's, known as soon as the text is set. Anchor (0.5, 0.5).

#include <string>

#include "engine/core/node.h"
#include "engine/core/object.h"

namespace engine {

class Texture;

class Text : public Node {
public:
    enum class Align { Left = -1, Centre = 0, Right = 1 };
    // font: a font file tried before the chain; empty: the chain alone.
    static Text* create(const std::string& text, float fontSize = 24, const std::string& font = {});
    Text();  // create() is the way in
    ~Text() override;

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setFontSize(float size);
    float fontSize() const { return size_; }
    void setFont(const std::string& font);
    void setAlign(Align align);

    std::string textContent() const override { return text_; }
    void draw(Painter& painter, const DrawState& state) override;

protected:
    virtual int outline() const { return 0; }
    void refresh();

private:
    std::string text_, font_;
    float size_ = 24;
    Align align_ = Align::Centre;
    Ref<Texture> texture_;
};

}  // namespace engine
