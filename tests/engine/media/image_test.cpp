/*
 * Checks the path of a picture from pixels to a PNG file and back, and on into textures and
 * sprites. Tests make an Image or a fixture file in the pack, write it, read the bytes back and
 * compare pixels byte for byte, so a change in colour, alpha or row order shows. Helpers patch the
 * bytes of a valid PNG to make headers and data the decoder must refuse with an empty image and a
 * log line. The last tests cover the texture cache, whose purge counts only after a tick has let
 * go of the frame's temporary objects.
 */
#include <array>
#include <cstring>
#include <fstream>

#include "engine/media/png_writer.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/core/object.h"
#include "media_fixture.h"

namespace engine::testing {
namespace {

// The CRC-32 that PNG keeps at the end of each chunk, worked out a bit at a time. 0u - (c & 1u) is
// all ones when the low bit is set and zero otherwise, so the polynomial is mixed in without a
// branch.
uint32_t crc32(const uint8_t* data, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= data[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// PNG stores its numbers with the highest byte first: 4097 (0x1001) becomes 00 00 10 01.
void put32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = uint8_t(v);
}

// A file that cannot be opened gives an empty vector rather than an error, so a failed write shows
// up later, as a picture that does not decode.
std::vector<unsigned char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ImageTest : public MediaTest {
protected:
    std::vector<unsigned char> validPng(int w, int h) {
        solidPicture("valid.png", w, h, {10, 20, 30, 40});
        return readAll((pack_ / "valid.png").string());
    }
    // The same file with its header claiming another size (checksum fixed, so only the size is wrong).
    std::vector<unsigned char> withSize(std::vector<unsigned char> png, uint32_t w, uint32_t h) {
        // Offsets count from the start of the file: 8 bytes of signature, 4 of length, 4 of chunk
        // type, then width at 16 and height at 20. The checksum at 29 covers type and data, 4 + 13
        // = 17 bytes from 12, so it must be worked out after both sizes are in place.
        put32(&png[16], w);
        put32(&png[20], h);
        put32(&png[29], crc32(&png[12], 17));
        return png;
    }
};

TEST_F(ImageTest, APictureRoundTripsThroughPngWithItsAlpha) {
    Ref<Image> image = Image::create(3, 2);
    for (int i = 0; i < 6; ++i) {
        uint8_t* p = image->data() + i * 4;
        // The first pixel is (0, 255, 7, 0): fully transparent yet coloured. It reads back the
        // same only if colour is neither multiplied by alpha nor dropped where alpha is 0.
        p[0] = uint8_t(i * 40), p[1] = uint8_t(255 - i), p[2] = 7, p[3] = uint8_t(i * 50);
    }
    std::string path = (pack_ / "round.png").string();
    ASSERT_TRUE(image->savePng(path));
    auto bytes = readAll(path);
    Ref<Image> back = Image::fromMemory(bytes.data(), bytes.size(), "round.png");
    ASSERT_EQ(back->width(), 3);
    ASSERT_EQ(back->height(), 2);
    EXPECT_EQ(std::memcmp(back->data(), image->data(), 24), 0);
}

struct EncodeCase {
    const char* what;
    int width, height;
    uint32_t (*pixel)(int x, int y);  // RGBA, red in the top byte
};

// GoogleTest finds this by its name and argument type, and shows the case's description instead of
// the raw bytes of the struct.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.what; }

class EncodeTest : public ImageTest, public ::testing::WithParamInterface<EncodeCase> {
protected:
    // Draws the current case through its pixel function; the bytes are split by shifts, so the
    // result is the same on any byte order.
    Ref<Image> picture() const {
        const EncodeCase& c = GetParam();
        Ref<Image> image = Image::create(c.width, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const uint32_t v = c.pixel(x, y);
                uint8_t* p = image->pixel(x, y);
                p[0] = uint8_t(v >> 24), p[1] = uint8_t(v >> 16), p[2] = uint8_t(v >> 8), p[3] = uint8_t(v);
            }
        return image;
    }
    // Read back both ways a picture comes in: with every check (as from the network), and as a
    // pack picture, decoded on first use without zlib's checksum.
    void expectReadsBack(const Image& image, const std::string& name) {
        auto bytes = readAll((pack_ / name).string());
        Ref<Image> checked = Image::fromMemory(bytes.data(), bytes.size(), name);
        // Takes the bare name, which is looked up under the pack root set by the fixture, while
        // the read above needs the full path.
        Ref<Image> packed = Image::fromFile(name);
        for (Image* back : {checked.get(), packed.get()}) {
            // A failed ASSERT leaves only this helper, not the test that called it, so the
            // encoding loop goes on to its next file.
            ASSERT_TRUE(back);
            ASSERT_EQ(back->width(), image.width());
            ASSERT_EQ(back->height(), image.height());
            EXPECT_EQ(std::memcmp(back->data(), image.data(), image.byteSize()), 0);
        }
    }
};

// Whatever the encoder does to rows (filters that subtract the row above, strips compressed
// apart and joined into one stream), the file reads back to exactly the pixels it was given.
TEST_P(EncodeTest, TheWrittenFileReadsBackToTheSamePixels) {
    Ref<Image> image = picture();
    ASSERT_TRUE(image->savePng((pack_ / "encoded.png").string()));
    expectReadsBack(*image, "encoded.png");
}

// The settings the bench compares: every filter and level it offers makes a file that reads back.
TEST_P(EncodeTest, EveryOfferedFilterAndLevelReadsBack) {
    Ref<Image> image = picture();
    for (uint8_t filter : {0, 2})
        for (int level : {1, 4, 6, 9, 12}) {
            SCOPED_TRACE(::testing::Message() << "filter " << int(filter) << " level " << level);
            // Each pair of settings gets its own file, such as encoded_2_9.png, so a file left by
            // an earlier pair cannot pass for this one.
            const std::string name = "encoded_" + std::to_string(filter) + "_" + std::to_string(level) + ".png";
            std::string error;
            ASSERT_TRUE(writePng((pack_ / name).string(), image->data(), image->width(), image->height(),
                                 image->stride(), error, {filter, level}))
                << error;
            expectReadsBack(*image, name);
        }
}

// The screen's own pixels are written where they lie, rows as far apart as the screen keeps them.
TEST_F(ImageTest, RowsKeptFurtherApartThanTheirWidthAreWrittenWithoutWhatLiesBetween) {
    constexpr int kW = 37, kH = 300;
    // 37 * 4 = 148 bytes of pixels and 24 of filler make rows 172 bytes apart.
    constexpr size_t kStride = kW * 4 + 24;
    std::vector<uint8_t> rows(kStride * kH, 0xEE);  // what lies between rows must not show
    Ref<Image> expected = Image::create(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 4; ++c) rows[size_t(y) * kStride + size_t(x) * 4 + c] = expected->pixel(x, y)[c] = uint8_t(x * 7 + y * 3 + c);
    const std::string path = (pack_ / "strided.png").string();
    std::string error;
    ASSERT_TRUE(writePng(path, rows.data(), kW, kH, kStride, error)) << error;
    auto bytes = readAll(path);
    Ref<Image> back = Image::fromMemory(bytes.data(), bytes.size(), "strided.png");
    ASSERT_EQ(back->width(), kW);
    ASSERT_EQ(back->height(), kH);
    EXPECT_EQ(std::memcmp(back->data(), expected->data(), expected->byteSize()), 0);
    // 147 bytes is one short of a row's 148, the nearest stride that must fail.
    EXPECT_FALSE(writePng(path, rows.data(), kW, kH, kW * 4 - 1, error)) << "rows overlapping are refused";
}

// A screenshot is written from the frame where it was drawn: the file holds exactly the frame.
TEST_F(ImageTest, AScreenshotFileHoldsTheFrameAsDrawn) {
    solidPicture("half.png", kWidth / 2, kHeight, {250, 120, 30, 200});
    Sprite* sprite = Sprite::create("half.png");
    ASSERT_TRUE(sprite);
    sprite->setAnchor({0, 0});
    // The 80-wide picture grows to 104, so it covers x = 10 and leaves x = 150 bare for the last
    // check. The uneven scale and the alpha of 200 make the frame differ from the source picture.
    sprite->setScale(1.3f);
    scene_->addChild(sprite);
    const std::string path = (pack_ / "screen.png").string();
    // No tick runs between this and shot(), so both capture the same state of the scene.
    ASSERT_TRUE(saveScreenshot(path));
    Ref<Image> frame = shot();
    auto bytes = readAll(path);
    Ref<Image> back = Image::fromMemory(bytes.data(), bytes.size(), "screen.png");
    ASSERT_EQ(back->width(), kWidth);
    ASSERT_EQ(back->height(), kHeight);
    EXPECT_EQ(std::memcmp(back->data(), frame->data(), frame->byteSize()), 0);
    // Two blank frames would also compare equal, so this makes sure that something was drawn.
    EXPECT_NE(at(*frame, 10, 10).r, at(*frame, kWidth - 10, 10).r) << "the picture is in the frame";
}

TEST_F(ImageTest, AnEncodingNotOfferedIsRefused) {
    Ref<Image> image = Image::create(4, 4);
    // Each pair has one wrong half: filters 1 and 4 come with the accepted level 6, and levels 0
    // and 13, just outside the accepted 1 to 12, come with the accepted filter 0.
    for (PngEncoding encoding : {PngEncoding{1, 6}, PngEncoding{4, 6}, PngEncoding{0, 0}, PngEncoding{0, 13}}) {
        std::string error;
        EXPECT_FALSE(writePng((pack_ / "refused.png").string(), image->data(), 4, 4, image->stride(), error, encoding));
        EXPECT_EQ(error, "unsupported encoding");
    }
}

// Gives the same value for the same x and y on every run, so a failure can be repeated. Unsigned
// arithmetic wraps by definition, and the multiplication binds tighter than ^. noise(0, 0) is 0, a
// fully transparent black pixel.
uint32_t noise(int x, int y) {
    uint32_t v = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
    return v ^ (v >> 13) * 1274126177u;
}

// Tall cases cross many strips: each strip's stream ends on a different bit of its last byte,
// and noise makes the compressor fall back to stored blocks.
const EncodeCase kEncodeCases[] = {
    {"noise over every byte value", 333, 97, noise},
    {"noise over many strips", 211, 1100, noise},
    {"one flat colour", 640, 300, [](int, int) { return 0x30A0F0FFu; }},
    {"rows repeating in bands", 129, 400, [](int x, int y) { return noise(x, y / 37); }},
    {"flat bands with noisy rows between", 300, 1500, [](int x, int y) { return y % 97 < 3 ? noise(x, y) : 0xF0C0D0FFu - uint32_t(y / 97); }},
    {"soft gradients with alpha", 1080, 64, [](int x, int y) { return uint32_t(x / 5) << 24 | uint32_t(y * 4) << 16 | 0x8000u | uint32_t(x % 256); }},
    {"a single column", 1, 777, [](int, int y) { return noise(0, y); }},
    {"a single row", 2049, 1, [](int x, int) { return noise(x, 0); }},
    {"exactly two strips", 50, 256, [](int x, int y) { return noise(x / 7, y / 5); }},
};

// Both EncodeTest tests run for each picture, the second writing ten files per picture. The bands
// are cut by whole division: with y / 37, rows 0 to 36 are identical and row 37 starts a new
// pattern; with y % 97 < 3, three noisy rows open each band of 97.
INSTANTIATE_TEST_SUITE_P(Pictures, EncodeTest, ::testing::ValuesIn(kEncodeCases));

struct SizeCase {
    uint32_t w, h;
    bool accepted;
};

class HeaderSizeTest : public ImageTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HeaderSizeTest, PicturesLargerThan4096AreRefusedFromTheHeader) {
    SizeCase c = GetParam();
    // Only the header changes; the compressed data still holds one row of 4096 pixels. The 4096 by
    // 1 case therefore describes its data truly and must decode.
    auto png = withSize(validPng(4096, 1), c.w, c.h);
    Ref<Image> image = Image::fromMemory(png.data(), png.size(), "big.png");
    // A refused picture is an object with no pixels, not a null pointer, so it can be asked
    // whether it is empty.
    EXPECT_EQ(!image->empty(), c.accepted);
    if (!c.accepted) {
        EXPECT_TRUE(logged("big.png"));
    }
}

// The limit itself is accepted, and one more is refused on either side separately, so checking
// only the width or only the height would fail here.
INSTANTIATE_TEST_SUITE_P(Cases, HeaderSizeTest,
                         ::testing::Values(SizeCase{4096, 1, true}, SizeCase{4097, 1, false},
                                           SizeCase{1, 4097, false}, SizeCase{10000, 10000, false}));

TEST_F(ImageTest, MalformedDataGivesAnEmptyPictureAndALogLineNamingIt) {
    auto good = validPng(8, 8);
    std::vector<unsigned char> truncated(good.begin(), good.begin() + good.size() / 2);
    // Keeps just the 8-byte signature: the data starts as a PNG should, and goes wrong at the
    // first chunk.
    std::vector<unsigned char> garbage(good.begin(), good.begin() + 8);
    garbage.resize(200, 0x5A);
    std::vector<unsigned char> badCrc = good;
    // Byte 20 belongs to the height in the header. Unlike withSize, this leaves the stored
    // checksum as it was, so the two no longer agree.
    badCrc[20] ^= 0xFF;
    const std::string text = "GIF89a, not a png at all";
    std::vector<std::pair<std::string, std::vector<unsigned char>>> cases = {
        {"empty.png", {}},
        {"text.png", {text.begin(), text.end()}},
        {"garbage.png", garbage},
        {"truncated.png", truncated},
        {"crc.png", badCrc},
    };
    for (const auto& [name, bytes] : cases) {
        logs_.clear();
        // For the empty case data() may be null with a size of 0, and the decoder still has to
        // answer with an empty picture.
        Ref<Image> image = Image::fromMemory(bytes.data(), bytes.size(), name);
        EXPECT_TRUE(image->empty()) << name;
        EXPECT_TRUE(logged(name)) << name;
    }
}

TEST_F(ImageTest, AMissingPictureGivesNoSpriteAndALogLine) {
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_TRUE(logged("nowhere.png"));
}

TEST_F(ImageTest, TexturesAreDecodedOncePerPathAndPurgedWhenUnused) {
    solidPicture("a.png", 4, 4, {1, 2, 3, 255});
    solidPicture("b.png", 4, 4, {1, 2, 3, 255});
    Ref<Sprite> keeps = Sprite::create("a.png");
    Texture* first = keeps->texture();
    // Comparing pointers shows that the second request got the texture the sprite already holds,
    // not an equal copy.
    EXPECT_EQ(Texture::fromFile("a.png"), first);
    EXPECT_EQ(keeps->pictureName(), "a.png");
    // Nobody keeps the result, so after the next tick only the cache still knows this texture.
    // Purging before that tick would find it still in use.
    Texture::fromFile("b.png");
    frames(1);  // the pool lets go of what the frame made
    Director::instance().purgeCaches();
    EXPECT_EQ(TextureCache::instance().size(), 1u);
    // The purge must spare a texture that a sprite still shows: the same object comes back.
    EXPECT_EQ(Texture::fromFile("a.png"), first);
}

TEST_F(ImageTest, ATextureOfAPictureDoesNotFollowLaterPainting) {
    Ref<Image> image = Image::create(2, 2);
    Ref<Texture> texture = Texture::create(image.get());
    // Painted after the texture was made. The texture must still have the alpha of 0 the image
    // started with, so the pixels have to be taken at creation.
    image->pixel(0, 0)[3] = 255;
    Ref<Image> back = Image::create(1, 1);
    ASSERT_TRUE(texture->readPixels(*back));
    EXPECT_EQ(back->pixel(0, 0)[3], 0);
}

TEST_F(ImageTest, ReplacingASpritesPictureKeepsTheNameTheCodeGave) {
    solidPicture("one.png", 4, 4, {1, 2, 3, 255});
    solidPicture("dir/two.png", 8, 6, {1, 2, 3, 255});
    Ref<Sprite> sprite = Sprite::create("one.png");
    EXPECT_TRUE(sprite->setPicture("dir/two.png"));
    EXPECT_EQ(sprite->pictureName(), "dir/two.png");
    EXPECT_EQ(sprite->contentSize(), (Size{8, 6}));
    // A failed change must leave the sprite as it was: the name checked next is that of the last
    // picture that loaded.
    EXPECT_FALSE(sprite->setPicture("missing.png"));
    EXPECT_EQ(sprite->pictureName(), "dir/two.png");
}

}  // namespace
}  // namespace engine::testing
