/*
 * Checks drawing a part of the scene into an offscreen target and getting it back as pixels, as a
 * sprite on screen, as a frozen texture and as a PNG file. Most of the work is shared: paintSquare
 * draws one red square into a window-sized target, and each test takes that target from there.
 * Drawing goes between begin and end, and the expected pixels all follow from where the square
 * stood.
 */
#include <filesystem>

#include "engine/media/render_texture.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "media_fixture.h"

namespace engine::testing {
namespace {

// Pixel of a read-back at window coordinates (rows top first, window y up).
Color4 pixelAt(const Image& image, int x, int y) {
    // Row 0 is the top of the image, so in a 120-high picture y = 40 is row 79.
    const uint8_t* p = image.pixel(x, image.height() - 1 - y);
    return {p[0], p[1], p[2], p[3]};
}

class RenderTextureTest : public MediaTest {
protected:
    // A red square at (30, 40) in the scene, under a scaled parent, drawn into a window-sized target.
    RenderTexture* paintSquare() {
        // 10 pixels at scale 2, centred on (30, 40), cover x from 20 to 40 and y from 30 to 50.
        solidPicture("red.png", 10, 10, {255, 0, 0, 255});
        Node* holder = Node::create();
        holder->setPosition(30, 40);
        holder->setScale(2);
        scene_->addChild(holder);
        square_ = Sprite::create("red.png");
        holder->addChild(square_);
        RenderTexture* rt = RenderTexture::create(kWidth, kHeight);
        EXPECT_NE(rt, nullptr);
        rt->begin();
        rt->draw(holder);
        rt->end();
        // Taken out of the scene so that later frames show the square only through the target.
        holder->removeFromParent();
        return rt;
    }
    Sprite* square_ = nullptr;
};

TEST_F(RenderTextureTest, ADrawnSubtreeReadsBackWhereItStoodOnScreen) {
    // Held by a Ref at once, since a tick releases new objects that nobody keeps.
    Ref<RenderTexture> rt = paintSquare();
    Ref<Image> pixels = Image::create(1, 1);
    ASSERT_TRUE(rt->readPixels(*pixels));
    ASSERT_EQ(pixels->width(), kWidth);
    EXPECT_EQ(pixelAt(*pixels, 30, 40), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*pixels, 39, 49), (Color4{255, 0, 0, 255}));  // scaled by its parent: 20 wide
    EXPECT_EQ(pixelAt(*pixels, 45, 40).a, 0);                       // beyond it: still transparent
    EXPECT_EQ(pixelAt(*pixels, 100, 100).a, 0);
}

TEST_F(RenderTextureTest, TheInnerSpriteShowsThePictureUpright) {
    Ref<RenderTexture> rt = paintSquare();
    rt->setPosition(kWidth / 2.0f, kHeight / 2.0f);  // inner sprite centred on it
    scene_->addChild(rt.get());
    Ref<Image> frame = shot();
    // Drawn upside down, the square would lie between y = 70 and 90 and this point would be black.
    EXPECT_EQ(at(*frame, 30, 44), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 30, 60), (Color4{0, 0, 0, 255}));
}

TEST_F(RenderTextureTest, ASnapshotKeepsThePictureOfItsMoment) {
    Ref<RenderTexture> rt = paintSquare();
    Ref<Texture> frozen = rt->snapshotTexture();
    ASSERT_TRUE(frozen);
    // An empty begin and end still clears the target. The snapshot was taken before, so it has to
    // keep its own pixels.
    rt->beginWithClear({0, 0, 0, 0});
    rt->end();
    Ref<Image> before = Image::create(1, 1), after = Image::create(1, 1);
    ASSERT_TRUE(frozen->readPixels(*before));
    ASSERT_TRUE(rt->readPixels(*after));
    EXPECT_EQ(pixelAt(*before, 30, 40), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*after, 30, 40).a, 0);
}

TEST_F(RenderTextureTest, SavingWritesAPngWithAlphaAtTheNextFrame) {
    Ref<RenderTexture> rt = paintSquare();
    std::string path = (pack_ / "saved.png").string();
    ASSERT_TRUE(rt->saveToFile(path));
    // A true result means only that the save was accepted; the tick below writes the file.
    EXPECT_FALSE(std::filesystem::exists(path));
    frames(1);
    ASSERT_TRUE(std::filesystem::exists(path));
    Ref<Image> saved = Image::fromFile(path);
    ASSERT_EQ(saved->width(), kWidth);
    EXPECT_EQ(pixelAt(*saved, 30, 40), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*saved, 100, 100).a, 0);
}

TEST_F(RenderTextureTest, ContentSizeAndInnerAnchorAreSetApartFromTheTarget) {
    Ref<RenderTexture> rt = paintSquare();
    rt->setContentSize({50, 25});
    // The anchor is a fraction of the target: 20 / 160 and 30 / 120 pick the square's lower left
    // corner. With the node at (100, 70) the square covers x from 100 to 120 and y from 70 to 90,
    // so (101, 71) is just inside and (98, 68) just outside.
    rt->sprite()->setAnchor({20.0f / kWidth, 30.0f / kHeight});
    EXPECT_EQ(rt->width(), kWidth);
    EXPECT_EQ(rt->contentSize(), (Size{50, 25}));
    // The anchor puts the painted square's corner on the node's origin.
    rt->setPosition(100, 70);
    scene_->addChild(rt.get());
    Ref<Image> frame = shot();
    EXPECT_EQ(at(*frame, 101, 71), (Color4{255, 0, 0, 255}));
    EXPECT_EQ(at(*frame, 98, 68), (Color4{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::testing
