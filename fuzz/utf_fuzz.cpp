// Any bytes as the strings that cross the JNI bridge, both ways: never a crash, never a lone
// surrogate handed to Java, never ill-formed UTF-8 handed to the game, and well-formed text
// crosses unchanged.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "hosts/jni/utf.h"

namespace {

// Our own strict check, written apart from the converter so the two cannot share a mistake.
bool wellFormedUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = s[i];
        int n;
        char32_t c;
        if (b < 0x80) { ++i; continue; }
        if ((b & 0xE0) == 0xC0) { n = 1; c = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { n = 2; c = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { n = 3; c = b & 0x07; }
        else return false;
        if (s.size() - i <= size_t(n)) return false;  // cut short
        for (int k = 1; k <= n; ++k) {
            const unsigned char next = s[i + k];
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

bool wellFormedUtf16(std::u16string_view s) {
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] >= 0xDC00 && s[i] <= 0xDFFF) return false;
        if (s[i] >= 0xD800 && s[i] <= 0xDBFF) {
            if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return false;
            ++i;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes as UTF-8 from the game.
    std::string_view utf8(reinterpret_cast<const char*>(data), size);
    std::u16string toJava = jni_host::utf8ToUtf16(utf8);
    if (!wellFormedUtf16(toJava)) std::abort();
    std::string back = jni_host::utf16ToUtf8(toJava);
    if (!wellFormedUtf8(back)) std::abort();
    if (wellFormedUtf8(utf8) && back != utf8) std::abort();
    // Each ill-formed sequence is one replacement, so the text never grows past one unit a byte.
    if (toJava.size() > utf8.size()) std::abort();

    // The same bytes as UTF-16 from Java.
    std::u16string utf16(size / 2, u'\0');
    std::memcpy(utf16.data(), data, utf16.size() * 2);
    std::string toGame = jni_host::utf16ToUtf8(utf16);
    if (!wellFormedUtf8(toGame)) std::abort();
    std::u16string again = jni_host::utf8ToUtf16(toGame);
    if (!wellFormedUtf16(again)) std::abort();
    if (wellFormedUtf16(utf16) && again != utf16) std::abort();
    return 0;
}
