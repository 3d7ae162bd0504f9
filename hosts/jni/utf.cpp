/*
 * Converts text between UTF-8 and UTF-16 one code point at a time. Going in, the lead byte gives
 * the length and the second byte's range, each continuation byte adds six bits, and the result is
 * appended as one or two units. Going out, surrogate pairs are joined and written as four bytes.
 * Neither direction reports an error: what cannot be decoded turns into the replacement character.
 */
#include "hosts/jni/utf.h"

namespace jni_host {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // U+1F600 less 0x10000 is 0xF600; its upper bits give 0xD83D and its low ten bits 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The lead byte fixes the length and the allowed range of the second byte; narrowing that range
// is what rejects overlong forms, encoded surrogates and code points above U+10FFFF.
struct Lead {
    int continuations;
    unsigned char secondMin, secondMax;
    char32_t bits;
};

bool leadOf(unsigned char b, Lead& lead) {
    // 0xC0 and 0xC1 could only begin overlong forms, so they end in false like stray continuation
    // bytes and 0xF5 upwards. 0xED must be tested before the 0xE1 to 0xEF range that contains it,
    // or encoded surrogates would pass.
    if (b >= 0xC2 && b <= 0xDF) lead = {1, 0x80, 0xBF, b & 0x1Fu};
    else if (b == 0xE0) lead = {2, 0xA0, 0xBF, b & 0x0Fu};
    else if (b == 0xED) lead = {2, 0x80, 0x9F, b & 0x0Fu};
    else if (b >= 0xE1 && b <= 0xEF) lead = {2, 0x80, 0xBF, b & 0x0Fu};
    else if (b == 0xF0) lead = {3, 0x90, 0xBF, b & 0x07u};
    else if (b == 0xF4) lead = {3, 0x80, 0x8F, b & 0x07u};
    else if (b >= 0xF1 && b <= 0xF3) lead = {3, 0x80, 0xBF, b & 0x07u};
    else return false;
    return true;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for the whole result: no sequence gives more units than it has bytes.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        Lead lead;
        if (!leadOf(b, lead)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        char32_t c = lead.bits;
        size_t j = i + 1;
        bool complete = true;
        for (int k = 0; k < lead.continuations; ++k, ++j) {
            const unsigned char min = k == 0 ? lead.secondMin : 0x80;
            const unsigned char max = k == 0 ? lead.secondMax : 0xBF;
            if (j >= utf8.size()) {
                complete = false;
                break;
            }
            const auto next = static_cast<unsigned char>(utf8[j]);
            if (next < min || next > max) {
                complete = false;
                break;
            }
            c = (c << 6) | (next & 0x3Fu);
        }
        // An incomplete sequence is one error; the byte that broke it starts the next one.
        appendUtf16(out, complete ? c : kReplacement);
        // j is past the lead byte at least, so the loop always advances. E2 82 41 stops with j on
        // 41 and gives one U+FFFD, then "A".
        i = j;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600; the extra step of i then
            // skips the low half.
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace jni_host
