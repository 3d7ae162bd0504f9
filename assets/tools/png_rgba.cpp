// png_rgba FILE: rsvg-convert writes a fully opaque picture as RGB; the pack holds RGBA only, so
// such a file is rewritten in place with an opaque alpha channel. An RGBA file is left as it is.
// Exit status 1, with the reason on standard error, for a file of any other form.

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Picture {
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    std::vector<png_byte> pixels;  // rows of width * 4 bytes, once read
};

bool fail(const std::string& path, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), why.c_str());
    return false;
}

// Reads the header; for an RGB file of 8-bit channels, the pixels too, with alpha 255 added.
bool read(const std::string& path, Picture& picture) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return fail(path, "cannot be opened");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        return fail(path, "not a readable PNG");
    }
    png_init_io(png, file);
    png_read_info(png, info);
    png_get_IHDR(png, info, &picture.width, &picture.height, &picture.depth, &picture.colour, &picture.interlace,
                 nullptr, nullptr);
    if (picture.colour == PNG_COLOR_TYPE_RGB && picture.depth == 8 && picture.interlace == PNG_INTERLACE_NONE) {
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        picture.pixels.resize(size_t(picture.width) * picture.height * 4);
        rows.resize(picture.height);
        for (png_uint_32 y = 0; y < picture.height; ++y) rows[y] = picture.pixels.data() + size_t(y) * picture.width * 4;
        png_read_image(png, rows.data());
        png_read_end(png, nullptr);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return true;
}

bool write(const std::string& path, const Picture& picture) {
    const std::string tmp = path + ".rgba";
    FILE* file = std::fopen(tmp.c_str(), "wb");
    if (!file) return fail(path, "cannot be written");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        std::remove(tmp.c_str());
        return fail(path, "cannot be written");
    }
    png_init_io(png, file);
    // The pack is built once and read on every launch: the smallest file is worth the time.
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < picture.height; ++y)
        png_write_row(png, picture.pixels.data() + size_t(y) * picture.width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fclose(file) != 0 || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return fail(path, "cannot be written");
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: png_rgba FILE\n");
        return 2;
    }
    const std::string path = argv[1];
    Picture picture;
    if (!read(path, picture)) return 1;
    if (picture.colour == PNG_COLOR_TYPE_RGB_ALPHA && picture.depth == 8) return 0;
    if (picture.pixels.empty()) {
        fail(path, "unexpected PNG form (colour type " + std::to_string(picture.colour) + ", depth " +
                       std::to_string(picture.depth) + ")");
        return 1;
    }
    return write(path, picture) ? 0 : 1;
}
