#pragma once
// The fonts text is drawn with: a chain of font files from the pack, and for every character the
// first font of the chain that has a glyph for it, so that names in every language of the game
// show (Latin, Cyrillic and Vietnamese, Arabic, Thai, Chinese, Japanese and Korean).
//
// The default chain is the pack's "fonts/" folder: the files named in kPreferred first, in that
// order, then any other .ttf, .otf or .ttc file there, by name, that is not another face of a
// family already in it. A text that names a face ("fonts/NotoSans-Bold.ttf") takes that face of
// every family of the chain that has one.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/media/text_layout.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Image;

struct TextStyle {
    float size = 24;
    std::string font;   // a font file tried before the chain (a layout may name one)
    int align = 0;      // lines -1 left, 0 centred, 1 right; in a right-to-left paragraph left and right swap
    int outline = 0;    // pixels around every glyph
    int wrapWidth = 0;  // pixels a line may take; 0: lines break only at "\n"
};

class FontChain {
public:
    static constexpr const char* kPreferred[] = {
        // DejaVu last: it has Arabic letters of another look, which would mix into Noto's Arabic.
        "fonts/NotoSans-Regular.ttf",       "fonts/NotoSansArabic-Regular.ttf",
        "fonts/NotoSansThai-Regular.ttf",   "fonts/NotoSansCJK-Regular.ttc",
        "fonts/DejaVuSans.ttf",
    };
    static FontChain& instance();

    // Replaces the chain (file names through the search paths); empty: the default chain.
    void setChain(std::vector<std::string> files);
    const std::vector<std::string>& chain();

    // Where the text's lines and runs go (without the outline, which only pads the picture).
    TextLayout layout(const std::string& utf8, const TextStyle& style);
    // The text in white on transparent, laid out as layout() says and padded by the outline on
    // every side; an empty picture when no font of the chain can be read (logged once per chain).
    bool render(const std::string& utf8, const TextStyle& style, Image& out);
    // The size of the picture render() makes, without drawing a glyph; false where it makes none.
    bool pictureSize(const std::string& utf8, const TextStyle& style, int& width, int& height);
    // Every character of the text has a glyph in some font of the chain (or in font, tried first),
    // so it shows as itself rather than as a box.
    bool shows(const std::string& utf8, const std::string& font = {});
    void reset();
    ~FontChain();

    // Font faces open now, and pictures rendered since start: faces are opened, and glyphs drawn,
    // only when something needs them.
    size_t openFaces() const;
    uint64_t renders() const { return renders_; }

private:
    TTF_Font* open(const std::string& file, int size, int outline);
    // A font file mapped into memory once, for every size opened from it: read through a file,
    // FreeType seeks and reads tens of thousands of times to open one large font.
    struct MappedFile {
        void* data = nullptr;
        size_t size = 0;
    };
    const MappedFile* mapped(const std::string& fullPath);
    std::map<std::string, MappedFile> mapped_;
    // The files tried for a text, in order: the one a layout names, then the chain.
    const std::vector<std::string>& filesFor(const std::string& font);
    std::map<std::string, std::vector<std::string>> styledFiles_;
    // The fonts of a text's files at one size and outline, each opened when a glyph is first looked
    // for in it: most words need the chain's first font alone, and opening every font of the chain
    // (a large collection for Chinese, Japanese and Korean among them) was a good part of start-up.
    class Fonts {
    public:
        Fonts(FontChain& chain, std::vector<std::string> files, int size, int outline);
        size_t count() const { return files_.size(); }
        TTF_Font* operator[](size_t i);  // none when it cannot be read
        int firstReadable();             // -1: none can be read
        int providing(uint32_t cp);      // the first font with a glyph for cp; -1: none has one
    private:
        FontChain& chain_;
        std::vector<std::string> files_;
        int size_, outline_;
        std::vector<TTF_Font*> fonts_;
        std::vector<bool> opened_;
    };
    Fonts fontsFor(const std::string& font, int size, int outline);
    // The layout and the picture's size render() would make; false (and logged) where it makes none.
    bool frame(const std::string& utf8, const TextStyle& style, TextLayout& laid, int& width, int& height);
    int measure(TTF_Font* font, const TextRun& run);
    // Pixels the run's ink reaches above and below its baseline, as the font draws it now.
    struct Ink {
        int above = 0, below = 0;
    };
    Ink inkOf(TTF_Font* font, const TextRun& run);

    std::vector<std::string> chain_;
    bool resolved_ = false, warned_ = false;
    uint64_t renders_ = 0;
    // One font a file and outline, set to the size last asked for: a text shrinking into its box
    // tries size after size, and opening every font of the chain at each was most of start-up.
    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    std::map<std::pair<std::string, int>, OpenFont> open_;
    std::map<TTF_Font*, int> sizes_;
    std::map<std::tuple<TTF_Font*, int, bool, std::string>, int> widths_;  // shaping a run is the slow part
    struct MeasuredInk {
        int size = 0, above = 0, below = 0;
    };
    std::map<std::tuple<TTF_Font*, bool, std::string>, MeasuredInk> inks_;
};

}  // namespace engine
