/*
 * Turns UTF-8 text into a measured layout or an RGBA picture through SDL_ttf, choosing a font for
 * each character. A request gets its file list from filesFor(), opens faces through a Fonts as
 * they are needed, and hands layOutText() callbacks for widths and glyph lookups; render() then
 * draws the runs that come back. Faces are shared: open() keeps one per file and outline and
 * resizes it in place, so a Fonts made at one size must not be used after the same files are asked
 * for at another. The caches hold pointers into one another, so reset() drops them together.
 */
#include "engine/media/font_chain.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/media/image.h"

namespace engine {

namespace {

bool isArabic(uint32_t cp) {
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0xFB50 && cp <= 0xFEFF);
}

bool isThai(uint32_t cp) { return cp >= 0x0E00 && cp <= 0x0E7F; }

// "fonts/NotoSans-Bold.ttf" is the Bold face of the family "fonts/NotoSans" (".ttf").
struct FaceName {
    std::string family, style, extension;
};

// Splits at the last dash before the last dot, ignoring a dash in a folder name.
// "fonts/DejaVuSans.ttf" has no dash, so the whole name comes back as the family with an empty
// style, which filesFor() leaves as it is.
FaceName faceName(const std::string& file) {
    const size_t dot = file.rfind('.'), dash = file.rfind('-', dot);
    const size_t slash = file.rfind('/');
    if (dot == std::string::npos || dash == std::string::npos || (slash != std::string::npos && dash < slash))
        return {file, {}, {}};
    return {file.substr(0, dash), file.substr(dash + 1, dot - dash - 1), file.substr(dot)};
}

// The script HarfBuzz shapes a run in: Arabic joins its letters, Thai stacks its marks; any other
// run is left for HarfBuzz to guess.
const char* scriptOf(const std::string& text) {
    // The first Arabic or Thai character decides for the whole run, so digits followed by Thai
    // letters give Thai. nextCodepoint() moves i on.
    for (size_t i = 0; i < text.size();) {
        uint32_t cp = nextCodepoint(text, i);
        if (isArabic(cp)) return "Arab";
        if (isThai(cp)) return "Thai";
    }
    // The ISO 15924 code for an unknown script.
    return "Zzzz";
}

// Direction and script stay set on the font, and runs share fonts, so this must come before each
// measuring or drawing call; otherwise a run would be shaped with the settings of the one before.
void shapeAs(TTF_Font* font, const TextRun& run) {
    TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, scriptOf(run.text));
}

}  // namespace

FontChain& FontChain::instance() {
    static FontChain chain;
    return chain;
}

// reset() comes first because it empties chain_ too. An empty list leaves resolved_ false, so the
// next chain() call builds the default.
void FontChain::setChain(std::vector<std::string> files) {
    reset();
    chain_ = std::move(files);
    resolved_ = !chain_.empty();
}

const std::vector<std::string>& FontChain::chain() {
    if (resolved_) return chain_;
    resolved_ = true;
    std::set<std::string> seen;
    for (const char* name : kPreferred) {
        if (Files::instance().exists(name)) {
            chain_.push_back(name);
            seen.insert(name);
        }
    }
    std::set<std::string> families;
    for (const std::string& name : chain_) families.insert(faceName(name).family);
    std::string dir = Files::instance().fullPath("fonts");
    std::error_code ec;
    std::vector<std::string> others;
    if (!dir.empty() && std::filesystem::is_directory(dir, ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            std::string ext = entry.path().extension().string();
            std::string name = "fonts/" + entry.path().filename().string();
            // Other faces of a family in the chain are for texts that name one (filesFor).
            if ((ext == ".ttf" || ext == ".otf" || ext == ".ttc") && !seen.count(name) &&
                !families.count(faceName(name).family))
                others.push_back(name);
        }
    }
    // Directory order is unspecified and the first font with a glyph wins, so sorting keeps the
    // choice the same everywhere.
    std::sort(others.begin(), others.end());
    chain_.insert(chain_.end(), others.begin(), others.end());
    return chain_;
}

FontChain::~FontChain() {
    // Faces have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    reset();
    if (TTF_WasInit()) TTF_Quit();
}

void FontChain::reset() {
    for (auto& [key, open] : open_) {
        if (open.font) TTF_CloseFont(open.font);
    }
    open_.clear();
    sizes_.clear();
    // Only once no font reads from them.
    for (auto& [path, file] : mapped_) munmap(file.data, file.size);
    mapped_.clear();
    widths_.clear();
    inks_.clear();
    styledFiles_.clear();
    chain_.clear();
    resolved_ = false;
    warned_ = false;
}

const FontChain::MappedFile* FontChain::mapped(const std::string& fullPath) {
    // Entries of a std::map do not move, so the pointer returned holds until reset() unmaps the
    // file.
    if (auto it = mapped_.find(fullPath); it != mapped_.end()) return &it->second;
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* data = MAP_FAILED;
    // mmap refuses a length of zero, so an empty file ends as null here and open() tries it by
    // path instead. The mapping outlives the descriptor closed below.
    if (fstat(fd, &st) == 0 && st.st_size > 0)
        data = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    return &(mapped_[fullPath] = MappedFile{data, size_t(st.st_size)});
}

// A failure is stored as a null font under its key, so it is logged once and not tried again until
// reset().
TTF_Font* FontChain::open(const std::string& file, int size, int outline) {
    auto key = std::make_pair(file, outline);
    auto it = open_.find(key);
    if (it != open_.end()) {
        OpenFont& open = it->second;
        // sizes_ must follow open.size, because measure() and inkOf() read the current size from
        // it. If resizing fails both keep the old size and the caller gets null.
        if (open.font && open.size != size && TTF_SetFontSize(open.font, size) == 0) open.size = sizes_[open.font] = size;
        return open.size == size ? open.font : nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logf("text: no font engine: %s", TTF_GetError());
        return (open_[key] = OpenFont{nullptr, size}).font;
    }
    TTF_Font* font = nullptr;
    std::string full = Files::instance().fullPath(file);
    if (full.empty()) {
        logf("font missing: %s", file.c_str());
    } else if (const MappedFile* map = mapped(full);
               !(font = map ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(map->data, int(map->size)), 1, size, 0)
                            : TTF_OpenFontIndex(full.c_str(), size, 0))) {
        logf("font unreadable: %s: %s", file.c_str(), TTF_GetError());
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        sizes_[font] = size;
    }
    return (open_[key] = OpenFont{font, size}).font;
}

const std::vector<std::string>& FontChain::filesFor(const std::string& font) {
    if (auto it = styledFiles_.find(font); it != styledFiles_.end()) return it->second;
    std::vector<std::string> files;
    if (!font.empty()) files.push_back(font);
    // A text in a bold face takes the bold face of every family of the chain that has one, so an
    // Arabic or Thai word on a button is as bold as the Latin words on the buttons beside it.
    const std::string style = font.empty() ? std::string() : faceName(font).style;
    for (const std::string& file : chain()) {
        // When the text names "fonts/NotoSans-Bold.ttf", "fonts/NotoSansArabic-Regular.ttf"
        // becomes "fonts/NotoSansArabic-Bold.ttf" if that file exists, and stays Regular if not.
        const FaceName face = faceName(file);
        const std::string styled = face.family + "-" + style + face.extension;
        const bool restyle = !style.empty() && !face.style.empty() && face.style != style;
        const std::string& chosen = restyle && Files::instance().exists(styled) ? styled : file;
        // Restyling "fonts/NotoSans-Regular.ttf" gives the named file again, which is already
        // first; a second entry would only repeat its failed lookups.
        if (std::find(files.begin(), files.end(), chosen) == files.end()) files.push_back(chosen);
    }
    return styledFiles_[font] = std::move(files);
}

FontChain::Fonts::Fonts(FontChain& chain, std::vector<std::string> files, int size, int outline)
    : chain_(chain), files_(std::move(files)), size_(size), outline_(outline), fonts_(files_.size()),
      opened_(files_.size()) {}

TTF_Font* FontChain::Fonts::operator[](size_t i) {
    // A flag apart from the pointer, since null is also the lasting answer for a file that cannot
    // be read.
    if (!opened_[i]) {
        fonts_[i] = chain_.open(files_[i], size_, outline_);
        opened_[i] = true;
    }
    return fonts_[i];
}

int FontChain::Fonts::firstReadable() {
    for (size_t i = 0; i < count(); ++i)
        if ((*this)[i]) return int(i);
    return -1;
}

// Stops at the first hit, so the files after it stay unopened; a character that no font has opens
// the whole list.
int FontChain::Fonts::providing(uint32_t cp) {
    for (size_t i = 0; i < count(); ++i)
        if (TTF_Font* f = (*this)[i]; f && TTF_GlyphIsProvided32(f, cp)) return int(i);
    return -1;
}

FontChain::Fonts FontChain::fontsFor(const std::string& font, int size, int outline) {
    return Fonts(*this, filesFor(font), size, outline);
}

// The size is part of the key because a face is resized in place: the same pointer gives other
// widths at 24 than at 20. A run that cannot be measured is stored as 0 wide.
int FontChain::measure(TTF_Font* font, const TextRun& run) {
    auto key = std::make_tuple(font, sizes_[font], run.rtl, run.text);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    shapeAs(font, run);
    if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) w = 0;
    return widths_[key] = w;
}

FontChain::Ink FontChain::inkOf(TTF_Font* font, const TextRun& run) {
    // Measured once a text, at the largest size asked for yet, and scaled: a text shrinking into
    // its box asks at size after size, downwards. A pixel more each way keeps rounding inside.
    const int size = sizes_[font];
    // A new entry has size 0, so the first call measures. The size is stored before drawing, which
    // keeps the division below from meeting zero and remembers a failed drawing as no ink.
    MeasuredInk& measured = inks_[std::make_tuple(font, run.rtl, run.text)];
    if (measured.size < size) {
        measured = {size, 0, 0};
        shapeAs(font, run);
        const SDL_Color ink{255, 255, 255, 255}, paper{0, 0, 0, 0};
        if (SDL_Surface* s = TTF_RenderUTF8_Shaded(font, run.text.c_str(), ink, paper)) {
            int top = -1, bottom = -1;
            SDL_LockSurface(s);
            for (int y = 0; y < s->h; ++y) {
                const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
                // Shaded text is an 8-bit surface whose index 0 is the paper, so any other value
                // is ink.
                if (std::any_of(row, row + s->w, [](uint8_t index) { return index != 0; })) {
                    if (top < 0) top = y;
                    bottom = y;
                }
            }
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
            const int baseline = TTF_FontAscent(font);
            // With the baseline at 30 and ink in rows 5 to 37, above is 25 and below is 38 - 30 =
            // 8.
            if (top >= 0) measured.above = baseline - top, measured.below = bottom + 1 - baseline;
        }
    }
    // Measured at 40 and asked for at 20, k is 0.5: 25 above becomes 13 and then 14 with the spare
    // pixel, 8 below becomes 5.
    const float k = float(size) / float(measured.size);
    return {int(std::ceil(float(measured.above) * k)) + 1, int(std::ceil(float(measured.below) * k)) + 1};
}

bool FontChain::shows(const std::string& utf8, const std::string& font) {
    Fonts fonts = fontsFor(font, 24, 0);
    if (fonts.firstReadable() < 0) return false;
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = nextCodepoint(utf8, i);
        if (cp == '\n' || cp == ' ' || cp == 0x200B) continue;  // the zero-width space is never drawn
        if (fonts.providing(cp) < 0) return false;
    }
    return true;
}

namespace {

// 23.5 gives 24; 0.2 rounds to 0 and is raised to 1.
int pixelSize(float size) { return std::clamp(int(std::lround(size)), 1, 512); }

}  // namespace

TextLayout FontChain::layout(const std::string& utf8, const TextStyle& style) {
    Fonts fonts = fontsFor(style.font, pixelSize(style.size), 0);
    const int fallback = fonts.firstReadable();
    if (fallback < 0) return {};
    // The callbacks hold fonts and fallback by reference, so m must not outlive this call.
    TextMeasure m;
    // A character that no font has goes to the first readable font, which draws its missing-glyph
    // box.
    m.fontFor = [&](uint32_t cp) {
        const int i = fonts.providing(cp);
        return i < 0 ? fallback : i;
    };
    m.provides = [&](int font, uint32_t cp) { return fonts[size_t(font)] && TTF_GlyphIsProvided32(fonts[size_t(font)], cp); };
    m.width = [&](const TextRun& run) { return measure(fonts[size_t(run.font)], run); };
    TextLayout laid = layOutText(utf8, style.wrapWidth, m);
    // Lines stand as far apart as the text's first font sets them, so a line of any script takes
    // the room a line of Latin does; a run in another font adds only what its letters' ink reaches
    // beyond that. The fonts of scripts with stacked marks declare room for the tallest stack on
    // the tallest letter (Arabic's half again Latin's): lines laid out by that shrank their words
    // in a box that the same words in Latin filled.
    TTF_Font* first = fonts[size_t(fallback)];
    // SDL_ttf gives the descent as a negative number. With ascent 26, descent 7 and line skip 35
    // the gap is 2; a run with ink 29 above and 6 below then makes lines of 29 + 7 + 2 = 38.
    int ascent = TTF_FontAscent(first), descent = -TTF_FontDescent(first);
    const int gap = TTF_FontLineSkip(first) - ascent - descent;
    for (const TextLine& line : laid.lines) {
        for (const TextRun& run : line.runs) {
            TTF_Font* font = fonts[size_t(run.font)];
            // A font that declares no more room than the first cannot raise the line, which spares
            // drawing the run to measure its ink.
            if (font == first || (TTF_FontAscent(font) <= ascent && -TTF_FontDescent(font) <= descent)) continue;
            const Ink ink = inkOf(font, run);
            ascent = std::max(ascent, ink.above);
            descent = std::max(descent, ink.below);
        }
    }
    // One ascent and height serve every line, so a tall run in one line spaces them all.
    laid.ascent = ascent;
    laid.lineHeight = ascent + descent + std::max(0, gap);
    return laid;
}

// Used by both pictureSize() and render(), so that they agree on the size and refuse the same
// texts.
bool FontChain::frame(const std::string& utf8, const TextStyle& style, TextLayout& laid, int& width, int& height) {
    if (fontsFor(style.font, pixelSize(style.size), 0).firstReadable() < 0) {
        if (!warned_) logLine("text: no font in the chain can be read; text is not drawn");
        warned_ = true;
        return false;
    }
    laid = layout(utf8, style);
    const int pad = std::max(0, style.outline);
    width = laid.width + 2 * pad;
    height = laid.lineHeight * int(laid.lines.size()) + 2 * pad;
    // A text without width, such as an empty one, is refused without a log line.
    if (laid.width <= 0) return false;
    if (width > Image::kMaxSide || height > Image::kMaxSide) {
        logf("text: a picture of %dx%d is too large; not drawn", width, height);
        return false;
    }
    return true;
}

bool FontChain::pictureSize(const std::string& utf8, const TextStyle& style, int& width, int& height) {
    TextLayout laid;
    return frame(utf8, style, laid, width, height);
}

size_t FontChain::openFaces() const {
    // Files that failed to open are kept as null fonts and not counted.
    return size_t(std::count_if(open_.begin(), open_.end(), [](const auto& entry) { return entry.second.font; }));
}

bool FontChain::render(const std::string& utf8, const TextStyle& style, Image& out) {
    ++renders_;
    // Emptied first, so that an early return leaves an empty picture.
    out.resize(0, 0);
    TextLayout laid;
    int width = 0, height = 0;
    if (!frame(utf8, style, laid, width, height)) return false;
    const int px = pixelSize(style.size);
    Fonts fill = fontsFor(style.font, px, 0);
    // Without an outline both give the same faces. With one, the fill faces are still needed for
    // the ascent that places each run.
    Fonts ink = fontsFor(style.font, px, style.outline > 0 ? style.outline : 0);
    const int ascent = laid.ascent, lineH = laid.lineHeight;
    out.resize(width, height);
    for (size_t l = 0; l < laid.lines.size(); ++l) {
        const TextLine& line = laid.lines[l];
        int align = line.rtl ? -style.align : style.align;
        // For a layout 200 wide and a line of 150, x starts at 0 on the left, 50 on the right and
        // 25 centred.
        int lineX = align < 0 ? 0 : align > 0 ? laid.width - line.width : (laid.width - line.width) / 2;
        int top = int(l) * lineH;
        for (const TextRun& run : line.runs) {
            TTF_Font* font = ink[size_t(run.font)];
            TTF_Font* base = fill[size_t(run.font)];
            if (!font || !base) continue;
            shapeAs(font, run);
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (!s) continue;
            // RGBA32 means the bytes R, G, B, A in memory on any platform, so byte 3 is the alpha
            // compared below.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (!rgba) continue;
            SDL_LockSurface(rgba);
            // Runs from fonts of other ascents share the line's baseline; an outlined run is its
            // fill grown by the outline, so it stands where the fill would, less the outline.
            int x0 = lineX + run.x, y0 = top + ascent - TTF_FontAscent(base);
            for (int y = 0; y < rgba->h; ++y) {
                int ty = y0 + y;
                // A font may declare more ascent than the line has: 40 against 29 puts y0 at -11
                // on the first line. The rows above its ink are blank and are cut here; on later
                // lines they fall on the line above, where the alpha test keeps what is there.
                if (ty < 0 || ty >= height) continue;
                const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    int tx = x0 + x;
                    if (tx < 0 || tx >= width) continue;
                    // Neighbouring runs may overlap by their outline: keep the stronger ink.
                    uint8_t* dst = out.pixel(tx, ty);
                    if (src[x * 4 + 3] > dst[3]) std::memcpy(dst, src + x * 4, 4);
                }
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
    }
    return !out.empty();
}

}  // namespace engine
