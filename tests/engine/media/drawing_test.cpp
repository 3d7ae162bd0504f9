/*
 * Draws small scenes and checks the pixels that come out: where a transformed sprite lands, how
 * opacity and tint blend, and whether a kept scaled picture changes the frame. Most tests build
 * nodes under scene_, take a frame with shot() and compare chosen points within a tolerance, or
 * whole frames byte for byte. One test passes the scene by and hands quads straight to an
 * SdlPainter, to count which way each is drawn. The points and colours in the case tables hold
 * only for the scene their test body builds, so the two must change together.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/render/sdl_painter.h"
#include "media_fixture.h"

namespace engine::testing {
namespace {

constexpr Color4 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Compares channel by channel, alpha included, because blending and filtering may round a value by
// a few steps. The subtraction is done in int, so a smaller a.r does not wrap round.
bool near(Color4 a, Color4 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// A 20 x 10 picture, red on its left half and blue on its right, so a turn shows its direction.
Image* halves() {
    Image* image = Image::create(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            Color4 c = x < 10 ? kRed : kBlue;
            uint8_t* p = image->pixel(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return image;
}

// One chain of transforms and three points to look at: one in the red half, one in the blue half,
// and one just off the sprite, which catches a sprite drawn too large or turned the wrong way.
// Window y grows upwards here.
struct TransformCase {
    const char* what;
    float rotation, parentScaleX, parentScaleY;
    bool flipX;
    Vec2 red, blue, outside;  // window points
};

class TransformTest : public MediaTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTest, SpritePixelsLandWhereTheNodeChainPutsThem) {
    const TransformCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(80, 60);
    // The scale sits on the parent and the rotation on the sprite, so the sprite is turned first
    // and stretched along the window's axes afterwards. That order is what makes 45 degrees under
    // 2 by 1 a skew.
    parent->setScale(c.parentScaleX, c.parentScaleY);
    scene_->addChild(parent);
    Sprite* sprite = Sprite::create(halves());
    sprite->setRotation(c.rotation);
    sprite->setFlipX(c.flipX);
    parent->addChild(sprite);

    Ref<Image> frame = shot();
    EXPECT_TRUE(near(at(*frame, int(c.red.x), int(c.red.y)), kRed)) << c.what;
    EXPECT_TRUE(near(at(*frame, int(c.blue.x), int(c.blue.y)), kBlue)) << c.what;
    EXPECT_TRUE(near(at(*frame, int(c.outside.x), int(c.outside.y)), Color4{0, 0, 0, 255})) << c.what;
}

// The sprite's middle stands at (80, 60). Upright under x2 it covers x 60 to 100 and y 50 to 70,
// so (70, 60) is red, (90, 60) blue and (80, 75) outside. At 45 degrees under 2 by 1, a red point
// 5 left of the middle turns to about (-3.5, 3.5), stretches to (-7.1, 3.5) and lands near (73,
// 63).
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformTest,
    ::testing::Values(
        TransformCase{"upright, parent x2", 0, 2, 2, false, {70, 60}, {90, 60}, {80, 75}},
        TransformCase{"90 clockwise, parent x2: the left half goes up", 90, 2, 2, false, {80, 70}, {80, 50}, {95, 60}},
        TransformCase{"90 clockwise, parent 2 by 1", 90, 2, 1, false, {80, 65}, {80, 55}, {80, 73}},
        TransformCase{"180", 180, 2, 2, false, {90, 60}, {70, 60}, {80, 75}},
        TransformCase{"270", 270, 2, 2, false, {80, 50}, {80, 70}, {95, 60}},
        TransformCase{"flipped in x", 0, 2, 2, true, {90, 60}, {70, 60}, {80, 75}},
        TransformCase{"mirrored parent", 0, -2, 2, false, {90, 60}, {70, 60}, {80, 75}},
        TransformCase{"45 under 2 by 1: skewed, drawn as geometry", 45, 2, 1, false, {73, 63}, {87, 57}, {80, 75}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The parent's opacity counts only when parentCascades is set; the expected colour is the one left
// on the black, opaque window.
struct ColourCase {
    const char* what;
    uint8_t parentOpacity;
    bool parentCascades;
    uint8_t opacity;
    Color3 tint;
    Color4 expected;
};

class ColourTest : public MediaTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourTest, OpacityAndTintBlendOverWhatIsBelow) {
    const ColourCase& c = GetParam();
    // White, so the tint alone decides the sprite's colour before opacity is applied.
    solidPicture("white.png", 16, 16, {255, 255, 255, 255});
    Node* parent = Node::create();
    parent->setOpacity(c.parentOpacity);
    parent->setCascadesOpacity(c.parentCascades);
    scene_->addChild(parent);
    Sprite* sprite = Sprite::create("white.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(40, 40);
    sprite->setOpacity(c.opacity);
    sprite->setColor(c.tint);
    parent->addChild(sprite);

    Ref<Image> frame = shot();
    EXPECT_TRUE(near(at(*frame, 40, 40), c.expected, 4)) << c.what;
}

// Each channel is the tint times opacity / 255, over black. For half tint and half opacity, red is
// 128 x 128 / 255, about 64, and green is 255 x 128 / 255 = 128. Alpha stays 255 because the
// window below is opaque.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColourTest,
    ::testing::Values(
        ColourCase{"opaque white", 255, true, 255, {255, 255, 255}, {255, 255, 255, 255}},
        ColourCase{"half opacity over black", 255, true, 128, {255, 255, 255}, {128, 128, 128, 255}},
        ColourCase{"red tint", 255, true, 255, {255, 0, 0}, {255, 0, 0, 255}},
        ColourCase{"half tint, half opacity", 255, true, 128, {128, 255, 0}, {64, 128, 0, 255}},
        ColourCase{"parent's half opacity cascades", 128, true, 255, {255, 255, 255}, {128, 128, 128, 255}},
        ColourCase{"a parent that does not cascade", 128, false, 255, {255, 255, 255}, {255, 255, 255, 255}},
        ColourCase{"transparent", 255, true, 0, {255, 255, 255}, {0, 0, 0, 255}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A picture scaled past the window's edges is kept scaled from its second draw at one size on:
// every frame drawn with the kept picture is the frame the renderer draws by scaling anew,
// tinted, translucent, from a part of the picture or clipped.
struct PastEdgesCase {
    const char* what;
    float x, y, scale;
    Color3 tint;
    uint8_t opacity;
    bool part;  // a rectangle of the picture, as from an atlas
};

void PrintTo(const PastEdgesCase& c, std::ostream* os) { *os << c.what; }

class PastEdgesTest : public MediaTest, public ::testing::WithParamInterface<PastEdgesCase> {};

TEST_P(PastEdgesTest, FramesDrawnWithTheKeptScaledPictureAreTheFramesScaledAnew) {
    const PastEdgesCase& c = GetParam();
    Ref<Image> noise = Image::create(53, 41);
    for (int i = 0; i < 53 * 41; ++i) {
        uint8_t* p = noise->data() + i * 4;
        // Multiplying the index by a large odd number, with the overflow wrapping, makes
        // neighbouring pixels differ strongly, so a picture sampled slightly off would change the
        // frame. Every seventh pixel is opaque and the others have varied alpha, which brings
        // blending into the comparison.
        const uint32_t v = uint32_t(i) * 2654435761u;
        p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = i % 7 ? uint8_t(v) : 255;
    }
    // Held here as well as by the sprite, so the test can ask the texture itself whether it keeps
    // a scaled copy.
    Ref<Texture> texture = Texture::create(noise.get());
    Sprite* sprite = Sprite::create(texture.get());
    ASSERT_TRUE(sprite);
    if (c.part) sprite->setTextureRect(Rect(5, 3, 40, 30));
    sprite->setAnchor({0, 0});
    sprite->setPosition({c.x, c.y});
    sprite->setScale(c.scale);
    sprite->setColor(c.tint);
    sprite->setOpacity(c.opacity);
    scene_->addChild(sprite);
    // The first draw at this size is the reference: no copy is kept yet, so it must be taken
    // before any other shot.
    Ref<Image> scaledAnew = shot();
    EXPECT_FALSE(texture->keepsScaledCopy());
    for (int frame = 0; frame < 3; ++frame) {
        Ref<Image> again = shot();
        // No tolerance: one differing byte anywhere in the frame fails. Frame 0 is already the
        // second draw at this size.
        EXPECT_EQ(std::memcmp(again->data(), scaledAnew->data(), scaledAnew->byteSize()), 0) << "frame " << frame;
    }
    EXPECT_TRUE(texture->keepsScaledCopy());
    // At another size the renderer scales anew, and the kept picture is let go.
    sprite->setScale(c.scale * 1.1f);
    // Taken only for its drawing; the frame is dropped. One draw at the new size, for example 4.07
    // after 3.7, is enough to release the old copy.
    shot();
    EXPECT_FALSE(texture->keepsScaledCopy());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PastEdgesTest,
    ::testing::Values(PastEdgesCase{"over the left and bottom edges", -37.4f, -11.8f, 3.7f, {255, 255, 255}, 255, false},
                      PastEdgesCase{"over every edge", -60.2f, -40.6f, 6.3f, {255, 255, 255}, 255, false},
                      PastEdgesCase{"tinted and translucent", 100.3f, 50.5f, 2.9f, {200, 90, 255}, 140, false},
                      PastEdgesCase{"a part of the picture", -3.3f, 70.1f, 4.1f, {255, 255, 255}, 255, true}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MediaTest, ASkewedTranslucentDrawLeavesNoAlphaOnTheTextureForLaterCopies) {
    solidPicture("white.png", 16, 16, {255, 255, 255, 255});
    Node* skewing = Node::create();
    skewing->setPosition(30, 30);
    // With the 45 degree turn below, this uneven scale skews the faint sprite and so sends it out
    // as geometry, while the solid one is upright and can be copied.
    skewing->setScale(2, 1);
    scene_->addChild(skewing);
    Sprite* faint = Sprite::create("white.png");
    faint->setRotation(45);
    faint->setOpacity(100);
    skewing->addChild(faint);
    // Uses the same picture and is added after the faint sprite, because an alpha left behind
    // could only show in a later draw.
    Sprite* solid = Sprite::create("white.png");
    solid->setPosition(120, 80);
    scene_->addChild(solid);

    Ref<Image> frame = shot();
    // A leftover opacity of 100 would give about 100 here instead of 255.
    EXPECT_TRUE(near(at(*frame, 120, 80), {255, 255, 255, 255}, 1));
    // White at opacity 100 over black is about 100; the bound shows that the faint sprite really
    // was drawn faint.
    EXPECT_LT(at(*frame, 30, 30).r, 140);
}

TEST_F(MediaTest, RotationsWithAxisScalesTakeTheCopyPathAndOnlySkewTakesGeometry) {
    Ref<Texture> texture = Texture::create(halves());
    SdlPainter painter(RenderDevice::instance().renderer(), kWidth, kHeight);
    Quad quad;
    quad.texture = texture.get();
    quad.size = {20, 10};
    float r = 0.6f;
    // The first two pairs are the images of the x and y axes. Their dot product is -6 sin r cos r
    // + 6 sin r cos r up to order, which is 0: the axes stay perpendicular, so a rotated copy with
    // its own width and height can draw it.
    quad.world = {3 * std::cos(r), -3 * std::sin(r), 2 * std::sin(r), 2 * std::cos(r), 50, 50};
    painter.drawQuad(quad);
    quad.world = {-1, 0, 0, 1, 50, 50};  // mirrored
    painter.drawQuad(quad);
    // The painter counts over its whole life, so this 2 stands for both draws above: a mirrored
    // quad is still a copy.
    EXPECT_EQ(painter.copies(), 2);
    EXPECT_EQ(painter.geometries(), 0);
    // The axes are now (1, 0) and (0.5, 1), with dot product 0.5. They are no longer
    // perpendicular, and no rotated rectangle has that shape.
    quad.world = {1, 0, 0.5f, 1, 50, 50};  // sheared
    painter.drawQuad(quad);
    EXPECT_EQ(painter.geometries(), 1);
}

TEST_F(MediaTest, AnInvisibleParentHidesItsSprites) {
    solidPicture("white.png", 16, 16, {255, 255, 255, 255});
    Node* parent = Node::create();
    parent->setVisible(false);
    scene_->addChild(parent);
    Sprite* sprite = Sprite::create("white.png");
    sprite->setPosition(40, 40);
    parent->addChild(sprite);
    EXPECT_TRUE(near(at(*shot(), 40, 40), {0, 0, 0, 255}, 0));
}

}  // namespace
}  // namespace engine::testing
