#pragma once
// The fonts text is drawn with: a chain of font files from the pack, and for every character the
// first font of the chain that has a glyph for it, so that names in every language of the game
// show (Latin, Cyrillic and Vietnamese, Arabic, Thai, Chinese, Japanese and Korean).
//
// The default chain is the pack's "fonts/" folder: the files named in kPreferred first, in that
// order, then any other .ttf, .otf or .ttc file there, by name.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Image;

class FontChain {
public:
    static constexpr const char* kPreferred[] = {
        "fonts/NotoSans-Regular.ttf",       "fonts/DejaVuSans.ttf",
        "fonts/NotoSansArabic-Regular.ttf", "fonts/NotoSansThai-Regular.ttf",
        "fonts/NotoSansCJK-Regular.ttc",
    };
    static FontChain& instance();

    // Replaces the chain (file names through the search paths); empty: the default chain.
    void setChain(std::vector<std::string> files);
    const std::vector<std::string>& chain();

    // The text in white on transparent, lines centred, left or right aligned (-1, 0, 1); an
    // empty picture when no font of the chain can be read (logged once per chain).
    // font: a font file to try before the chain (a layout may name one); outline in pixels.
    bool render(const std::string& utf8, float size, const std::string& font, int align, int outline,
                Image& out);
    // Every character of the text has a glyph in some font of the chain (or in font, tried first),
    // so it shows as itself rather than as a box.
    bool shows(const std::string& utf8, const std::string& font = {});
    void reset();
    ~FontChain();

private:
    TTF_Font* open(const std::string& file, int size, int outline);
    std::vector<TTF_Font*> fontsFor(const std::string& font, int size, int outline);

    std::vector<std::string> chain_;
    bool resolved_ = false, warned_ = false;
    std::map<std::pair<std::string, std::pair<int, int>>, TTF_Font*> open_;
};

}  // namespace engine
