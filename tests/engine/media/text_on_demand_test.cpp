// Words know their size as soon as they are set, and their glyphs are drawn only when the words
// are first drawn: a screen builds many words that a headless run never draws.
#include <cstdlib>
#include <filesystem>

#include "engine/media/bitmap_text.h"
#include "engine/media/font_chain.h"
#include "engine/media/text.h"
#include "media_fixture.h"

namespace engine::testing {
namespace {

class TextOnDemand : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        const char* pack = std::getenv("SPOTLIGHT_PACK");
        ASSERT_TRUE(pack && std::filesystem::is_directory(std::filesystem::path(pack) / "fonts"))
            << "the built pack with its fonts is needed (build the asset_pack target)";
        Files::instance().setRoot(pack);
        FontChain::instance().reset();
    }
    void TearDown() override {
        FontChain::instance().reset();
        MediaTest::TearDown();
    }
    static uint64_t renders() { return FontChain::instance().renders(); }
};

struct WordsCase {
    const char* what;
    Text* (*make)();
    int picturesPerDraw;  // outlined words draw their outline and their fill
};

void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.what; }

class WordsOnDemand : public TextOnDemand, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(WordsOnDemand, AreSizedWhenSetAndDrawnOnceWhenFirstDrawn) {
    const uint64_t before = renders();
    Ref<Text> words = GetParam().make();
    EXPECT_EQ(renders(), before);
    EXPECT_GT(words->contentSize().width, 0);
    EXPECT_GT(words->contentSize().height, 0);

    words->setPosition({kWidth / 2.0f, kHeight / 2.0f});
    scene_->addChild(words.get());
    Ref<Image> first = shot();
    EXPECT_EQ(renders(), before + uint64_t(GetParam().picturesPerDraw));
    const Size size = words->contentSize();
    EXPECT_GT(at(*first, kWidth / 2, kHeight / 2).r + at(*first, int(kWidth / 2 - size.width / 4), kHeight / 2).r, 0)
        << "the words show";
    shot();
    EXPECT_EQ(renders(), before + uint64_t(GetParam().picturesPerDraw)) << "drawn again without rendering again";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WordsOnDemand,
                         ::testing::Values(WordsCase{"plain", [] { return Text::create("Hello", 30); }, 1},
                                           WordsCase{"outlined", [] { return static_cast<Text*>(BitmapText::create("Hello", 30)); }, 2}));

// The size laid out without drawing is the size of the picture that is drawn.
TEST_F(TextOnDemand, TheSizeLaidOutIsTheDrawnPicturesSize) {
    TextStyle style;
    style.size = 30;
    Ref<Image> picture = Image::create(1, 1);
    ASSERT_TRUE(FontChain::instance().render("Hello there\nsecond line", style, *picture));
    Ref<Text> words = Text::create("Hello there\nsecond line", 30);
    EXPECT_EQ(words->contentSize().width, float(picture->width()));
    EXPECT_EQ(words->contentSize().height, float(picture->height()));
}

}  // namespace
}  // namespace engine::testing
