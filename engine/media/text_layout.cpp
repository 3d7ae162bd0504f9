#include "engine/media/text_layout.h"

#include <fribidi.h>

#include <algorithm>

namespace engine {

uint32_t nextCodepoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += extra + 1;
    return cp;
}

namespace {

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool isSpace(uint32_t cp) { return cp == ' ' || cp == 0x3000 || cp == '\t'; }

// Marks that belong to the character before them: a line never starts with one, and they are
// drawn by the font of their base so that they sit on it.
bool isMark(uint32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 ||
           (cp >= 0x06D6 && cp <= 0x06ED) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
           (cp >= 0x0E47 && cp <= 0x0E4E) || cp == 0x200C || cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) ||
           cp == 0x3099 || cp == 0x309A;
}

bool isCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3001 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) ||
           (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

bool isThai(uint32_t cp) { return cp >= 0x0E00 && cp <= 0x0E7F; }

// Thai is written without spaces between words; its translators mark where a line may break with
// this invisible space, which takes no room and is never drawn.
constexpr uint32_t kZeroWidthSpace = 0x200B;

// Closing stops and small kana never begin a line; opening brackets never end one.
bool closes(uint32_t cp) {
    static constexpr char32_t kClosing[] = U"、。，．！？）」』】〕〉》ー…・：；!?),.%ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
    return std::find(std::begin(kClosing), std::end(kClosing) - 1, char32_t(cp)) != std::end(kClosing) - 1;
}
bool opens(uint32_t cp) {
    static constexpr char32_t kOpening[] = U"（「『【〔〈《(";
    return std::find(std::begin(kOpening), std::end(kOpening) - 1, char32_t(cp)) != std::end(kOpening) - 1;
}

enum class Break { None, Weak, Strong };

// Whether a line may start at character i of the paragraph (i > 0).
Break breakBefore(const std::vector<uint32_t>& cps, size_t i) {
    uint32_t prev = cps[i - 1], cp = cps[i];
    if (isMark(cp) || isSpace(cp) || cp == kZeroWidthSpace) return Break::None;
    if (isSpace(prev) || prev == kZeroWidthSpace) return Break::Strong;
    if (closes(cp) || opens(prev)) return Break::None;
    if (isCjk(cp) || isCjk(prev)) return Break::Strong;
    // Thai writes no spaces between words: break inside a phrase only when the phrase alone is too
    // wide, and never after a vowel written before its consonant.
    if (isThai(cp) && isThai(prev) && !(prev >= 0x0E40 && prev <= 0x0E44)) return Break::Weak;
    return Break::None;
}

struct Paragraph {
    std::vector<uint32_t> cps;
    std::vector<FriBidiLevel> levels;
    std::vector<int> fonts;
    bool rtl = false;
};

Paragraph analyse(std::vector<uint32_t> cps, const TextMeasure& measure) {
    Paragraph p;
    p.cps = std::move(cps);
    const size_t n = p.cps.size();
    p.levels.assign(n, 0);
    p.fonts.assign(n, 0);
    if (n == 0) return p;
    std::vector<FriBidiChar> chars(p.cps.begin(), p.cps.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    fribidi_get_bidi_types(chars.data(), FriBidiStrIndex(n), types.data());
    fribidi_get_bracket_types(chars.data(), FriBidiStrIndex(n), types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), FriBidiStrIndex(n), &base,
                                             p.levels.data())) {
        std::fill(p.levels.begin(), p.levels.end(), 0);
        base = FRIBIDI_PAR_LTR;
    }
    p.rtl = FRIBIDI_IS_RTL(base);
    // Spaces and marks take the font of the character they follow, so a phrase stays one shaped run.
    for (size_t i = 0; i < n; ++i) {
        bool follows = (isSpace(p.cps[i]) || isMark(p.cps[i]) || p.cps[i] == kZeroWidthSpace) && i > 0;
        bool neutral = i > 0 && !FRIBIDI_IS_LETTER(types[i]) && measure.provides &&
                       measure.provides(p.fonts[i - 1], p.cps[i]);
        p.fonts[i] = follows || neutral ? p.fonts[i - 1] : measure.fontFor(p.cps[i]);
    }
    // A paragraph that starts with a space takes the font of its first letter for it.
    size_t first = 0;
    while (first < n && isSpace(p.cps[first])) ++first;
    for (size_t i = 0; i < first && first < n; ++i) p.fonts[i] = p.fonts[first];
    return p;
}

// The runs of characters [from, to) in logical order: one font, one level each.
struct LogicalRun {
    size_t from, to;
    int font;
    FriBidiLevel level;
};

std::vector<LogicalRun> logicalRuns(const Paragraph& p, size_t from, size_t to,
                                    const std::vector<FriBidiLevel>& levels) {
    std::vector<LogicalRun> runs;
    for (size_t i = from; i < to; ++i) {
        if (!runs.empty() && runs.back().font == p.fonts[i] && runs.back().level == levels[i - from]) {
            runs.back().to = i + 1;
        } else {
            runs.push_back({i, i + 1, p.fonts[i], levels[i - from]});
        }
    }
    return runs;
}

TextRun makeRun(const Paragraph& p, const LogicalRun& r, const TextMeasure& measure) {
    TextRun run;
    for (size_t i = r.from; i < r.to; ++i)
        if (p.cps[i] != kZeroWidthSpace) appendUtf8(run.text, p.cps[i]);
    run.font = r.font;
    run.rtl = (r.level & 1) != 0;
    run.width = measure.width(run);
    return run;
}

int widthOf(const Paragraph& p, size_t from, size_t to, const TextMeasure& measure) {
    while (to > from && isSpace(p.cps[to - 1])) --to;  // a space at a line's end takes no room
    std::vector<FriBidiLevel> levels(p.levels.begin() + from, p.levels.begin() + to);
    int width = 0;
    for (const LogicalRun& r : logicalRuns(p, from, to, levels)) width += makeRun(p, r, measure).width;
    return width;
}

TextLine visualLine(const Paragraph& p, size_t from, size_t to, const TextMeasure& measure) {
    while (to > from && isSpace(p.cps[to - 1])) --to;
    TextLine line;
    line.rtl = p.rtl;
    std::vector<FriBidiLevel> levels(p.levels.begin() + from, p.levels.begin() + to);
    std::vector<LogicalRun> runs = logicalRuns(p, from, to, levels);
    // From the highest level down to the lowest odd one, reverse every stretch of runs at that
    // level or above: the runs then stand in the order they show.
    FriBidiLevel highest = 0, lowestOdd = 255;
    for (const LogicalRun& r : runs) {
        highest = std::max(highest, r.level);
        if (r.level & 1) lowestOdd = std::min(lowestOdd, r.level);
    }
    for (int level = highest; level >= int(lowestOdd) && level > 0; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < runs.size() && runs[j].level >= level) ++j;
            std::reverse(runs.begin() + long(i), runs.begin() + long(j));
            i = j;
        }
    }
    for (const LogicalRun& r : runs) {
        TextRun run = makeRun(p, r, measure);
        run.x = line.width;
        line.width += run.width;
        line.runs.push_back(std::move(run));
    }
    return line;
}

void breakParagraph(const Paragraph& p, int wrapWidth, const TextMeasure& measure, TextLayout& out) {
    const size_t n = p.cps.size();
    if (n == 0) {
        out.lines.push_back({{}, 0, p.rtl});
        return;
    }
    size_t start = 0;
    while (start < n) {
        size_t end = n;
        if (wrapWidth > 0 && widthOf(p, start, n, measure) > wrapWidth) {
            // The furthest place that fits: at a space (or between Chinese and Japanese characters)
            // if there is one, inside a Thai phrase only when its first phrase alone is too wide.
            // When nothing fits, the line overflows up to its first break and the caller shrinks.
            size_t strong = 0, weak = 0, first = 0;
            for (size_t i = start + 1; i < n; ++i) {
                Break b = breakBefore(p.cps, i);
                if (b == Break::None) continue;
                if (first == 0) first = i;
                if (widthOf(p, start, i, measure) > wrapWidth) break;
                (b == Break::Strong ? strong : weak) = i;
            }
            end = strong ? strong : weak ? weak : first ? first : n;
        }
        out.lines.push_back(visualLine(p, start, end, measure));
        start = end;
        while (start < n && isSpace(p.cps[start])) ++start;
    }
}

}  // namespace

bool readsRightToLeft(const std::string& utf8) {
    std::vector<FriBidiChar> chars;
    for (size_t i = 0; i < utf8.size();) chars.push_back(nextCodepoint(utf8, i));
    std::vector<FriBidiCharType> types(chars.size());
    fribidi_get_bidi_types(chars.data(), FriBidiStrIndex(chars.size()), types.data());
    return FRIBIDI_IS_RTL(fribidi_get_par_direction(types.data(), FriBidiStrIndex(types.size())));
}

TextLayout layOutText(const std::string& utf8, int wrapWidth, const TextMeasure& measure) {
    TextLayout layout;
    std::vector<uint32_t> cps;
    auto flush = [&] {
        breakParagraph(analyse(std::move(cps), measure), wrapWidth, measure, layout);
        cps.clear();
    };
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = nextCodepoint(utf8, i);
        if (cp == '\n') flush();
        else if (cp != '\r') cps.push_back(cp);
    }
    flush();
    for (const TextLine& line : layout.lines) layout.width = std::max(layout.width, line.width);
    return layout;
}

}  // namespace engine
