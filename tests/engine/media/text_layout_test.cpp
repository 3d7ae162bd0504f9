// Where words go: lines broken to a width in each script, and right-to-left lines with Latin words
// and numbers in the order they show. Every character is 10 units wide here, so the places are
// exact; the pack's real fonts are measured by the game's layout tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/text_layout.h"

namespace engine::testing {
namespace {

bool isArabicLetter(uint32_t cp) { return cp >= 0x0600 && cp <= 0x06FF; }

TextMeasure tenUnitsACharacter() {
    TextMeasure m;
    m.fontFor = [](uint32_t cp) { return isArabicLetter(cp) ? 1 : 0; };
    m.provides = [](int font, uint32_t cp) { return font == 0 || isArabicLetter(cp) || cp < 0x80; };
    m.width = [](const TextRun& run) {
        int n = 0;
        for (size_t i = 0; i < run.text.size();) {
            nextCodepoint(run.text, i);
            ++n;
        }
        return n * 10;
    };
    return m;
}

std::vector<std::string> lineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (const TextRun& run : line.runs) text += run.text;
        out.push_back(text);
    }
    return out;
}

TEST(TextLayout, AnArabicLineShowsItsLatinWordAndNumberInPlaceFromRightToLeft) {
    // "Welcome to Spotlight 2026, friends. I am 7 years old": read from the right, the Latin name
    // with its year, and the age, come between the Arabic words, each reading left to right.
    const std::string text = "مرحبا بك في Spotlight 2026 يا أصدقاء عمري 7 سنوات";
    TextLayout layout = layOutText(text, 0, tenUnitsACharacter());
    ASSERT_EQ(layout.lines.size(), 1u);
    const TextLine& line = layout.lines[0];
    EXPECT_TRUE(line.rtl);
    auto xOf = [&](const std::string& piece) {
        for (const TextRun& run : line.runs) {
            size_t at = run.text.find(piece);
            if (at == std::string::npos) continue;
            // Characters before the piece in a run that reads right to left stand to its right.
            int before = 0;
            for (size_t i = 0; i < at;) {
                nextCodepoint(run.text, i);
                ++before;
            }
            int length = 0;
            for (size_t i = 0; i < piece.size();) {
                nextCodepoint(piece, i);
                ++length;
            }
            int chars = run.width / 10;
            return run.rtl ? run.x + (chars - before - length) * 10 : run.x + before * 10;
        }
        ADD_FAILURE() << "no run holds " << piece;
        return -1;
    };
    const int first = xOf("مرحبا"), name = xOf("Spotlight"), year = xOf("2026"), friends = xOf("أصدقاء");
    const int age = xOf("عمري"), seven = xOf("7"), years = xOf("سنوات");
    EXPECT_EQ(first + 50, line.width) << "the first Arabic word stands rightmost";
    EXPECT_GT(first, year);
    EXPECT_EQ(name + 100, year) << "\"Spotlight 2026\" reads left to right as one phrase";
    EXPECT_GT(name, friends);
    EXPECT_GT(friends, age);
    EXPECT_GT(age, seven) << "a number between Arabic words keeps its place";
    EXPECT_GT(seven, years);
    EXPECT_EQ(years, 0) << "the last Arabic word stands leftmost";
    EXPECT_EQ(line.width, 49 * 10);
    for (const TextRun& run : line.runs) {
        if (run.text.find("Spotlight") != std::string::npos || run.text.find("2026") != std::string::npos) {
            EXPECT_FALSE(run.rtl) << run.text << " reads left to right";
        }
        if (run.text.find("مرحبا") != std::string::npos) {
            EXPECT_TRUE(run.rtl);
        }
    }
}

TEST(TextLayout, ALineThatStartsWithALatinLetterReadsLeftToRight) {
    TextLayout layout = layOutText("Play 2 games", 0, tenUnitsACharacter());
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FALSE(layout.lines[0].rtl);
    EXPECT_EQ(lineTexts(layout), std::vector<std::string>{"Play 2 games"});
}

TEST(TextLayout, AParagraphReadsInTheDirectionOfItsFirstStrongLetter) {
    const std::pair<const char*, bool> cases[] = {
        {"\xd8\xa3\xd9\x88\xd8\xa7\xd9\x81\xd9\x82", true},        // Arabic
        {"12 \xd9\x84\xd8\xa7", true},                                   // digits first, then Arabic
        {"OK \xd9\x84\xd8\xa7", false},                                  // a Latin word first
        {"\xe5\x90\x8c\xe6\x84\x8f", false},                           // Chinese
        {"123 !", false},
        {"", false},
    };
    for (const auto& [text, rtl] : cases) {
        EXPECT_EQ(readsRightToLeft(text), rtl) << text;
        if (*text) {
            EXPECT_EQ(layOutText(text, 0, tenUnitsACharacter()).lines.at(0).rtl, rtl) << "laid out alike: " << text;
        }
    }
}

struct WrapCase {
    const char* what;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

TEST(TextLayout, LinesBreakWhereEachScriptAllows) {
    const WrapCase cases[] = {
        {"at spaces, never inside a word", "No, thanks for now", 100, {"No, thanks", "for now"}},
        {"a word wider than the line stays whole", "Confidentialité ok", 60, {"Confidentialité", "ok"}},
        {"only at new lines without a width", "Hello\nthere", 0, {"Hello", "there"}},
        {"Chinese between any characters", "我们只收集尽可能少的信息", 50, {"我们只收集", "尽可能少的", "信息"}},
        {"never before a closing stop", "请阅读政策。谢谢", 50, {"请阅读政", "策。谢谢"}},
        {"Japanese kana too, keeping small kana on their line", "プライバシーポリシー", 50, {"プライバ", "シーポリ", "シー"}},
        {"Thai at its spaces first", "ก่อนให้ลูกเล่น โปรดอ่าน", 150, {"ก่อนให้ลูกเล่น", "โปรดอ่าน"}},
        {"Thai inside a phrase only when it is too wide, never before a mark", "ความเป็นส่วนตัว", 80,
         {"ความเป็น", "ส่วนตัว"}},
        {"Thai where its translator marked a word's end, the mark drawing nothing",
         "ขอให้\u200bผู้ใหญ่\u200bเขียน", 130, {"ขอให้ผู้ใหญ่", "เขียน"}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(lineTexts(layOutText(c.text, c.width, tenUnitsACharacter())), c.lines) << c.what;
}

}  // namespace
}  // namespace engine::testing
