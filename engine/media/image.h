#pragma once
// Decoded pictures: 8-bit RGBA, rows top first.
//
// Pixel rows live in a 64-byte aligned buffer: texture uploads from some unaligned sources run
// many times slower in SDL's blitters, and every picture here ends up uploaded.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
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
    template <class U>
    bool operator==(const AlignedAllocator<U, kAlign>&) const { return true; }
};

inline constexpr size_t kPixelAlign = 64;
using PixelBuffer = std::vector<uint8_t, AlignedAllocator<uint8_t, kPixelAlign>>;

class Image : public Object {
public:
    static constexpr int kMaxSide = 4096;
    static Image* create(int width, int height);                    // transparent
    static Image* fromFile(const std::string& name);                // through the search paths
    static Image* fromMemory(const unsigned char* data, size_t size, const std::string& what);
    // A copy of the pixels; pictures handed to textures are copied so later painting does not leak.
    Image* copy() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    size_t byteSize() const { return pixels_.size(); }
    size_t stride() const { return size_t(width_) * 4; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* pixel(int x, int y) { return pixels_.data() + (size_t(y) * width_ + x) * 4; }
    const uint8_t* pixel(int x, int y) const { return pixels_.data() + (size_t(y) * width_ + x) * 4; }

    // Replaces the pixels by a decode of the file; on failure the picture becomes empty.
    bool reload(const std::string& name);
    // Sets the size; the pixels become transparent.
    void resize(int width, int height);
    void flipVertically();
    bool savePng(const std::string& fullPath) const;

protected:
    Image() = default;
    bool decode(const unsigned char* data, size_t size, const std::string& what);

    int width_ = 0, height_ = 0;
    PixelBuffer pixels_;
};

}  // namespace engine
