// The made-up face as a picture: drawn from the makeup view's "face" where it stands, carried by
// DataManager, and put on the girl of the later screens, one parent at a time.

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/media/image.h"
#include "engine/media/render_texture.h"
#include "engine/media/sprite.h"
#include "game/app/main_layer.h"
#include "game/state/data_manager.h"
#include "game/steps/outfit/save_face_view.h"
#include "tests/support/shell_fixture.h"

using namespace engine;

namespace {

// A square picture of one colour.
Sprite* solid(int side, Color4 c) {
    Ref<Image> image = Image::create(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint8_t* p = image->pixel(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return Sprite::create(image.get());
}

// A makeup-like view: "face" 100 x 100 centred at (300, 400), red, with a blue square in its
// lower left corner, on a UI node scaled by 1.5.
class FaceView : public SaveFaceView {
public:
    static FaceView* create() { return BaseView::make<FaceView>(); }
    void onRun() override {
        Node* ui = Node::create();
        ui->setScale(1.5f);
        Node* face = Node::create();
        face->setName("face");
        face->setContentSize({100, 100});
        face->setAnchor({0.5f, 0.5f});
        face->setPosition(200, 266.6667f);
        Sprite* skin = solid(100, {230, 40, 40, 255});
        skin->setPosition(50, 50);
        face->addChild(skin);
        Sprite* corner = solid(20, {30, 60, 220, 255});
        corner->setPosition(10, 10);
        face->addChild(corner);
        ui->addChild(face);
        setUINode(ui);
        addChild(ui);
    }
    using SaveFaceView::onSaveFace;
};

// A dress-up-like view: "girl" with a "face" holder 60 x 60.
class GirlView : public SaveFaceView {
public:
    static GirlView* create() { return BaseView::make<GirlView>(); }
    void onRun() override {
        Node* ui = Node::create();
        Node* girl = Node::create();
        girl->setName("girl");
        Node* holder = Node::create();
        holder->setName("face");
        holder->setContentSize({60, 60});
        holder->addChild(Node::create());  // the layout's own face, which the saved one replaces
        girl->addChild(holder);
        ui->addChild(girl);
        setUINode(ui);
        addChild(ui);
    }
    Node* holder() const { return girlHolder("face"); }
};

class SaveFaceTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        launchToHome();
    }
    // Views stand in the running scene as screens do.
    template <class V>
    V* onScreen() {
        V* view = V::create();
        Director::instance().runningScene()->addChild(view);
        return view;
    }
    static RenderTexture* saved() { return SaveFaceView::getSavedFace(); }
    // The saved picture's pixel at a window point (y up).
    static const uint8_t* pixelAt(Image& image, Vec2 at) {
        return image.pixel(int(at.x), image.height() - 1 - int(at.y));
    }
};

TEST_F(SaveFaceTest, TheSavedFaceHoldsTheFacePixelsWhereItStoodOnScreen) {
    FaceView* makeup = onScreen<FaceView>();
    ASSERT_EQ(saved(), nullptr);
    makeup->onSaveFace();
    RenderTexture* face = saved();
    ASSERT_NE(face, nullptr);
    const Size window = Director::instance().windowSize();
    EXPECT_EQ(face->width(), int(window.width));
    EXPECT_EQ(face->height(), int(window.height));

    Ref<Image> pixels = Image::create(1, 1);
    ASSERT_TRUE(face->readPixels(*pixels));
    // The face is 150 across on screen, centred at (300, 400); its blue corner at the lower left.
    struct Case {
        Vec2 at;
        uint8_t r, g, b, a;
    } cases[] = {
        {{300, 400}, 230, 40, 40, 255}, {{370, 470}, 230, 40, 40, 255}, {{240, 340}, 30, 60, 220, 255},
        {{380, 400}, 0, 0, 0, 0},       {{300, 480}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const uint8_t* p = pixelAt(*pixels, c.at);
        EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{c.r, c.g, c.b, c.a}))
            << "at " << c.at.x << ", " << c.at.y;
    }
    EXPECT_NEAR(face->sprite()->anchor().x, 300 / window.width, 1e-3);
    EXPECT_NEAR(face->sprite()->anchor().y, 400 / window.height, 1e-3);
    EXPECT_NEAR(face->contentSize().width, 150, 1e-2);
    EXPECT_NEAR(face->contentSize().height, 150, 1e-2);
    // Out of sight beside the makeup view, which takes it down when it goes.
    EXPECT_EQ(face->parent(), makeup);
    EXPECT_LT(face->worldBox().maxX(), 0);
}

TEST_F(SaveFaceTest, TheFaceMovesFromScreenToScreenWithOneParentWhicheverGoesFirst) {
    FaceView* makeup = onScreen<FaceView>();
    makeup->onSaveFace();
    Ref<RenderTexture> face(saved());

    // The dress-up screen is built while the makeup screen still stands.
    GirlView* dressUp = onScreen<GirlView>();
    dressUp->addSaveFace();
    EXPECT_EQ(face->parent(), dressUp->holder());
    ASSERT_EQ(dressUp->holder()->children().size(), 1u);
    EXPECT_NEAR(face->scaleX(), 60.0f / 150, 1e-4);
    EXPECT_EQ(face->position(), (Vec2{30, 30}));
    makeup->removeFromParent();
    game->frames(1);

    // The show is built after dress-up has gone.
    dressUp->removeFromParent();
    game->frames(1);
    GirlView* show = onScreen<GirlView>();
    show->addSaveFace();
    EXPECT_EQ(face->parent(), show->holder());
    // Built twice, the girl still wears one face.
    show->addSaveFace();
    EXPECT_EQ(show->holder()->children().size(), 1u);
    EXPECT_EQ(saved(), face.get());
}

TEST_F(SaveFaceTest, WithoutASavedFaceTheGirlKeepsTheLayoutsFace) {
    GirlView* dressUp = onScreen<GirlView>();
    Node* own = dressUp->holder()->children().front();
    dressUp->addSaveFace();
    ASSERT_EQ(dressUp->holder()->children().size(), 1u);
    EXPECT_EQ(dressUp->holder()->children().front(), own);
}

TEST_F(SaveFaceTest, LeavingMakeupTwiceGivesUpTheFirstFace) {
    FaceView* first = onScreen<FaceView>();
    first->onSaveFace();
    WeakRef<RenderTexture> earlier(saved());
    // A second leave of the same screen (the switch stayed for a trophy) replaces it at once.
    first->onSaveFace();
    game->frames(1);
    EXPECT_FALSE(earlier.alive());
    WeakRef<RenderTexture> second(saved());
    first->removeFromParent();
    game->frames(1);
    ASSERT_TRUE(second.alive()) << "DataManager keeps the face after its screen went";

    FaceView* again = onScreen<FaceView>();
    again->onSaveFace();
    game->frames(1);
    EXPECT_FALSE(second.alive());
    EXPECT_NE(saved(), nullptr);
}

}  // namespace
