#pragma once
// Small pieces for writing JSON by hand where a document library would be overkill: dumps, call
// records. Output is deterministic, so dumps of two runs compare byte for byte.

#include <string>
#include <string_view>

namespace engine {

// A JSON string literal, quotes included; control characters escaped, well-formed UTF-8 passed
// through, every other byte written as the replacement character, so the result is always valid.
std::string jsonQuote(std::string_view text);
// The shortest text that reads back as the same float; "null" for NaN and infinities; no "-0".
std::string jsonNumber(float value);
// Seconds on the frame clock, to 1/10000 s, trailing zeros dropped ("0.5", "1.0167").
std::string jsonSeconds(double seconds);

}  // namespace engine
