#pragma once
// Text between the game (UTF-8) and Java (UTF-16). The VM's own string functions speak "modified
// UTF-8", which encodes emoji as two 3-byte halves and aborts under CheckJNI on bytes it does not
// expect, so every string crosses the bridge as UTF-16 converted here.

#include <string>
#include <string_view>

namespace jni_host {

// Invalid input never fails: each ill-formed sequence becomes one U+FFFD, as many decoders do
// (the longest valid prefix of a sequence counts as one error, then decoding resumes).
std::u16string utf8ToUtf16(std::string_view utf8);

// Surrogate pairs become one 4-byte sequence; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

}  // namespace jni_host
