#pragma once
// Decoded pictures: 8-bit RGBA, rows top first.
//
// Pixel rows live in a 64-byte aligned buffer: texture uploads from some unaligned sources run
// many times slower in SDL's blitters, and every picture here ends up uploaded.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

template <class T, size_t kAlign>
struct AlignedAllocator {
    using value_type = T;
    template <class U>
    struct rebind { using other = AlignedAllocator<U, kAlign>; };
    AlignedAllocator() = default;
    template <class U>
    AlignedAllocator(const AlignedAllocator<U, kAlign>&) {}
    T* allocate(size_t n) {
        size_t bytes = (n * sizeof(T) + kAlign - 1) / kAlign * kAlign;
        void* p = std::aligned_alloc(kAlign, bytes ? bytes : kAlign);
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t) { std::free(p); }
    // Grown without a value, a buffer is left as it comes: pictures about to be written whole (a
    // decode, a read-back of the screen) need not be cleared first.
    template <class U>
    void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) { ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...); }
    template <class U>
    bool operator==(const AlignedAllocator<U, kAlign>&) const { return true; }
};

inline constexpr size_t kPixelAlign = 64;
using PixelBuffer = std::vector<uint8_t, AlignedAllocator<uint8_t, kPixelAlign>>;

// A picture from the pack takes its size from the file's header and decodes its pixels only when
// they are first asked for (drawn, read back, painted, written): a screen builds many sprites it
// never draws in a headless run, and decoding them was most of the work of such a run.
class Image : public Object {
public:
    static constexpr int kMaxSide = 4096;
    static Image* create(int width, int height);                    // transparent
    // Through the search paths; its pixels are decoded on first use. The pack's pictures are the
    // pack build's to keep whole, so their decode skips zlib's own checksum of the pixels.
    static Image* fromFile(const std::string& name);
    // Decoded at once with every check: bytes from the network or anywhere else.
    static Image* fromMemory(const unsigned char* data, size_t size, const std::string& what);
    // A copy of the pixels; pictures handed to textures are copied so later painting does not leak.
    Image* copy() const;

    int width() const { return width_; }
    int height() const { return height_; }
    // From the header until the pixels are decoded; a picture whose pixels then fail to decode
    // becomes empty.
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Decodes pixels that were put off; false when the picture has none. Inline: every pixel
    // access asks, often in a loop.
    bool ensurePixels() const { return encoded_.empty() ? !empty() : decodePending(); }
    size_t byteSize() const { return ensurePixels(), pixels_.size(); }
    size_t stride() const { return size_t(width_) * 4; }
    uint8_t* data() { return ensurePixels(), pixels_.data(); }
    const uint8_t* data() const { return ensurePixels(), pixels_.data(); }
    uint8_t* pixel(int x, int y) { return data() + (size_t(y) * width_ + x) * 4; }
    const uint8_t* pixel(int x, int y) const { return data() + (size_t(y) * width_ + x) * 4; }

    // Replaces the pixels by the file's (decoded on first use, as fromFile); on failure the
    // picture becomes empty.
    bool reload(const std::string& name);
    // Sets the size; the pixels become transparent.
    void resize(int width, int height);
    // Sets the size for a caller that writes every pixel next: they are not cleared first.
    void resizeToFill(int width, int height);
    void flipVertically();
    bool savePng(const std::string& fullPath) const;

    // How many times pixels were decoded in this process: what tests look at to see a picture
    // that was never drawn was never decoded.
    static uint64_t decodeCount();

protected:
    Image() = default;
    enum class Read { Whole, WholeFromPack, Header };
    bool decode(const unsigned char* data, size_t size, const std::string& what, Read read) const;
    bool decodePending() const;

    mutable int width_ = 0, height_ = 0;
    mutable PixelBuffer pixels_;
    // The file's bytes while its pixels are put off, and its name for the log.
    mutable std::vector<unsigned char> encoded_;
    mutable std::string encodedName_;
};

}  // namespace engine
