#include "engine/media/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Measured on screens of the game: the "up" filter alone at level 3 writes files no larger than
// trying every filter on every row, in under half the time; higher levels cost twice the time for
// a few per cent.
constexpr int kLevel = 3;
constexpr uint8_t kFilterUp = 2;
// A strip smaller than this is not worth a thread; strips are compressed apart, so each starts
// with an empty window and very small ones would cost size.
constexpr int kMinStripRows = 64;
constexpr unsigned kMaxStrips = 4;

void put32(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    out.insert(out.end(), b, b + 4);
}

void chunk(std::vector<uint8_t>& out, const char* kind, const uint8_t* body, size_t size) {
    put32(out, uint32_t(size));
    const size_t at = out.size();
    out.insert(out.end(), kind, kind + 4);
    out.insert(out.end(), body, body + size);
    put32(out, uint32_t(crc32(0, out.data() + at, uInt(size + 4))));
}

// One strip of rows, filtered and deflated on its own: a raw deflate stream that ends on a byte
// boundary without a final block (the last strip's ends the whole stream), so the strips of a
// picture joined make one stream.
struct Strip {
    int first = 0, end = 0;
    // Left uninitialised: filling them first was a good part of the time of a large picture.
    std::unique_ptr<uint8_t[]> deflated;
    size_t deflatedSize = 0;
    uLong adler = 1;
    size_t filteredSize = 0;
    bool ok = false;
};

void compressStrip(Strip& strip, const uint8_t* rgba, int width, bool last) {
    const size_t stride = size_t(width) * 4;
    const size_t filteredSize = (stride + 1) * size_t(strip.end - strip.first);
    std::unique_ptr<uint8_t[]> filtered(new uint8_t[filteredSize]);
    uint8_t* out = filtered.get();
    for (int y = strip.first; y < strip.end; ++y) {
        const uint8_t* row = rgba + size_t(y) * stride;
        *out++ = kFilterUp;
        if (y == 0) {
            std::memcpy(out, row, stride);
        } else {
            const uint8_t* above = row - stride;
            for (size_t i = 0; i < stride; ++i) out[i] = uint8_t(row[i] - above[i]);
        }
        out += stride;
    }
    strip.filteredSize = filteredSize;
    strip.adler = adler32(1, filtered.get(), uInt(filteredSize));
    z_stream z{};
    if (deflateInit2(&z, kLevel, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK) return;
    // Room for the worst case, and the few bytes of the flush's empty block.
    const size_t room = deflateBound(&z, uLong(filteredSize)) + 16;
    strip.deflated.reset(new uint8_t[room]);
    z.next_in = filtered.get();
    z.avail_in = uInt(filteredSize);
    z.next_out = strip.deflated.get();
    z.avail_out = uInt(room);
    const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    strip.ok = last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_in == 0;
    strip.deflatedSize = z.total_out;
    deflateEnd(&z);
}

}  // namespace

bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, std::string& error) {
    if (!rgba || width <= 0 || height <= 0) {
        error = "empty picture";
        return false;
    }
    const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
    const unsigned count = unsigned(std::clamp(height / kMinStripRows, 1, int(std::min(hardware, kMaxStrips))));
    std::vector<Strip> strips(count);
    for (unsigned i = 0; i < count; ++i) {
        strips[i].first = int(int64_t(height) * i / count);
        strips[i].end = int(int64_t(height) * (i + 1) / count);
    }
    {
        std::vector<std::thread> workers;
        for (unsigned i = 1; i < count; ++i)
            workers.emplace_back(compressStrip, std::ref(strips[i]), rgba, width, i + 1 == count);
        compressStrip(strips[0], rgba, width, count == 1);
        for (std::thread& w : workers) w.join();
    }
    std::vector<uint8_t> idat = {0x78, 0x5E};  // deflate, 32 KB window, a fast level
    size_t total = 6;
    for (const Strip& s : strips) total += s.deflatedSize;
    idat.reserve(total);
    uLong adler = 1;
    for (const Strip& s : strips) {
        if (!s.ok) {
            error = "compression failed";
            return false;
        }
        idat.insert(idat.end(), s.deflated.get(), s.deflated.get() + s.deflatedSize);
        adler = adler32_combine(adler, s.adler, z_off_t(s.filteredSize));
    }
    put32(idat, uint32_t(adler));

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
    chunk(file, "IHDR", header.data(), header.size());
    // IDAT chunks of at most 1 MB, as readers that hold a chunk whole expect.
    constexpr size_t kChunk = 1u << 20;
    for (size_t at = 0; at < idat.size(); at += kChunk) chunk(file, "IDAT", idat.data() + at, std::min(kChunk, idat.size() - at));
    chunk(file, "IEND", nullptr, 0);

    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!out) {
        error = "cannot open";
        return false;
    }
    if (std::fwrite(file.data(), 1, file.size(), out.get()) != file.size() || std::fflush(out.get()) != 0) {
        error = "cannot write";
        return false;
    }
    return true;
}

}  // namespace engine
