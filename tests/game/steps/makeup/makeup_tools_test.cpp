// The makeup tools in the hand: what a pull lifts and how it is held, the brush each paints with,
// the colour it lays under its tip, the brush sound, strokes that begin at the tip and end even
// when the touch is cancelled, and the face the screen shows when it is entered again.

#include "tests/game/steps/makeup/makeup_fixture.h"

#include <cmath>

#include "game/app/screen_manager.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;

const PaintTool& paintTool(const char* name) { return *MakeUpToolView::paintToolDraggedAs(name); }

TEST_F(MakeupTest, PullingTheMascaraTubeLiftsTheWandHeldAtMinusThirtyWithItsBrushInTheChosenStyle) {
    enterMakeup();
    lift(2, "jiemaoping");
    Node* wand = tool("tool2", "jiemao");
    EXPECT_EQ(tools()->getDropNode(), wand);
    EXPECT_FALSE(wand->visible());
    EXPECT_TRUE(tool("tool2", "jiemaoping")->visible());
    EXPECT_EQ(list()->getKind(), MAKEUP_JIEMAO);
    Node* copy = handCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->rotation(), -30);
    bool brush = false;
    for (Node* child : copy->children())
        if (auto* s = dynamic_cast<Sprite*>(child)) brush = brush || s->texture() == picture("4/shiyong/jiemaose1.png");
    EXPECT_TRUE(brush) << "the wand in the hand has no brush in the chosen style";
    release();
}

TEST_F(MakeupTest, TheEyelinerBottleIsTappedNotLifted) {
    enterMakeup();
    lift(1, "yanxianping");
    EXPECT_EQ(handCopy(), nullptr);
    EXPECT_EQ(tools()->getDropNode(), nullptr);
    release();
    game->wait(0.5);
    tapTool(1, "yanxianping");
    EXPECT_EQ(list()->getKind(), MAKEUP_YANXIAN);
    EXPECT_EQ(handCopy(), nullptr);
}

TEST_F(MakeupTest, EachToolPaintsItsOwnLayerWithItsBrush) {
    enterMakeup();
    const struct {
        int page;
        const char* tool;
        const char* layer;
        Vec2 point;
        int radius;
    } cases[] = {
        {1, "meimao", "meimao", {48, 28}, 25},   {1, "yanxian", "yanxian", {60, 30}, 25},
        {2, "jiemao", "jiemao", {60, 50}, 25},   {2, "yanying", "yanying", {72, 60}, 25},
        {3, "kouhong", "kouhong", {56, 30}, 25}, {3, "saihong", "saihong", {70, 44}, 40},
    };
    for (const auto& c : cases) {
        lift(c.page, c.tool);
        Sprite* on = layer(c.layer);
        paintAt(paintTool(c.tool), on, c.point);
        EXPECT_EQ(DrawManager::getInstance()->getRadius(), c.radius) << c.tool;
        EXPECT_EQ(DrawManager::getInstance()->getInitImage(),
                  DrawManager::getInstance()->getInitImageIcon(std::string(makeUpKind(paintTool(c.tool).kind)->barePicture)))
            << c.tool;
        release();
        game->wait(0.5);
    }
}

// Each layer's bare picture is her own look; number 1 of the brows, the liner and the lips is that
// look itself (the clear icon gives it back). Every other colour of a list must change her face
// where it is painted, or choosing it seems to do nothing.
TEST_F(MakeupTest, EveryColourButHerOwnLookShowsWhereItIsPainted) {
    enterMakeup();
    const int kSkin[] = {255, 220, 200};
    for (const MakeUpKind& row : kMakeUpKinds) {
        if (row.layer.empty()) continue;  // the lenses are a piece, not a painted layer
        const std::string barePicture(row.barePicture);
        engine::Image* bare = DrawManager::getInstance()->getDrawImageIcon(barePicture);
        ASSERT_FALSE(bare->empty()) << barePicture;
        const std::string prefix = "4/st/" + std::string(row.layer);
        for (int32_t n = 1; n <= kMakeUpItems; ++n) {
            const std::string paint = makeUpPicture(prefix, n);
            if (paint == barePicture) continue;  // her own look
            engine::Image* colour = DrawManager::getInstance()->getDrawImageIcon(paint);
            ASSERT_EQ(colour->width(), bare->width()) << paint;
            ASSERT_EQ(colour->height(), bare->height()) << paint;
            int changed = 0;
            for (int y = 0; y < bare->height(); ++y)
                for (int x = 0; x < bare->width(); ++x) {
                    const uint8_t *b = bare->pixel(x, y), *c = colour->pixel(x, y);
                    // Compared as laid on her skin.
                    for (int k = 0; k < 3; ++k)
                        if (std::abs(c[k] * c[3] + kSkin[k] * (255 - c[3]) - b[k] * b[3] - kSkin[k] * (255 - b[3])) > 32 * 255) {
                            ++changed;
                            break;
                        }
                }
            EXPECT_GE(changed, 150) << paint << " looks like her own " << row.layer;
        }
    }
}

TEST_F(MakeupTest, PaintingLaysTheChosenColourUnderTheTip) {
    enterMakeup();
    const struct {
        int page;
        const char* tool;
        const char* layer;
        Vec2 point;
        const char* paint;
    } cases[] = {
        {1, "meimao", "meimao", {48, 28}, "4/st/meimao7.png"},
        {3, "kouhong", "kouhong", {56, 30}, "4/st/kouhong7.png"},
        {3, "saihong", "saihong", {70, 44}, "4/st/saihong7.png"},
    };
    for (const auto& c : cases) {
        tapTool(c.page, c.tool);
        pick(7);
        Sprite* on = layer(c.layer);
        const std::vector<int> before = shownPixel(on, c.point);
        ASSERT_NE(before, filePixel(c.paint, c.point)) << c.tool << ": colour 7 looks like the bare layer there";
        lift(c.page, c.tool);
        paintAt(paintTool(c.tool), on, c.point + Vec2{-6, 0});
        paintAt(paintTool(c.tool), on, c.point);
        release();
        const std::vector<int> after = shownPixel(on, c.point);
        EXPECT_EQ(after, filePixel(c.paint, c.point)) << c.tool;
        ASSERT_EQ(after.size(), 4u);
        EXPECT_GT(after[3], 0) << c.tool << ": nothing opaque under the tip";
        game->wait(0.5);
    }
}

TEST_F(MakeupTest, ABrushOverlappingTheLayerFromOutsidePaintsTheOverlapSilently) {
    enterMakeup();
    tapTool(3, "kouhong");
    pick(7);
    Sprite* lips = layer("kouhong");
    const float top = lips->contentSize().height;
    // A pixel within ten rows of the layer's top edge that lipstick 7 paints and her own lips do not.
    Vec2 inside{-1, -1};
    for (int y = int(top) - 1; y >= int(top) - 10 && inside.x < 0; --y)
        for (int x = 20; x < 90 && inside.x < 0; ++x)
            if (workingPixel("4/st/kouhong1.png", {float(x), float(y)}) != filePixel("4/st/kouhong7.png", {float(x), float(y)}))
                inside = {float(x), float(y)};
    ASSERT_GE(inside.x, 0) << "lipstick 7 reaches no pixel near the top of the layer";
    const float above = top + 15;  // the tip 15 above the layer's top edge, the brush reaching 10 rows in
    lift(3, "kouhong");
    engine::RecordingAudio::installed()->clearRecords();
    paintAt(paintTool("kouhong"), lips, {inside.x - 4, above});
    paintAt(paintTool("kouhong"), lips, {inside.x, above});
    EXPECT_EQ(workingPixel("4/st/kouhong1.png", inside), filePixel("4/st/kouhong7.png", inside));
    EXPECT_EQ(played("shua.mp3"), 0);
    paintAt(paintTool("kouhong"), lips, {56, 30});
    EXPECT_EQ(played("shua.mp3"), 1) << "the brush on her lips is silent";
    release();
}

TEST_F(MakeupTest, AStrokeBeginsAtTheTipNotAtTheFinger) {
    enterMakeup();
    tapTool(3, "kouhong");
    pick(7);
    Sprite* lips = layer("kouhong");
    const Vec2 tip{24, 56};
    // One pull from the tray straight to where the tip lands on her upper lip: the drag starts
    // there, with the copy just popped in at 0.8 of its size, and the next move paints.
    const float s = ScreenManager::getScreenSmallScale680_1024() * DropView::kPopScale;
    const float along = 1.08f * tool("tool3", "kouhong")->contentSize().height * s;
    const Vec2 offset{-along * 0.48234790563583374f, along * 0.8084487915039062f};
    turnTo(3);
    game->down(at(tool("tool3", "kouhong")));
    game->frames(1);
    finger = lips->toWorld(tip) - offset;
    game->move(finger);
    ASSERT_EQ(tools()->getDropNode(), tool("tool3", "kouhong"));
    game->move(finger + Vec2{1, 0});
    release();

    // Every pixel changed lies under the brush at the tip; none on the way to the finger.
    engine::Image* working = DrawManager::getInstance()->getInitImageIcon("4/st/kouhong1.png");
    engine::Ref<engine::Image> bare = engine::Image::create(1, 1);
    ASSERT_TRUE(bare->reload("4/st/kouhong1.png"));
    int near = 0, far = 0;
    for (int y = 0; y < working->height(); ++y)
        for (int x = 0; x < working->width(); ++x) {
            if (std::equal(working->pixel(x, y), working->pixel(x, y) + 4, bare->pixel(x, y))) continue;
            const float d = std::hypot(x - tip.x, (working->height() - 1 - y) - tip.y);
            (d <= 28 ? near : far) += 1;
        }
    EXPECT_GT(near, 0) << "nothing painted at the tip";
    EXPECT_EQ(far, 0) << "the stroke painted a band from the finger";
}

TEST_F(MakeupTest, ACancelledStrokeEndsAsAReleasedOneDoes) {
    enterMakeup();
    tapTool(1, "meimao");
    pick(7);
    Sprite* brows = layer("meimao");
    lift(1, "meimao");
    paintAt(paintTool("meimao"), brows, {48, 28});
    game->cancel(finger);
    game->frames(1);
    EXPECT_EQ(shownPixel(brows, {48, 28}), filePixel("4/st/meimao7.png", {48, 28}))
        << "the last steps of the stroke never showed";
    game->wait(0.4);
    EXPECT_EQ(handCopy(), nullptr);
    EXPECT_TRUE(tool("tool1", "meimao")->visible());
    EXPECT_EQ(tools()->getDropNode(), nullptr);
    // The next stroke starts afresh at its own tip.
    lift(1, "meimao");
    EXPECT_NE(tools()->getDropNode(), nullptr);
    release();
}

TEST_F(MakeupTest, EnteredAgainTheScreenShowsTheLayoutsFaceWithTheChosenTips) {
    enterMakeup();
    tapTool(1, "meimao");
    pick(7);
    lift(1, "meimao");
    paintAt(paintTool("meimao"), layer("meimao"), {48, 28});
    release();
    leaveToMap();
    enterFromMap();
    EXPECT_EQ(layer("meimao")->texture(), picture("4/st/meimao1.png"));
    EXPECT_EQ(workingPixel("4/st/meimao1.png", {48, 28}), filePixel("4/st/meimao1.png", {48, 28}));
    auto* tip = dynamic_cast<Sprite*>(tool("tool1", "meimao")->childByName("tou"));
    EXPECT_EQ(tip->texture(), picture("4/shiyong/meibise7.png"));
    EXPECT_EQ(DataManager::getInstance()->getMeiMao(), 7);
}

TEST_F(MakeupTest, LeavingSavesTheFaceAsPainted) {
    enterMakeup();
    tapTool(3, "kouhong");
    pick(7);
    Sprite* lips = layer("kouhong");
    lift(3, "kouhong");
    paintAt(paintTool("kouhong"), lips, {50, 30});
    paintAt(paintTool("kouhong"), lips, {56, 30});
    release();
    const Vec2 where = lips->toWorld({56, 30});
    const std::vector<int> painted = shownPixel(lips, {56, 30});
    leaveToMap();
    engine::RenderTexture* face = SaveFaceView::getSavedFace();
    ASSERT_NE(face, nullptr);
    engine::Ref<engine::Image> pixels = engine::Image::create(1, 1);
    ASSERT_TRUE(face->readPixels(*pixels));
    const uint8_t* p = pixels->pixel(int(where.x), pixels->height() - 1 - int(where.y));
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], painted[c], 12) << "channel " << c;
}

}  // namespace
