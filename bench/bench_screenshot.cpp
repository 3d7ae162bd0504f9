// One screenshot of the home screen at 1080 x 2340 (drawn and written as PNG) against
// libpng writing the same pixels with its defaults. Beside it, the engine's writer with each row
// filter and deflate level it offers, with the size written: the measurement its fixed choice
// rests on (check the other screens too: `spotlight tour` writes them all).
//
// Needs the built pack: SPOTLIGHT_PACK=build/pack bench/bench_screenshot

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "apps/spotlight/automation/harness.h"
#include "bench/ratio.h"
#include "engine/media/image.h"
#include "engine/media/png_writer.h"
#include "engine/render/frame_renderer.h"

namespace {

constexpr int kWidth = 1080, kHeight = 2340;

automation::Harness& game() {
    static std::unique_ptr<automation::Harness> harness = [] {
        automation::HarnessOptions options;
        options.window = {kWidth, kHeight};
        auto h = std::make_unique<automation::Harness>(options);
        h->storeBool("yinsi_agree", true);
        h->launch();
        h->wait(3);  // past the logo, on the home screen with its animations running
        return h;
    }();
    return *harness;
}

const engine::Image& screen() {
    static engine::Ref<engine::Image> pixels = [] {
        game();
        engine::Ref<engine::Image> image = engine::Image::create(1, 1);
        engine::renderSceneToImage(*image);
        return image;
    }();
    return *pixels;
}

std::string outPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("bench_screenshot_" + name + ".png")).string();
}

// libpng as it comes; returns the bytes written.
long writeWithLibpng(const engine::Image& image, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return -1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return -1;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, uint32_t(image.width()), uint32_t(image.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y) png_write_row(png, image.pixel(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    long size = std::ftell(file);
    std::fclose(file);
    return size;
}

void Screenshot(benchmark::State& state) {
    game();
    const std::string path = outPath("engine");
    bench::timed(state, "screenshot", [&] { engine::saveScreenshot(path); });
    state.counters["KB"] = double(std::filesystem::file_size(path)) / 1e3;
}

// The two halves of the screenshot apart, to see which one a change should go after.
void DrawAndReadBack(benchmark::State& state) {
    game();
    engine::Ref<engine::Image> image = engine::Image::create(1, 1);
    bench::timed(state, "draw and read back", [&] { engine::renderSceneToImage(*image); });
}

void WriteAlone(benchmark::State& state) {
    const engine::Image& image = screen();
    const std::string path = outPath("engine_alone");
    std::string error;
    bench::timed(state, "write", [&] { engine::writePng(path, image.data(), image.width(), image.height(), image.stride(), error); });
    state.counters["KB"] = double(std::filesystem::file_size(path)) / 1e3;
}

void LibpngDefaults(benchmark::State& state) {
    const engine::Image& image = screen();
    const std::string path = outPath("libpng");
    long size = 0;
    bench::timed(state, "libpng defaults", [&] { size = writeWithLibpng(image, path); });
    state.counters["KB"] = double(size) / 1e3;
}

// The writer alone, with a row filter (0 none, 2 up) and a deflate level.
void FilterAndLevel(benchmark::State& state) {
    const engine::Image& image = screen();
    const engine::PngEncoding encoding{uint8_t(state.range(0)), int(state.range(1))};
    const std::string name = std::string(encoding.filter ? "up" : "none") + " " + std::to_string(encoding.level);
    const std::string path = outPath("choice");
    std::string error;
    bench::timed(state, name, [&] { engine::writePng(path, image.data(), image.width(), image.height(), image.stride(), error, encoding); });
    state.SetLabel(name);
    state.counters["KB"] = double(std::filesystem::file_size(path)) / 1e3;
}

void choices(benchmark::internal::Benchmark* b) {
    for (int filter : {0, 2})
        for (int level : {1, 2, 4, 5, 6, 7, 9}) b->Args({filter, level});
}

BENCHMARK(LibpngDefaults)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(Screenshot)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(DrawAndReadBack)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(WriteAlone)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(FilterAndLevel)->Apply(choices)->Unit(benchmark::kMillisecond)->MinTime(0.3);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndReport(
        argc, argv,
        {{"screenshot at 1080x2340 / libpng defaults", "screenshot", "libpng defaults", 0.4},
         {"its drawing and read-back / libpng defaults", "draw and read back", "libpng defaults", 0},
         {"its writing / libpng defaults", "write", "libpng defaults", 0}});
}
