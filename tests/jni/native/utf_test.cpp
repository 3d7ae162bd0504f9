/*
 * Checks the two converters between UTF-8 and UTF-16: first a table of fixed pairs for each
 * direction, ill-formed input included, then a round trip over the whole code point range. The
 * tables pin what becomes of broken input, which the round trip cannot show because it feeds in
 * only valid text. Strings holding a NUL are built with an explicit length, since a plain literal
 * would end at the first zero.
 */
#include "hosts/jni/utf.h"

#include <gtest/gtest.h>

namespace {

using jni_host::utf16ToUtf8;
using jni_host::utf8ToUtf16;

struct ToUtf16Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

// Each ill-formed sequence is one U+FFFD: the longest prefix that could still have become a
// character counts as one error, and the byte that broke it is read again.
const ToUtf16Case kToUtf16[] = {
    {"plain ASCII", "star", u"star"},
    {"empty", "", u""},
    {"two-byte letter", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
    {"three-byte CJK", "\xE6\x98\x8E\xE6\x98\x9F", u"\u660E\u661F"},
    {"emoji becomes a surrogate pair", "\xF0\x9F\x8E\xA4", u"\U0001F3A4"},
    {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    {"embedded NUL kept", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"stray continuation byte", "a\x80" "b", u"a\uFFFDb"},
    {"byte never used in UTF-8", "a\xFF" "b", u"a\uFFFDb"},
    {"overlong slash, each byte an error", "\xC0\xAF", u"\uFFFD\uFFFD"},
    {"overlong three-byte form", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
    {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"truncated at the end", "ok\xE6\x98", u"ok\uFFFD"},
    {"truncated before ASCII", "\xF0\x9F\x8E" "x", u"\uFFFDx"},
    {"truncated before a new lead", "\xE6\xF0\x9F\x8E\xA4", u"\uFFFD\U0001F3A4"},
};

// EXPECT lets the remaining rows run after a mismatch, and the row's label tells which one failed.
TEST(Utf8ToUtf16, ReplacesEachIllFormedSequenceOnce) {
    for (const auto& c : kToUtf16) EXPECT_EQ(utf8ToUtf16(c.utf8), c.utf16) << c.what;
}

struct ToUtf8Case {
    const char* what;
    std::u16string utf16;
    std::string utf8;
};

const ToUtf8Case kToUtf8[] = {
    {"plain ASCII", u"50", "50"},
    {"two-byte letter", u"\u00E9", "\xC3\xA9"},
    {"three-byte letter", u"\u661F", "\xE6\x98\x9F"},
    {"pair becomes four bytes", u"\U0001F3A4", "\xF0\x9F\x8E\xA4"},
    {"NUL is one zero byte, not the VM's two", std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
    {"lone high surrogate at the end", u"x\xD83C", "x\xEF\xBF\xBD"},
    {"lone high surrogate before text", u"\xD83Cy", "\xEF\xBF\xBDy"},
    {"lone low surrogate", u"\xDFA4", "\xEF\xBF\xBD"},
    {"low before high is two errors", u"\xDFA4\xD83C", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"two highs then a low: one error, one pair", u"\xD83C\xD83C\xDFA4",
     "\xEF\xBF\xBD\xF0\x9F\x8E\xA4"},
};

TEST(Utf16ToUtf8, JoinsPairsAndReplacesLoneSurrogates) {
    for (const auto& c : kToUtf8) EXPECT_EQ(utf16ToUtf8(c.utf16), c.utf8) << c.what;
}

TEST(Utf8RoundTrip, EveryCodePointSurvivesBothWays) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // A lone surrogate comes out as U+FFFD, so it could not equal its input on the way back.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::u16string one;
        if (c < 0x10000) {
            one.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F3A4 less 0x10000 is 0xF3A4: the upper bits, 0x3C, give 0xD83C and the lower ten,
            // 0x3A4, give 0xDFA4.
            one.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            one.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
        const std::string utf8 = utf16ToUtf8(one);
        // The shortest form is required: 0x7F takes one byte, 0x80 two, 0x800 three, 0x10000 four.
        // ASSERT stops at the first bad code point instead of reporting each one.
        ASSERT_EQ(utf8.size(), c < 0x80 ? 1u : c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u) << int(c);
        ASSERT_EQ(utf8ToUtf16(utf8), one) << int(c);
    }
}

}  // namespace
