#pragma once
// Where the words of a text go, before any pixel is drawn: lines broken to a width, and each line
// cut into runs that one font draws in one direction, placed left to right as they show.
//
// Lines break at spaces; Chinese and Japanese may also break between any two characters, and Thai
// between characters when a phrase between its spaces is wider than the line (never before a
// combining mark or a closing stop). Right-to-left text (Arabic) is ordered by the Unicode
// bidirectional algorithm, so a Latin word or a number inside an Arabic line reads in its place;
// the paragraph's direction comes from its first strong letter.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TextRun {
    std::string text;   // UTF-8, in reading order; a right-to-left run is shaped right to left
    int font = 0;       // index into the fonts the caller picks from
    bool rtl = false;
    int x = 0, width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;  // left to right as they show
    int width = 0;
    bool rtl = false;           // the direction of the paragraph the line belongs to
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;  // of the widest line
    // Of the fonts the runs use, so Latin lines stand as close as Latin text does even though the
    // chain holds taller fonts: the distance from one line to the next, and from a line's top to
    // its baseline. Filled by whoever measured the runs.
    int lineHeight = 0, ascent = 0;
};

struct TextMeasure {
    // The font that draws a character (an index the caller understands).
    std::function<int(uint32_t codepoint)> fontFor;
    // Whether a font has a glyph for the character: stops and digits stay in the font of the
    // words around them when it has them, so a line does not change its look at every comma.
    std::function<bool(int font, uint32_t codepoint)> provides;
    // The width of a run as the font draws it, shaped in its direction.
    std::function<int(const TextRun& run)> width;
};

// wrapWidth <= 0: lines break only at "\n". A word wider than wrapWidth stays whole on its line
// (the caller shrinks the text until it fits).
TextLayout layOutText(const std::string& utf8, int wrapWidth, const TextMeasure& measure);

// Whether a paragraph of this text reads right to left, by the rule its lines are laid out by:
// its first strong letter. Text without one (digits, stops, nothing) reads left to right.
bool readsRightToLeft(const std::string& utf8);

// Decodes one UTF-8 character at i and moves i past it; bad bytes read as U+FFFD.
uint32_t nextCodepoint(const std::string& s, size_t& i);

}  // namespace engine
