/*
 * Shrinks a picture by box averaging. For each output row it adds the covered source rows into
 * per-column sums, then divides them. Colours are summed times alpha and divided by the alpha sum,
 * while alpha is divided by the pixel count.
 */
#include "engine/media/image_shrink.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

Image* shrinkToFit(const Image& source, int maxSide) {
    const int sw = source.width(), sh = source.height();
    if (source.empty() || maxSide <= 0 || std::max(sw, sh) <= maxSide) return nullptr;
    const double ratio = double(maxSide) / std::max(sw, sh);
    // The lower bound keeps a thin side alive: 1000 x 3 to 100 gives a height of 0.3, which rounds
    // to 0 and becomes 1.
    const int dw = std::clamp(int(std::lround(sw * ratio)), 1, maxSide);
    const int dh = std::clamp(int(std::lround(sh * ratio)), 1, maxSide);
    Image* out = Image::create(dw, dh);

    // Column spans are the same for every row: worked out once.
    std::vector<int> xStart(dw + 1);
    // Neighbouring spans share a boundary, so no column is skipped or counted twice. From 10 to 4
    // the starts are 0, 2, 5, 7, 10.
    for (int x = 0; x <= dw; ++x) xStart[x] = int(int64_t(x) * sw / dw);
    std::vector<uint64_t> sum(size_t(dw) * 4);
    for (int y = 0; y < dh; ++y) {
        const int y0 = int(int64_t(y) * sh / dh), y1 = std::max(y0 + 1, int(int64_t(y + 1) * sh / dh));
        std::fill(sum.begin(), sum.end(), 0);
        for (int sy = y0; sy < y1; ++sy) {
            const uint8_t* row = source.pixel(0, sy);
            for (int x = 0; x < dw; ++x) {
                const int x1 = std::max(xStart[x] + 1, xStart[x + 1]);
                uint64_t r = 0, g = 0, b = 0, a = 0;
                for (const uint8_t* p = row + size_t(xStart[x]) * 4; p < row + size_t(x1) * 4; p += 4) {
                    r += uint64_t(p[0]) * p[3];
                    g += uint64_t(p[1]) * p[3];
                    b += uint64_t(p[2]) * p[3];
                    a += p[3];
                }
                uint64_t* s = &sum[size_t(x) * 4];
                s[0] += r, s[1] += g, s[2] += b, s[3] += a;
            }
        }
        for (int x = 0; x < dw; ++x) {
            const uint64_t count = uint64_t(y1 - y0) * uint64_t(std::max(xStart[x] + 1, xStart[x + 1]) - xStart[x]);
            const uint64_t* s = &sum[size_t(x) * 4];
            uint8_t* d = out->pixel(x, y);
            if (s[3] == 0) continue;  // wholly transparent: stays so
            // Adding half the divisor rounds to nearest. Red 200 at alpha 255 beside a clear pixel
            // stays 200, with alpha 128.
            d[0] = uint8_t((s[0] + s[3] / 2) / s[3]);
            d[1] = uint8_t((s[1] + s[3] / 2) / s[3]);
            d[2] = uint8_t((s[2] + s[3] / 2) / s[3]);
            d[3] = uint8_t((s[3] + count / 2) / count);
        }
    }
    return out;
}

}  // namespace engine
