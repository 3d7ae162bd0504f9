/*
 * Turns PNG bytes into 8-bit RGBA rows through libpng and puts off the pixel work for named files.
 * reload() reads a file, lets decode() take the size from its header and keeps the bytes in
 * encoded_; the first call that needs pixels goes through ensurePixels() to decodePending(), which
 * decodes those bytes in full. fromMemory() decodes at once. A non-empty encoded_ is what marks
 * pixels as still owed, so code that sets a new size or new pixels must drop it too.
 */
#include "engine/media/image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/media/png_writer.h"

namespace engine {

namespace {

// Pictures arrive from the pack and over HTTP; 64 MB covers a 4096 x 4096 RGBA file with room.
constexpr size_t kMaxFileBytes = 64u << 20;

// Counts full decodes begun, including those that libpng later gives up on; header reads are left
// out.
uint64_t decodes = 0;

// A cursor over bytes owned by the caller. offset stays at or below size, so size - offset cannot
// wrap.
struct MemoryReader {
    const unsigned char* data;
    size_t size;
    size_t offset;
};

struct PngError {
    std::string message;
};

// libpng requires that an error handler does not return, so this jumps back to the setjmp in
// decode(). The message is stored first because decode() logs it after the jump.
void onPngError(png_structp png, png_const_charp message) {
    auto* err = static_cast<PngError*>(png_get_error_ptr(png));
    if (err) err->message = message ? message : "unknown error";
    png_longjmp(png, 1);
}

// Warnings are dropped and decoding goes on.
void onPngWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* in = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Compared with what is left instead of adding offset and length, which could overflow. With
    // 100 bytes and offset 90, a request for 20 fails as 20 > 10. png_error() does not return, so
    // the copy is not reached.
    if (length > in->size - in->offset) png_error(png, "file ends early");
    std::memcpy(out, in->data + in->offset, length);
    in->offset += length;
}

}  // namespace

// A size outside 1..kMaxSide gives an empty picture, not null.
Image* Image::create(int width, int height) {
    auto* image = new Image();
    image->resize(width, height);
    image->autorelease();
    return image;
}

void Image::resize(int width, int height) {
    // Bytes still waiting belong to the old picture: left here, the next ensurePixels() would
    // decode them over the new size. Swapping with a temporary frees the memory, which clear()
    // would not.
    std::vector<unsigned char>().swap(encoded_);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        width = height = 0;
    }
    width_ = width;
    height_ = height;
    // An emptied picture gives its memory back at once, not when its last count goes: a picture
    // decoded only to be shrunk would otherwise hold its full size until the frame ends.
    if (width == 0) {
        PixelBuffer().swap(pixels_);
        return;
    }
    pixels_.assign(size_t(width) * height * 4, 0);
}

void Image::resizeToFill(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        resize(0, 0);
        return;
    }
    std::vector<unsigned char>().swap(encoded_);
    width_ = width;
    height_ = height;
    // Cleared first so that growing does not copy old pixels into the new block. The allocator
    // then leaves the new bytes unset, so they must be written before they are read.
    pixels_.clear();
    pixels_.resize(size_t(width) * height * 4);
}

Image* Image::copy() const {
    // Comes before the size is read, because a failed decode sets width_ and height_ to 0; the
    // copy is then empty as well.
    ensurePixels();
    auto* image = new Image();
    image->width_ = width_;
    image->height_ = height_;
    image->pixels_ = pixels_;
    image->autorelease();
    return image;
}

Image* Image::fromFile(const std::string& name) {
    auto* image = new Image();
    image->autorelease();
    image->reload(name);
    return image;
}

// Returns a picture even when the bytes cannot be decoded; callers tell by empty().
Image* Image::fromMemory(const unsigned char* data, size_t size, const std::string& what) {
    auto* image = new Image();
    image->autorelease();
    image->decode(data, size, what, Read::Whole);
    return image;
}

uint64_t Image::decodeCount() { return decodes; }

bool Image::decodePending() const {
    std::vector<unsigned char> bytes;
    // Moved out before decoding, since decode() frees encoded_ and would otherwise free the bytes
    // it is reading. It also means a failed decode is not tried again.
    bytes.swap(encoded_);
    return decode(bytes.data(), bytes.size(), encodedName_, Read::WholeFromPack);
}

bool Image::reload(const std::string& name) {
    auto bytes = Files::instance().readBytes(name, kMaxFileBytes);
    if (!bytes) {
        logOncePerName("picture missing", name, "picture missing: " + name);
        resize(0, 0);
        return false;
    }
    // The bytes are stored only after this call, because decode() clears encoded_ on entry.
    if (!decode(bytes->data(), bytes->size(), name, Read::Header)) return false;
    encoded_ = std::move(*bytes);
    encodedName_ = name;
    return true;
}

// Empties the picture first, so each failing return leaves it empty. It is const because pixels
// may be decoded on a const picture; the fields it sets are mutable.
bool Image::decode(const unsigned char* data, size_t size, const std::string& what, Read read) const {
    width_ = height_ = 0;
    PixelBuffer().swap(pixels_);
    std::vector<unsigned char>().swap(encoded_);
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        logf("picture unreadable: %s: not a PNG", what.c_str());
        return false;
    }
    PngError err;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &err, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{data, size, 0};
    // Kept behind a pointer that does not change after setjmp, so its contents survive the jump.
    struct Buffers {
        std::vector<png_bytep> rows;
        PixelBuffer pixels;
    };
    auto buffers = std::make_unique<Buffers>();
    png_uint_32 w = 0, h = 0;
    // Everything the jump can skip is declared above it, so nothing leaks when libpng gives up.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        logf("picture unreadable: %s: %s", what.c_str(), err.message.c_str());
        return false;
    }
    // The limits must be in place before the header is read, so a huge header is refused before
    // any allocation follows from it.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    // Caps the memory one chunk may take at 16 MB.
    png_set_chunk_malloc_max(png, 16u << 20);
    png_set_read_fn(png, &reader, readFromMemory);
#ifdef PNG_IGNORE_ADLER32
    if (read == Read::WholeFromPack) png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    // Counted before any reading, so a decode that fails part way still counts.
    if (read != Read::Header) ++decodes;
    png_read_info(png, info);
    int depth = 0, colorType = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colorType, nullptr, nullptr, nullptr);
    // From here to the filler, each transform brings one PNG layout closer to RGBA. A 1-bit grey
    // pixel is widened to 8 bits, spread to three equal channels and given alpha 255.
    if (depth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Skipped when the file has a tRNS chunk, since that has already been turned into the fourth
    // channel.
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The row pointers below are spaced w * 4 bytes apart, so any other row size would write
    // outside its row. A picture 100 wide must report 400.
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unsupported pixel layout");
    // The transforms have run by now, so an unsupported layout is refused at the header. Damage in
    // the pixel data shows only at the full decode.
    if (read == Read::Header) {
        png_destroy_read_struct(&png, &info, nullptr);
        width_ = int(w);
        height_ = int(h);
        return true;
    }
    buffers->pixels.resize(size_t(w) * h * 4);
    buffers->rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) buffers->rows[y] = buffers->pixels.data() + size_t(y) * w * 4;
    png_read_image(png, buffers->rows.data());
    // Reads on to the end chunk, so a file cut off after its pixels is refused too. The picture's
    // own fields are set only after this has passed.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    width_ = int(w);
    height_ = int(h);
    pixels_ = std::move(buffers->pixels);
    return true;
}

void Image::flipVertically() {
    if (!ensurePixels()) return;
    size_t row = stride();
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends inwards. With height 5 it swaps 0 with 4 and 1 with 3, and row 2
    // stays.
    for (int y = 0; y < height_ / 2; ++y) {
        uint8_t* a = pixel(0, y);
        uint8_t* b = pixel(0, height_ - 1 - y);
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

bool Image::savePng(const std::string& fullPath) const {
    // Decoding must happen before the call below: its arguments are evaluated in no fixed order,
    // and a decode inside data() could change the size after it was read.
    if (!ensurePixels()) {
        logf("picture not written: %s: empty picture", fullPath.c_str());
        return false;
    }
    std::string error;
    if (!writePng(fullPath, data(), width_, height_, stride(), error)) {
        logf("picture not written: %s: %s", fullPath.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
