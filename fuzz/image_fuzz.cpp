// Any bytes as a PNG from memory (pack files, pictures over HTTP): a picture or an empty one,
// never a crash, never a side over the limit, and the pixels exactly cover the picture.

#include <cstdint>
#include <cstdlib>

#include "engine/core/object.h"
#include "engine/media/image.h"
#include "fuzz/fuzz_support.h"

namespace {

void check(const engine::Image& image) {
    const int w = image.width(), h = image.height();
    if (w < 0 || h < 0 || w > engine::Image::kMaxSide || h > engine::Image::kMaxSide) std::abort();
    if (image.empty()) {
        if (image.byteSize() != 0) std::abort();
        return;
    }
    if (image.byteSize() != size_t(w) * h * 4) std::abort();
    // Read the last pixel, so a buffer shorter than its size shows under the address sanitizer.
    volatile uint8_t last = image.pixel(w - 1, h - 1)[3];
    (void)last;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    engine::Image* image = engine::Image::fromMemory(data, size, "fuzz.png");
    if (!image) std::abort();
    check(*image);
    // The picture belongs to the release pool, which a game drains after each frame.
    engine::ReleasePool::instance().drain();
    return 0;
}
