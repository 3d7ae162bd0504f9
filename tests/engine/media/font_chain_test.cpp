// The pack's fonts show every text of every language the game speaks, as itself and not as boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/io/files.h"
#include "engine/io/plist.h"
#include "engine/media/font_chain.h"
#include "engine/media/image.h"

namespace engine::testing {
namespace {

class PackFonts : public ::testing::Test {
protected:
    void SetUp() override {
        const char* pack = std::getenv("SPOTLIGHT_PACK");
        ASSERT_TRUE(pack && std::filesystem::is_directory(std::filesystem::path(pack) / "fonts"))
            << "the built pack with its fonts is needed (build the asset_pack target)";
        Files::instance().reset();
        Files::instance().setRoot(pack);
        Files::instance().appendSearchPath("common");
        FontChain::instance().reset();
    }
    void TearDown() override {
        FontChain::instance().reset();
        Files::instance().reset();
    }
};

bool anyInk(const Image& image) {
    for (int i = 0; i < image.width() * image.height(); ++i)
        if (image.data()[i * 4 + 3] > 0) return true;
    return false;
}

TEST_F(PackFonts, EveryTextOfEveryLanguageFileShowsAndDraws) {
    const char* kSuffixes[] = {"zhongwen", "yingyu", "alaboyu", "putaoyayu", "xibanyayu", "yuenanyu",
                               "yinniyu", "eyu", "fayu", "hanyu", "riyu", "taiyu"};
    for (const char* suffix : kSuffixes) {
        std::string file = std::string("language/language_") + suffix + ".xml";
        Plist table = Plist::readFile(file);
        ASSERT_TRUE(table.isArray() && table.size() > 0) << file;
        for (size_t i = 0; i < table.size(); ++i) {
            std::string info = table[i]["info"].text();
            EXPECT_TRUE(FontChain::instance().shows(info)) << file << ": \"" << info << "\" would show boxes";
            Ref<Image> picture = Image::create(1, 1);
            EXPECT_TRUE(FontChain::instance().render(info, TextStyle{.size = 32}, *picture)) << file << ": " << info;
            EXPECT_TRUE(anyInk(*picture)) << file << ": \"" << info << "\" drew nothing";
        }
    }
}

TEST_F(PackFonts, ArabicIsJoinedAndALatinWordWithItsNumberStandsToItsLeft) {
    FontChain& fonts = FontChain::instance();
    const TextStyle style{.size = 32};
    // Lam and alef join into one ligature, narrower than the two letters standing alone.
    auto width = [&](const char* text) { return fonts.layout(text, style).width; };
    EXPECT_LT(width("\u0644\u0627"), width("\u0644") + width("\u0627"));
    // "Hello Spotlight 2026": the Arabic word reads first, from the right; the name and its year
    // read left to right, to its left.
    TextLayout laid = fonts.layout("\u0645\u0631\u062D\u0628\u0627 Spotlight 2026", style);
    ASSERT_EQ(laid.lines.size(), 1u);
    const TextLine& line = laid.lines[0];
    EXPECT_TRUE(line.rtl);
    const TextRun *arabic = nullptr, *latin = nullptr;
    for (const TextRun& run : line.runs) {
        if (run.text.find("\u0645") != std::string::npos) arabic = &run;
        if (run.text.find("Spotlight") != std::string::npos) latin = &run;
    }
    ASSERT_TRUE(arabic && latin);
    EXPECT_TRUE(arabic->rtl);
    EXPECT_FALSE(latin->rtl);
    EXPECT_NE(latin->text.find("Spotlight 2026"), std::string::npos) << "the year stays with the name: " << latin->text;
    EXPECT_LT(latin->x + latin->width, arabic->x + 1) << "the Latin phrase stands left of the Arabic word";
    EXPECT_EQ(arabic->x + arabic->width, line.width) << "the Arabic word ends the line on the right";
}

// Rows of the picture from the first to the last with ink, and the ink's total coverage.
struct InkRows {
    int top = -1, bottom = -1;
    long coverage = 0;
};

InkRows inkRows(const Image& image) {
    InkRows ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = image.data()[(y * image.width() + x) * 4 + 3];
            ink.coverage += alpha;
            if (alpha == 0) continue;
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    }
    return ink;
}

// The words of a button, a title and a line of the game in each script, with marks stacked high
// on tall letters and letters reaching low.
TEST_F(PackFonts, LinesOfEveryScriptTakeTheRoomOfALatinLineAndKeepAllTheirInk) {
    FontChain& fonts = FontChain::instance();
    const TextStyle style{.size = 40};
    const int latin = fonts.layout("Hello, grown-ups!", style).lineHeight;
    struct Case {
        const char* script;
        const char* text;
        float mostOfALatinLine;
    } kCases[] = {
        {"Arabic", "\u0623\u0648\u0627\u0641\u0642", 1.2f},  // "I agree"
        {"Arabic, marks on tall letters", "\u0627\u0644\u0639\u0628 \u0642\u0644\u064A\u0644\u064B\u0627", 1.25f},
        {"Thai", "\u0E22\u0E2D\u0E21\u0E23\u0E31\u0E1A", 1.0f},
        {"Thai, stacked marks", "\u0E1B\u0E35\u0E48 \u0E19\u0E49\u0E33", 1.0f},
        {"Chinese", "\u540C\u610F", 1.0f},
    };
    for (const Case& c : kCases) {
        const TextLayout laid = fonts.layout(c.text, style);
        EXPECT_LE(laid.lineHeight, latin * c.mostOfALatinLine)
            << c.script << ": its words would shrink where Latin fits";
        // Two lines of it: the picture holds every mark and every tail whole, none cut at an edge.
        Ref<Image> picture = Image::create(1, 1);
        ASSERT_TRUE(fonts.render(std::string(c.text) + "\n" + c.text, style, *picture)) << c.script;
        const InkRows ink = inkRows(*picture);
        EXPECT_GT(ink.top, 0) << c.script << ": the tallest mark is cut at the top";
        EXPECT_LT(ink.bottom, picture->height() - 1) << c.script << ": the lowest tail is cut at the bottom";
    }
}

TEST_F(PackFonts, ABoldTextIsBoldInEveryScriptWhoseFamilyHasABoldFace) {
    FontChain& fonts = FontChain::instance();
    // "Play" in three scripts.
    for (const char* text : {"Play", "\u0627\u0644\u0639\u0628", "\u0E40\u0E25\u0E48\u0E19"}) {
        Ref<Image> regular = Image::create(1, 1), bold = Image::create(1, 1);
        ASSERT_TRUE(fonts.render(text, TextStyle{.size = 40}, *regular));
        ASSERT_TRUE(fonts.render(text, TextStyle{.size = 40, .font = "fonts/NotoSans-Bold.ttf"}, *bold));
        EXPECT_GT(inkRows(*bold).coverage, inkRows(*regular).coverage * 1.15) << text << " is drawn in a regular face";
    }
    // The bold faces stay out of the chain itself: they are not the regular text's fallbacks.
    for (const std::string& file : fonts.chain()) EXPECT_EQ(file.find("-Bold"), std::string::npos) << file;
}

TEST_F(PackFonts, ACharacterNoFontHasIsToldApart) {
    EXPECT_TRUE(FontChain::instance().shows("Play \xE6\x92\xAD\xE6\x94\xBE"));  // Latin and Chinese
    EXPECT_FALSE(FontChain::instance().shows("\xF0\x9F\x80\x84"));  // a mahjong tile: in none of the fonts
}

struct FacesCase {
    const char* what;
    const char* text;
    size_t faces;  // the chain's fonts in order, up to the first with every glyph of the text
};

void PrintTo(const FacesCase& c, std::ostream* os) { *os << c.what; }

class FacesOpened : public PackFonts, public ::testing::WithParamInterface<FacesCase> {};

// Laying words out opens the chain's fonts in order only until one has each glyph: the large
// collection for Chinese, Japanese and Korean stays shut for Latin words, and the fonts behind
// it stay shut for all of them.
TEST_P(FacesOpened, LayingWordsOutOpensOnlyTheFontsTheirGlyphsAreLookedForIn) {
    ASSERT_EQ(FontChain::instance().chain().front(), "fonts/NotoSans-Regular.ttf");
    TextStyle style;
    style.size = 30;
    EXPECT_GT(FontChain::instance().layout(GetParam().text, style).width, 0);
    EXPECT_EQ(FontChain::instance().openFaces(), GetParam().faces);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FacesOpened,
                         ::testing::Values(FacesCase{"Latin", "Play", 1},
                                           FacesCase{"Arabic", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7", 2},
                                           FacesCase{"Thai", "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA", 3},
                                           FacesCase{"Chinese", "\xE6\x92\xAD\xE6\x94\xBE", 4}));

}  // namespace
}  // namespace engine::testing
