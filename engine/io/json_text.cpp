/*
 * Writes strings and numbers as JSON text. Strings keep their well-formed UTF-8 and have the rest
 * escaped or replaced; numbers that are not finite become null, since JSON cannot express them.
 * jsonNumber keeps a float's full precision, while jsonSeconds rounds to four decimals.
 */
#include "engine/io/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0: no overlong forms, no
// surrogates, nothing past U+10FFFF.
size_t utf8SequenceAt(std::string_view text, size_t i) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // tests.
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length;
    unsigned char low = 0x80, high = 0xbf;  // the allowed range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) length = 2;
    else if (lead == 0xe0) length = 3, low = 0xa0;
    else if (lead == 0xed) length = 3, high = 0x9f;
    else if (lead >= 0xe1 && lead <= 0xef) length = 3;
    else if (lead == 0xf0) length = 4, low = 0x90;
    else if (lead == 0xf4) length = 4, high = 0x8f;
    else if (lead >= 0xf1 && lead <= 0xf3) length = 4;
    else return 0;
    // The length test comes first so that no byte past the end is read. The bytes e2 82 at the end
    // of the text fail it, and jsonQuote then replaces each of them separately.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    return length;
}

}  // namespace

std::string jsonQuote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else if (c < 0x80) {
                    out += static_cast<char>(c);
                } else if (const size_t length = utf8SequenceAt(text, i)) {
                    out.append(text.substr(i, length));
                    // The loop's own ++i takes the last step: a three-byte sequence adds 2 here.
                    i += length - 1;
                } else {
                    // A byte that is no UTF-8 (a damaged key, a script's raw bytes) would make the
                    // whole document unreadable; it stands as the replacement character.
                    out += "\\ufffd";
                }
        }
    }
    out += '"';
    return out;
}

std::string jsonNumber(float value) {
    if (!std::isfinite(value)) return "null";
    // Negative zero also compares equal to 0, so it is written without its sign.
    if (value == 0) return "0";
    char buffer[32];
    // Gives the shortest text that reads back as the same float. It writes no terminator, so the
    // string is built up to result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string jsonSeconds(double seconds) {
    if (!std::isfinite(seconds)) return "null";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.4f", seconds);
    // Trailing zeros go first, then a bare point: 1.5 goes from "1.5000" to "1.5", and 100 from
    // "100.0000" through "100." to "100". A tiny negative such as -0.00001 ends as "-0", hence the
    // last test.
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

}  // namespace engine
