#pragma once
// Decoded pictures: 8-bit RGBA, rows top first.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Image : public Object {
public:
    static constexpr int kMaxSide = 4096;
    static Image* create(int width, int height);                    // transparent
    static Image* fromFile(const std::string& name);                // through the search paths
    static Image* fromMemory(const unsigned char* data, size_t size, const std::string& what);
    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    uint8_t* pixel(int x, int y) { return pixels_.data() + (size_t(y) * width_ + x) * 4; }
    bool savePng(const std::string& fullPath) const;

protected:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
