#pragma once
// Writes 8-bit RGBA pixels as a PNG file. Screenshots are written during play: the rows are cut
// into short strips, deflated apart on a few threads and joined into the one stream a PNG holds.

#include <cstdint>
#include <string>

namespace engine {

struct PngEncoding {
    uint8_t filter;  // the row filter every row gets: 0 none, 2 up (the others are not offered)
    int level;       // deflate level, 1 (fastest) to 12
};

// Measured on every screen of the game (bench_screenshot): the game's flat colours leave nothing
// for a row filter to take away, so rows go as they are; at this level the files come out smaller
// than a writer trying every filter at its default level, in a fraction of the time.
inline constexpr PngEncoding kPngEncoding{0, 6};

// rows top first, width * 4 bytes each, stride bytes apart (at least width * 4); false with the
// reason in error.
bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, size_t stride, std::string& error,
              PngEncoding encoding = kPngEncoding);

}  // namespace engine
