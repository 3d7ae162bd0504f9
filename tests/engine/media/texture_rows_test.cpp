// Updating a band of a painted texture: its pixels and the renderer's copy both end up showing
// the picture, and nothing outside the band moves.

#include <SDL.h>

#include "engine/media/texture.h"
#include "tests/engine/media/media_fixture.h"

namespace engine::testing {
namespace {

// Odd row length: the band's start has to move back to keep the upload source aligned.
constexpr int kW = 7, kH = 40;

// Red stays at or below 6 * 30 = 180 and green at or below 39 * 6 = 234, so neither wraps in a
// byte. They encode column and row, so a shifted copy shows up there, while blue alone tells which
// of two pictures a row came from.
Ref<Image> picture(uint8_t shade) {
    Ref<Image> image = Image::create(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint8_t* p = image->pixel(x, y);
            p[0] = uint8_t(x * 30), p[1] = uint8_t(y * 6), p[2] = shade, p[3] = 255;
        }
    return image;
}

// What the renderer's copy of texture holds, drawn alone onto a target and read back.
Ref<Image> onRenderer(Texture* texture) {
    // The texture and the target are checked before the renderer's state is touched, so the early
    // return has nothing to restore.
    SDL_Texture* sdl = texture->sdlTexture();
    Texture* target = Texture::createTarget(kW, kH);
    if (!sdl || !target) return nullptr;
    SDL_Renderer* renderer = RenderDevice::instance().renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target->sdlTexture());
    // Without blending the copy replaces the target's pixels outright, alpha included, so what the
    // target held before can't mix into the result. Blending is switched back on afterwards
    // because the texture is used again. The null rectangles mean whole onto whole, one to one
    // here as both are kW by kH.
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, sdl, nullptr, nullptr);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer, previous);
    Ref<Image> out = Image::create(1, 1);
    if (!target->readPixels(*out)) return nullptr;
    return out;
}

// Rows [first, end) of got come from painted, the others from bare.
void expectBand(const Image& got, const Image& painted, const Image& bare, int first, int end) {
    // The sizes are checked first because the loops index by kW and kH. A failed ASSERT leaves
    // only this helper, at the first wrong byte, instead of reporting up to 7 * 40 * 4 of them.
    ASSERT_EQ(got.width(), kW);
    ASSERT_EQ(got.height(), kH);
    for (int y = 0; y < kH; ++y) {
        // The range is half open, so equal bounds such as 0, 0 ask for a wholly bare picture.
        const Image& want = y >= first && y < end ? painted : bare;
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(got.pixel(x, y)[c], want.pixel(x, y)[c]) << "row " << y << " column " << x;
    }
}

class TextureRows : public MediaTest {
protected:
    // Declaration order matters: these initialisers run in the constructor, before SetUp, and
    // texture_ is made from bare_.
    Ref<Image> bare_ = picture(0), painted_ = picture(200);
    Ref<Texture> texture_ = Texture::create(bare_.get());

    // Compares both copies with the same expectation: the pixels the texture keeps itself, then
    // what the renderer draws. The 1 by 1 image is only a place for readPixels to fill, and
    // expectBand checks the size it ends up with.
    void expectShows(int first, int end) {
        Ref<Image> pixels = Image::create(1, 1);
        ASSERT_TRUE(texture_->readPixels(*pixels));
        expectBand(*pixels, *painted_, *bare_, first, end);
        Ref<Image> shown = onRenderer(texture_.get());
        ASSERT_TRUE(shown);
        expectBand(*shown, *painted_, *bare_, first, end);
    }
};

TEST_F(TextureRows, OnlyTheBandChangesInThePixelsAndOnTheRenderer) {
    // Asking for the SDL texture first means the renderer already has its copy, so the update has
    // to change that copy too.
    ASSERT_TRUE(texture_->sdlTexture());
    // The arguments are a first row and a count: 13 and 5 paint rows 13 to 17, which is [13, 18)
    // below.
    ASSERT_TRUE(texture_->updateRows(*painted_, 13, 5));
    expectShows(13, 18);
    // A later band adds to the first.
    ASSERT_TRUE(texture_->updateRows(*painted_, 30, 2));
    Ref<Image> pixels = Image::create(1, 1);
    ASSERT_TRUE(texture_->readPixels(*pixels));
    EXPECT_EQ(pixels->pixel(0, 31)[2], 200);
    EXPECT_EQ(pixels->pixel(0, 12)[2], 0);
    EXPECT_EQ(pixels->pixel(0, 29)[2], 0);
}

TEST_F(TextureRows, ABandPastTheEdgesIsClamped) {
    ASSERT_TRUE(texture_->sdlTexture());
    // Rows -5 to 2 are asked for and 0 to 2 exist, hence [0, 3). The next call starts at row 38
    // and keeps two of its 100 rows.
    ASSERT_TRUE(texture_->updateRows(*painted_, -5, 8));
    expectShows(0, 3);
    ASSERT_TRUE(texture_->updateRows(*painted_, kH - 2, 100));
    Ref<Image> pixels = Image::create(1, 1);
    ASSERT_TRUE(texture_->readPixels(*pixels));
    EXPECT_EQ(pixels->pixel(0, kH - 1)[2], 200);
    EXPECT_EQ(pixels->pixel(0, kH - 3)[2], 0);
    // Nothing at all: wholly outside, or no rows.
    Ref<Texture> other = Texture::create(bare_.get());
    // A band that covers no row is a success that changes nothing, unlike the refusals, which
    // return false.
    EXPECT_TRUE(other->updateRows(*painted_, kH, 3));
    EXPECT_TRUE(other->updateRows(*painted_, -10, 4));
    EXPECT_TRUE(other->updateRows(*painted_, 5, 0));
    EXPECT_TRUE(other->updateRows(*painted_, 5, -3));
    ASSERT_TRUE(other->readPixels(*pixels));
    expectBand(*pixels, *painted_, *bare_, 0, 0);
}

TEST_F(TextureRows, AnUpdateBeforeTheFirstUploadShowsOnTheFirstDraw) {
    // No SDL texture has been asked for yet; the first request comes from onRenderer, after the
    // change.
    ASSERT_TRUE(texture_->updateRows(*painted_, 20, 7));
    expectShows(20, 27);
}

TEST_F(TextureRows, AnUpdateAfterTheRendererChangedShowsTheWholePicture) {
    ASSERT_TRUE(texture_->updateRows(*painted_, 2, 4));
    ASSERT_TRUE(texture_->sdlTexture());
    // Closing the device takes the old renderer's copy with it. The second update names rows 6 to
    // 9 only, so a new copy made from that band alone would lack rows 2 to 5; the expected [2, 10)
    // covers both bands.
    RenderDevice::instance().close();
    ASSERT_TRUE(RenderDevice::instance().openHeadless(kWidth, kHeight));
    ASSERT_TRUE(texture_->updateRows(*painted_, 6, 4));
    expectShows(2, 10);
}

TEST_F(TextureRows, FileTexturesTargetsAndOtherSizesAreRefused) {
    std::string file = solidPicture("face.png", kW, kH, Color4{0, 0, 0, 255});
    Texture* shared = Texture::fromFile(file);
    ASSERT_TRUE(shared);
    EXPECT_FALSE(shared->updateRows(*painted_, 0, kH));
    Ref<Image> pixels = Image::create(1, 1);
    ASSERT_TRUE(shared->readPixels(*pixels));
    EXPECT_EQ(pixels->pixel(3, 3)[2], 0) << "the cache's picture is not painted";

    Texture* target = Texture::createTarget(kW, kH);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->updateRows(*painted_, 0, kH));

    Ref<Image> smaller = Image::create(kW, kH - 1);
    // Row 0 exists in both pictures, yet the update is refused because the whole sizes differ: 39
    // rows against 40.
    EXPECT_FALSE(texture_->updateRows(*smaller, 0, 1));
    ASSERT_TRUE(texture_->readPixels(*pixels));
    expectBand(*pixels, *painted_, *bare_, 0, 0);
}

}  // namespace
}  // namespace engine::testing
