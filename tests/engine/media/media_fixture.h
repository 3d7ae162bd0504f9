#pragma once
// A fresh engine with a small headless renderer, a pack in a temporary folder for fixture files,
// and the log lines of the test kept for assertions.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/input/touch.h"
#include "engine/io/files.h"
#include "engine/media/image.h"
#include "engine/media/texture_cache.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine::testing {

class MediaTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 120;

    void SetUp() override {
        Director::instance().reset();
        InputDispatcher::instance().reset();
        Director::instance().setWindowSize({float(kWidth), float(kHeight)});
        ASSERT_TRUE(RenderDevice::instance().openHeadless(kWidth, kHeight));
        scene_ = Scene::create();
        Director::instance().runScene(scene_);
        Files::instance().reset();
        Files::instance().setRoot(pack_.string());
    }

    void TearDown() override {
        Director::instance().reset();
        InputDispatcher::instance().reset();
        TextureCache::instance().clear();
        RenderDevice::instance().close();
        Files::instance().reset();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().tick(Director::kFixedStep);
    }

    // A picture of one colour, written into the pack as name.
    std::string solidPicture(const std::string& name, int w, int h, Color4 c) {
        Ref<Image> image = Image::create(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* p = image->pixel(x, y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        std::filesystem::path path = pack_ / name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(image->savePng(path.string()));
        return name;
    }

    // The frame as the player would see it.
    Ref<Image> shot() {
        Ref<Image> image = Image::create(1, 1);
        EXPECT_TRUE(renderSceneToImage(*image));
        return image;
    }

    // Pixel at window coordinates (origin bottom left, y up).
    static Color4 at(const Image& image, int x, int y) {
        const uint8_t* p = image.pixel(x, image.height() - 1 - y);
        return {p[0], p[1], p[2], p[3]};
    }

    bool logged(const std::string& part) const { return capture_.count(part) > 0; }

    Scene* scene_ = nullptr;
    ::TempDir packDir_{"media-test"};
    std::filesystem::path pack_ = packDir_.path();
    ::LogCapture capture_;
    std::vector<std::string>& logs_ = capture_.lines();
};

}  // namespace engine::testing
