#pragma once
// Writes 8-bit RGBA pixels as a PNG file: every row with the "up" filter, compressed at level 3 in
// strips on as many threads as help. Screenshots are written during play, and a phone-sized one
// took most of its frame in a single-threaded encoder trying every filter on every row.

#include <cstdint>
#include <string>

namespace engine {

// rows top first, width * 4 bytes each; false with the reason in error.
bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, std::string& error);

}  // namespace engine
