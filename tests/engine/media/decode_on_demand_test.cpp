// Pictures from the pack know their size from the header and decode their pixels only when
// something needs them: a sprite that is built and never drawn costs no decode.

#include <fstream>
#include <functional>

#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "media_fixture.h"

namespace engine::testing {
namespace {

class DecodeOnDemand : public MediaTest {
protected:
    // Two sprites from the pack, neither decoded yet.
    void SetUp() override {
        MediaTest::SetUp();
        solidPicture("drawn.png", 30, 20, {200, 10, 10, 255});
        solidPicture("never.png", 17, 9, {10, 200, 10, 255});
        // The count is a running total, so the tests measure from here. It is read after the
        // pictures are written and before the sprites are made, so that a decode during
        // Sprite::create would show.
        before_ = Image::decodeCount();
        drawn_ = Sprite::create("drawn.png");
        never_ = Sprite::create("never.png");
        ASSERT_TRUE(drawn_ && never_);
        drawn_->setAnchor({0, 0});
        // Only drawn_ joins the scene. never_ stays outside it, so a shot has no cause to decode
        // its picture.
        scene_->addChild(drawn_.get());
    }

public:
    uint64_t decodes() const { return Image::decodeCount() - before_; }
    // Public because the functions in kUses are not members of the fixture and reach the shot
    // through this.
    Ref<Image> takeShot() { return shot(); }

protected:

    uint64_t before_ = 0;
    Ref<Sprite> drawn_, never_;
};

TEST_F(DecodeOnDemand, BuildingSpritesReadsOnlyTheirSizes) {
    EXPECT_EQ(drawn_->contentSize().width, 30);
    EXPECT_EQ(drawn_->contentSize().height, 20);
    EXPECT_EQ(never_->contentSize().width, 17);
    EXPECT_EQ(never_->contentSize().height, 9);
    frames(5);  // ticking, with nothing asking for a picture, draws nothing
    EXPECT_EQ(decodes(), 0u);
}

// One way of needing a picture's pixels. The function gets the fixture, for taking a shot, and the
// sprite, for reaching its texture.
struct UseCase {
    const char* what;
    std::function<void(DecodeOnDemand&, Sprite*)> use;
};

// GoogleTest finds this by the argument's type and names the case with it in its messages, instead
// of dumping the struct's bytes.
void PrintTo(const UseCase& c, std::ostream* os) { *os << c.what; }

class DecodedWhenUsed : public DecodeOnDemand, public ::testing::WithParamInterface<UseCase> {};

TEST_P(DecodedWhenUsed, APictureUsedHasItsPixelsAndOneNeverUsedIsNeverDecoded) {
    GetParam().use(*this, drawn_.get());
    // One decode for two sprites: the use reached drawn_ and left never_ alone.
    EXPECT_EQ(decodes(), 1u);
    // The starting size does not matter: readPixels gives the image the picture's own 30 x 20.
    Ref<Image> pixels = Image::create(1, 1);
    ASSERT_TRUE(drawn_->texture()->readPixels(*pixels));
    ASSERT_EQ(pixels->width(), 30);
    // The last pixel of the last row, so the check covers the far end of the picture and not just
    // its start.
    EXPECT_EQ(pixels->pixel(29, 19)[0], 200);
    EXPECT_EQ(decodes(), 1u) << "decoded once, kept after";
    EXPECT_TRUE(never_->texture()->path() == "never.png");
}

const UseCase kUses[] = {
    {"drawn in a shot", [](DecodeOnDemand& t, Sprite*) { t.takeShot(); }},
    {"read back", [](DecodeOnDemand&, Sprite* s) {
         Ref<Image> out = Image::create(1, 1);
         s->texture()->readPixels(*out);
     }},
    {"uploaded to the renderer for a draw", [](DecodeOnDemand&, Sprite* s) { s->texture()->sdlTexture(); }},
};

INSTANTIATE_TEST_SUITE_P(Uses, DecodedWhenUsed, ::testing::ValuesIn(kUses));

TEST_F(DecodeOnDemand, APictureForPaintingDecodesWhenItsPixelsAreFirstTouched) {
    Ref<Image> picture = Image::fromFile("never.png");
    EXPECT_EQ(picture->width(), 17);
    EXPECT_EQ(decodes(), 0u);
    // data() is what sets off the decode; width() above did not. Byte 1 is the green of the first
    // pixel, 200 in never.png.
    EXPECT_EQ(picture->data()[1], 200);
    EXPECT_EQ(decodes(), 1u);
    EXPECT_EQ(picture->byteSize(), 17u * 9u * 4u);
    EXPECT_EQ(decodes(), 1u);
}

TEST_F(DecodeOnDemand, AFileWhosePixelsAreDamagedDrawsNothingAndIsLoggedWhenDrawn) {
    // A whole header over a body cut short: the size reads, the pixels do not.
    std::ifstream in((pack_ / "drawn.png").string(), std::ios::binary);
    // Reads the file to its end; the empty braces make the end-of-stream iterator.
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::ofstream((pack_ / "cut.png").string(), std::ios::binary) << bytes.substr(0, bytes.size() - 30);
    Ref<Sprite> cut = Sprite::create("cut.png");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->contentSize().width, 30);
    cut->setAnchor({0, 0});
    // Covers x 100 to 130, clear of drawn.png at 0 to 30, so each of the two points checked below
    // belongs to one picture alone.
    cut->setPosition(100, 0);
    scene_->addChild(cut.get());
    Ref<Image> frame = shot();
    EXPECT_EQ(at(*frame, 110, 10).r, 0) << "nothing drawn where the damaged picture stands";
    // A picture that fails must not take the rest of the frame with it.
    EXPECT_EQ(at(*frame, 10, 10).r, 200);
    EXPECT_TRUE(logged("picture unreadable: cut.png"));
    Ref<Image> pixels = Image::create(1, 1);
    EXPECT_FALSE(cut->texture()->readPixels(*pixels));
}

}  // namespace
}  // namespace engine::testing
