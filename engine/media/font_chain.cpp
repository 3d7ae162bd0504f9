#include "engine/media/font_chain.h"

#include <SDL.h>
#include <SDL_ttf.h>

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

// Decodes one UTF-8 character; bad bytes read as U+FFFD so broken text never stops the line.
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

bool isArabic(uint32_t cp) {
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0xFB50 && cp <= 0xFEFF);
}

struct Run {
    TTF_Font* font;
    std::string text;
    bool rtl;
};

struct Line {
    std::vector<std::pair<SDL_Surface*, int>> pieces;  // with the ascent of the font that drew it
    int width = 0;
};

}  // namespace

FontChain& FontChain::instance() {
    static FontChain chain;
    return chain;
}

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
    std::string dir = Files::instance().fullPath("fonts");
    std::error_code ec;
    std::vector<std::string> others;
    if (!dir.empty() && std::filesystem::is_directory(dir, ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            std::string ext = entry.path().extension().string();
            std::string name = "fonts/" + entry.path().filename().string();
            if ((ext == ".ttf" || ext == ".otf" || ext == ".ttc") && !seen.count(name)) others.push_back(name);
        }
    }
    std::sort(others.begin(), others.end());
    chain_.insert(chain_.end(), others.begin(), others.end());
    return chain_;
}

FontChain::~FontChain() {
    reset();
    if (TTF_WasInit()) TTF_Quit();
}

void FontChain::reset() {
    for (auto& [key, font] : open_) {
        if (font) TTF_CloseFont(font);
    }
    open_.clear();
    chain_.clear();
    resolved_ = false;
    warned_ = false;
}

TTF_Font* FontChain::open(const std::string& file, int size, int outline) {
    auto key = std::make_pair(file, std::make_pair(size, outline));
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        logf("text: no font engine: %s", TTF_GetError());
        return open_[key] = nullptr;
    }
    TTF_Font* font = nullptr;
    std::string full = Files::instance().fullPath(file);
    if (full.empty()) {
        logf("font missing: %s", file.c_str());
    } else if (!(font = TTF_OpenFontIndex(full.c_str(), size, 0))) {
        logf("font unreadable: %s: %s", file.c_str(), TTF_GetError());
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
    }
    return open_[key] = font;
}

std::vector<TTF_Font*> FontChain::fontsFor(const std::string& font, int size, int outline) {
    std::vector<TTF_Font*> fonts;
    if (!font.empty()) {
        if (TTF_Font* f = open(font, size, outline)) fonts.push_back(f);
    }
    for (const std::string& file : chain()) {
        if (TTF_Font* f = open(file, size, outline)) fonts.push_back(f);
    }
    return fonts;
}

bool FontChain::shows(const std::string& utf8, const std::string& font) {
    std::vector<TTF_Font*> fonts = fontsFor(font, 24, 0);
    for (size_t i = 0; i < utf8.size();) {
        uint32_t cp = nextCodepoint(utf8, i);
        if (cp == '\n' || cp == ' ') continue;
        bool found = std::any_of(fonts.begin(), fonts.end(), [cp](TTF_Font* f) { return TTF_GlyphIsProvided32(f, cp); });
        if (!found) return false;
    }
    return !fonts.empty();
}

bool FontChain::render(const std::string& utf8, float size, const std::string& font, int align, int outline,
                       Image& out) {
    out.resize(0, 0);
    int px = std::clamp(int(std::lround(size)), 1, 512);
    std::vector<TTF_Font*> fonts = fontsFor(font, px, outline);
    if (fonts.empty()) {
        if (!warned_) logLine("text: no font in the chain can be read; text is not drawn");
        warned_ = true;
        return false;
    }
    int ascent = 0, lineHeight = 0;
    for (TTF_Font* f : fonts) {
        ascent = std::max(ascent, TTF_FontAscent(f));
        lineHeight = std::max(lineHeight, TTF_FontLineSkip(f));
    }
    // Split into lines, and each line into runs of characters that the same font draws.
    std::vector<std::vector<Run>> lines(1);
    for (size_t i = 0; i < utf8.size();) {
        size_t start = i;
        uint32_t cp = nextCodepoint(utf8, i);
        if (cp == '\n') {
            lines.emplace_back();
            continue;
        }
        TTF_Font* pick = fonts.front();
        for (TTF_Font* f : fonts) {
            if (TTF_GlyphIsProvided32(f, cp)) {
                pick = f;
                break;
            }
        }
        std::string piece = cp == 0xFFFD ? std::string("\xEF\xBF\xBD") : utf8.substr(start, i - start);
        bool rtl = isArabic(cp);
        auto& runs = lines.back();
        if (!runs.empty() && runs.back().font == pick && (runs.back().rtl == rtl || cp == ' ')) runs.back().text += piece;
        else runs.push_back({pick, piece, rtl});
    }
    std::vector<Line> rendered(lines.size());
    int width = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        for (const Run& run : lines[l]) {
            TTF_SetFontDirection(run.font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
            if (run.rtl) TTF_SetFontScriptName(run.font, "Arab");
            SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
            if (run.rtl) TTF_SetFontScriptName(run.font, "Zyyy");
            if (!s) continue;
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (!rgba) continue;
            rendered[l].pieces.emplace_back(rgba, TTF_FontAscent(run.font));
            rendered[l].width += rgba->w;
        }
        width = std::max(width, rendered[l].width);
    }
    int height = lineHeight * int(lines.size());
    if (width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide) {
        out.resize(width, height);
        for (size_t l = 0; l < rendered.size(); ++l) {
            int x = align < 0 ? 0 : align > 0 ? width - rendered[l].width : (width - rendered[l].width) / 2;
            int top = int(l) * lineHeight;
            for (auto [s, pieceAscent] : rendered[l].pieces) {
                SDL_LockSurface(s);
                // Pieces from fonts of other ascents share the line's baseline.
                int y0 = top + ascent - pieceAscent;
                for (int y = 0; y < s->h; ++y) {
                    int ty = y0 + y;
                    if (ty < 0 || ty >= height) continue;
                    int n = std::min(s->w, width - x);
                    if (n > 0) std::memcpy(out.pixel(x, ty), static_cast<uint8_t*>(s->pixels) + y * s->pitch, size_t(n) * 4);
                }
                SDL_UnlockSurface(s);
                x += s->w;
            }
        }
    } else if (width > 0) {
        logf("text: a picture of %dx%d is too large; not drawn", width, height);
    }
    for (Line& line : rendered) {
        for (auto& piece : line.pieces) SDL_FreeSurface(piece.first);
    }
    return !out.empty();
}

}  // namespace engine
