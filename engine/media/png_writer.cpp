#include "engine/media/png_writer.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

namespace {

// Strips this short keep the threads evenly busy (a strip of busy pictures takes several times
// one of plain colour); each starts with an empty window, which costs under half a per cent.
constexpr int kStripRows = 128;
constexpr unsigned kMaxWorkers = 8;
constexpr uint8_t kFilterUp = 2;

void put32(std::vector<uint8_t>& out, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    out.insert(out.end(), b, b + 4);
}

void chunk(std::vector<uint8_t>& out, const char* kind, const uint8_t* body, size_t size) {
    put32(out, uint32_t(size));
    const size_t at = out.size();
    out.insert(out.end(), kind, kind + 4);
    if (size) out.insert(out.end(), body, body + size);
    put32(out, libdeflate_crc32(0, out.data() + at, size + 4));
}

// The compressor writes whole streams only, ending on a final block. A strip that others follow
// has that block's final flag cleared and an empty stored block put after it, which ends the
// strip on a byte boundary, so the next strip's stream carries on from there. Where the final
// block starts and where the stream ends are bit positions that only decoding finds; decoding is
// a fraction of the cost of compressing, and it checks the strip whole on the way.
bool makeJoinable(std::vector<uint8_t>& stream, size_t expectedSize) {
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK) return false;
    z.next_in = stream.data();
    z.avail_in = uInt(stream.size());
    uint8_t sink[1 << 15];
    size_t finalHeaderBit = 0, endBit = 0, produced = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = sink;
        z.avail_out = sizeof sink;
        rc = inflate(&z, Z_BLOCK);
        produced += sizeof sink - z.avail_out;
        // Back at a block boundary: the unused bits of the last byte read are where the next
        // block's header starts, or, after the final block, where the stream ends.
        if (rc == Z_OK && (z.data_type & 128)) {
            const size_t at = size_t(z.total_in) * 8 - size_t(z.data_type & 7);
            (z.data_type & 64 ? endBit : finalHeaderBit) = at;
        }
    }
    const bool whole = rc == Z_STREAM_END && produced == expectedSize && z.total_in == stream.size() &&
                       endBit > finalHeaderBit && (endBit + 7) / 8 == stream.size();
    inflateEnd(&z);
    if (!whole) return false;
    stream[finalHeaderBit / 8] &= uint8_t(~(1u << (finalHeaderBit % 8)));
    const unsigned used = unsigned(endBit % 8);  // bits of the last byte the stream uses; 0: all
    if (used) stream.back() &= uint8_t((1u << used) - 1);
    // The stored block's three header bits are zero: in the last byte if they fit there, else in a
    // byte of their own; the rest of that byte pads to the boundary its length starts on.
    if (used == 0 || used > 5) stream.push_back(0);
    stream.insert(stream.end(), {0x00, 0x00, 0xFF, 0xFF});
    return true;
}

struct Strip {
    int first = 0, end = 0;
    std::vector<uint8_t> deflated;
    uint32_t adler = 1;
    size_t filteredSize = 0;
    bool ok = false;
};

// One thread's share: it takes the next strip not yet taken until none is left, reusing its
// buffers from strip to strip.
class StripWorker {
public:
    StripWorker(const uint8_t* rgba, int width, size_t stride, PngEncoding encoding)
        : rgba_(rgba), rowBytes_(size_t(width) * 4), stride_(stride), encoding_(encoding),
          compressor_(libdeflate_alloc_compressor(encoding.level), libdeflate_free_compressor) {}

    void run(std::vector<Strip>& strips, std::atomic<size_t>& next) {
        for (size_t i = next++; i < strips.size(); i = next++) compress(strips[i], i + 1 == strips.size());
    }

private:
    void compress(Strip& strip, bool last) {
        if (!compressor_) return;
        const size_t size = (rowBytes_ + 1) * size_t(strip.end - strip.first);
        // Left uninitialised: every byte is written below, and clearing them first was a good
        // part of the time of a large picture.
        if (size > filteredRoom_) {
            filtered_.reset(new uint8_t[size]);
            filteredRoom_ = size;
        }
        uint8_t* out = filtered_.get();
        for (int y = strip.first; y < strip.end; ++y) {
            const uint8_t* row = rgba_ + size_t(y) * stride_;
            *out++ = encoding_.filter;
            if (encoding_.filter != kFilterUp || y == 0) {
                std::memcpy(out, row, rowBytes_);
            } else {
                const uint8_t* above = row - stride_;
                for (size_t i = 0; i < rowBytes_; ++i) out[i] = uint8_t(row[i] - above[i]);
            }
            out += rowBytes_;
        }
        strip.filteredSize = size;
        strip.adler = libdeflate_adler32(1, filtered_.get(), size);
        const size_t bound = libdeflate_deflate_compress_bound(compressor_.get(), size);
        if (bound > deflatedRoom_) {
            deflated_.reset(new uint8_t[bound]);
            deflatedRoom_ = bound;
        }
        const size_t written = libdeflate_deflate_compress(compressor_.get(), filtered_.get(), size, deflated_.get(), bound);
        if (written == 0) return;
        strip.deflated.assign(deflated_.get(), deflated_.get() + written);
        strip.ok = last || makeJoinable(strip.deflated, size);
    }

    const uint8_t* rgba_;
    size_t rowBytes_, stride_;
    PngEncoding encoding_;
    std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor_;
    std::unique_ptr<uint8_t[]> filtered_, deflated_;
    size_t filteredRoom_ = 0, deflatedRoom_ = 0;
};

// The zlib header's level field is only a hint to other writers, but it should not lie.
uint8_t levelHint(int level) { return level < 2 ? 0x01 : level < 6 ? 0x5E : level == 6 ? 0x9C : 0xDA; }

}  // namespace

bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, size_t stride, std::string& error,
              PngEncoding encoding) {
    if (!rgba || width <= 0 || height <= 0 || stride < size_t(width) * 4) {
        error = "empty picture";
        return false;
    }
    if ((encoding.filter != 0 && encoding.filter != kFilterUp) || encoding.level < 1 || encoding.level > 12) {
        error = "unsupported encoding";
        return false;
    }
    std::vector<Strip> strips(size_t((height + kStripRows - 1) / kStripRows));
    for (size_t i = 0; i < strips.size(); ++i) {
        strips[i].first = int(i) * kStripRows;
        strips[i].end = std::min(height, strips[i].first + kStripRows);
    }
    {
        const unsigned hardware = std::max(1u, std::thread::hardware_concurrency());
        const unsigned count = unsigned(std::min<size_t>(std::min(hardware, kMaxWorkers), strips.size()));
        std::atomic<size_t> next{0};
        std::vector<std::thread> threads;
        for (unsigned i = 1; i < count; ++i)
            threads.emplace_back([&] { StripWorker(rgba, width, stride, encoding).run(strips, next); });
        StripWorker(rgba, width, stride, encoding).run(strips, next);
        for (std::thread& t : threads) t.join();
    }
    std::vector<uint8_t> idat = {0x78, levelHint(encoding.level)};  // deflate, 32 KB window
    size_t total = 6;
    for (const Strip& s : strips) total += s.deflated.size();
    idat.reserve(total);
    uLong adler = 1;
    for (const Strip& s : strips) {
        if (!s.ok) {
            error = "compression failed";
            return false;
        }
        idat.insert(idat.end(), s.deflated.begin(), s.deflated.end());
        adler = adler32_combine(adler, s.adler, z_off_t(s.filteredSize));
    }
    put32(idat, uint32_t(adler));

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, uint32_t(width));
    put32(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
    // IDAT chunks of at most 1 MB, as readers that hold a chunk whole expect.
    constexpr size_t kChunk = 1u << 20;
    file.reserve(file.size() + 25 + idat.size() + (idat.size() / kChunk + 1) * 12 + 12);
    chunk(file, "IHDR", header.data(), header.size());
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
