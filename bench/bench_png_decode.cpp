// Decoding a 1024 x 1024 RGBA PNG through Image (limits, memory reader, aligned rows) against
// libpng's own simplified read loop of the same bytes.

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/ratio.h"
#include "engine/media/image.h"

namespace {

constexpr int kSide = 1024;

// The PNG is made once, on the first call, so both decoders get the very same bytes and making
// them is never timed.
const std::vector<unsigned char>& pngBytes() {
    static std::vector<unsigned char> bytes = [] {
        engine::Ref<engine::Image> image = engine::Image::create(kSide, kSide);
        uint32_t seed = 12345;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                // A picture with smooth areas and noise, like painted art with soft edges.
                seed = seed * 1664525u + 1013904223u;
                uint8_t* p = image->pixel(x, y);
                // With x and y up to 1023, red and green climb from 0 to 255 in steps of four
                // pixels, and alpha falls from 255 to (1023 + 1023) / 8 = 255 less, which is 0.
                // Blue is noise from 0 to 31, the same on every run because the seed is fixed.
                p[0] = uint8_t(x / 4), p[1] = uint8_t(y / 4), p[2] = uint8_t((seed >> 24) & 0x1F),
                p[3] = uint8_t(255 - (x + y) / 8);
            }
        std::string path = (std::filesystem::temp_directory_path() / "bench_decode.png").string();
        image->savePng(path);
        std::ifstream in(path, std::ios::binary);
        std::vector<unsigned char> out{std::istreambuf_iterator<char>(in), {}};
        std::filesystem::remove(path);
        return out;
    }();
    return bytes;
}

void EngineDecode(benchmark::State& state) {
    const auto& bytes = pngBytes();
    bench::timed(state, "engine", [&] {
        // The Ref is local to the lambda, so getting the image and letting it go both count in the
        // time, while the libpng side reuses one buffer.
        engine::Ref<engine::Image> image = engine::Image::fromMemory(bytes.data(), bytes.size(), "bench");
        benchmark::DoNotOptimize(image->data());
    });
}

void LibpngDecode(benchmark::State& state) {
    const auto& bytes = pngBytes();
    std::vector<unsigned char> pixels(size_t(kSide) * kSide * 4);
    bench::timed(state, "libpng", [&] {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
        // The format is set after the begin call, which fills it in from the file's header; the
        // finish call then converts to it. Its row stride of 0 means tightly packed rows, here
        // 1024 * 4 = 4096 bytes.
        image.format = PNG_FORMAT_RGBA;
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    });
}

BENCHMARK(LibpngDecode)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(EngineDecode)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(argc, argv, {{"1024x1024 PNG decode: engine / libpng", "engine", "libpng", 0}});
}
