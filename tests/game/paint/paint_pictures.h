#pragma once
// Tiny picture files for painting tests, and a sprite whose node space is world space.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/object.h"
#include "engine/media/image.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"

namespace paint_test {

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

constexpr Rgba kBare{10, 20, 30, 255};

// The paint colour of pixel (x, y), y up: different at every pixel, so a pixel copied from the
// wrong place shows.
inline Rgba paintAt(int x, int y) { return {uint8_t(100 + x), uint8_t(100 + y), 7, uint8_t(200 + (x + y) % 50)}; }

inline std::filesystem::path pictureDir() {
    return std::filesystem::temp_directory_path() / ("paint_test_" + std::to_string(::getpid()));
}

// The pictures go with the process.
inline const struct PictureDirRemover {
    ~PictureDirRemover() {
        std::error_code ignored;
        std::filesystem::remove_all(pictureDir(), ignored);
    }
} kPictureDirRemover;

// A file name no other test uses: the painting caches live for the whole process.
inline std::string freshPath(const std::string& what) {
    static std::atomic<int> counter{0};
    auto dir = pictureDir();
    std::filesystem::create_directories(dir);
    return (dir / (what + std::to_string(counter++) + ".png")).string();
}

inline Rgba at(const engine::Image* image, int x, int y) {
    const uint8_t* p = image->pixel(x, image->height() - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

template <class Colour>
std::string writePicture(const std::string& what, int width, int height, Colour colour) {
    engine::Ref<engine::Image> image = engine::Image::create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba c = colour(x, y);
            uint8_t* p = image->pixel(x, height - 1 - y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    std::string path = freshPath(what);
    image->savePng(path);
    return path;
}

inline std::string barePicture(int width, int height, Rgba colour = kBare) {
    return writePicture("bare", width, height, [&](int, int) { return colour; });
}

inline std::string paintPicture(int width, int height) {
    return writePicture("paint", width, height, paintAt);
}

// A sprite drawn from the bare picture, placed so that its node space is world space.
inline engine::Ref<engine::Sprite> faceSprite(const std::string& bare) {
    engine::Ref<engine::Image> image = engine::Image::fromFile(bare);
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(image.get());
    sprite->setAnchor({0, 0});
    sprite->setPosition(0, 0);
    return sprite;
}

}  // namespace paint_test
