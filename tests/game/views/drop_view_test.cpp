/*
 * Plays whole drags on a drop view and checks the state between their steps. A test names the
 * source with setDropNode, starts the drag with onDropBegin, ends it with onDropEnd or
 * onRemoveDropView, and then waits on the game's clock for the copy to fly home. The copy and its
 * trail live on the effect layer, not in the view, so positions are compared in that layer's space
 * and leftovers are looked for there. The landing ends the drag: it removes the copy, settles what
 * is visible and clears the view's pointers, unless a newer drag has taken them over.
 */
#include "tests/game/views/views_fixture.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/media/image.h"
#include "engine/media/motion_streak.h"
#include "engine/media/render_texture.h"
#include "engine/media/texture.h"
#include "game/app/screen_manager.h"
#include "game/views/drop_view.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;

// A panel of two tools, each with its shadow, and a stray shadow of another tool; the panel is
// moved and scaled so that every space conversion counts.
class Lifter : public DropView {
public:
    void onRun() override {
        Node* panel = Node::create();
        panel->setName("panel");
        panel->setPosition(100, 200);
        panel->setScale(1.25f);
        addChild(panel);
        setUINode(panel);
        // The tag pairs a shadow with its tool: this one shares tag 1 with a, while the stray
        // shadow's 7 matches neither a (1) nor b (2).
        shadowA = addTool(panel, "yingzi", 1, {80, 60}, "common/page_n.png");
        a = addTool(panel, "a", 1, {80, 60});
        // A scale other than 1 proves that the copy's size comes from its source: it starts at 0.9
        // × 0.8 = 0.72 of the screen factor and settles at 0.9 of it.
        a->setScale(0.9f);
        b = addTool(panel, "b", 2, {240, 60});
        strayShadow = addTool(panel, "yingzi", 7, {300, 60}, "common/page_n.png");
    }
    Sprite* a = nullptr;
    Sprite* b = nullptr;
    Sprite* shadowA = nullptr;
    Sprite* strayShadow = nullptr;
};

class DropViews : public ViewsTest {
protected:
    // The base set-up has to run first, because the view is then added to the main layer. The
    // pointer kept here holds no reference, so a test that removes the view must not use it
    // afterwards.
    void SetUp() override {
        ViewsTest::SetUp();
        view = BaseView::make<Lifter>();
        MainLayer::getInstance()->addChild(view);
    }
    // The source is set before the drag begins, because onDropBegin is given only the touch and
    // the options. By default the source is hidden, no trail is drawn and the copy is built from
    // the source, not from a picture.
    void lift(Node* source, Vec2 at, float rotation = 0, bool keepVisible = false, bool trail = false,
              const std::string& image = "") {
        view->setDropNode(source);
        view->onDropBegin(touchAt(at), image, keepVisible, rotation, trail);
    }
    // The position is in the parent's space, so it goes through world space into the effect
    // layer's. For tool a, the panel turns (80, 60) into (100 + 80 × 1.25, 200 + 60 × 1.25) =
    // (200, 275) in the view's space.
    static Vec2 homeOf(Node* source) {
        return EffectLayer::getInstance()->toLocal(source->parent()->toWorld(source->position()));
    }
    Lifter* view = nullptr;
};

TEST_F(DropViews, TheCopyPopsIntoTheHandFromFourFifthsSizeAndThirtyDegreesPastItsAngle) {
    const float small = ScreenManager::getScreenSmallScale680_1024();
    // The second angle shows that the turn is relative: with 0 the copy goes from 30 to 0 degrees,
    // with -30 from 0 to -30. A fixed start or end angle would pass one round and fail the other.
    for (float rotation : {0.0f, -30.0f}) {
        SCOPED_TRACE(rotation);
        const Vec2 at{300, 400};
        lift(view->a, at, rotation);
        Sprite* copy = view->getDropingView();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy, handCopy()) << "the copy is the effect layer's \"drop_view\"";
        EXPECT_EQ(copy->localZ(), 100);
        EXPECT_EQ(copy->texture(), view->a->texture());
        // The anchor is the point laid on the touch, here 80% across the copy and 20% up it.
        EXPECT_FLOAT_EQ(copy->anchor().x, 0.8f);
        EXPECT_FLOAT_EQ(copy->anchor().y, 0.2f);
        Vec2 held = EffectLayer::getInstance()->toLocal(at);
        EXPECT_FLOAT_EQ(copy->x(), held.x);
        EXPECT_FLOAT_EQ(copy->y(), held.y);
        EXPECT_FLOAT_EQ(copy->scaleX(), 0.9f * small * 0.8f);
        EXPECT_FLOAT_EQ(copy->rotation(), rotation + 30);
        // After 0.25 s the turn must be strictly between its ends. The next wait makes 0.55 s, by
        // when size and angle must be exactly at rest, not merely near it.
        game->wait(0.25);
        EXPECT_LT(copy->rotation(), rotation + 30);
        EXPECT_GT(copy->rotation(), rotation);
        game->wait(0.3);
        EXPECT_FLOAT_EQ(copy->scaleX(), 0.9f * small);
        EXPECT_FLOAT_EQ(copy->scaleY(), 0.9f * small);
        EXPECT_FLOAT_EQ(copy->rotation(), rotation);
        view->onDropEnd(touchAt(at));
        game->wait(0.35);
    }
    // Two rounds, each with a begin and an end, must give two sounds: one for each drag, not one
    // for each step.
    int drops = 0;
    for (const std::string& e : effects()) drops += e == "drop_music.mp3";
    EXPECT_EQ(drops, 2);
}

TEST_F(DropViews, TheSourceAndItsShadowShowAgainOnlyWhenTheCopyHasFlownHome) {
    const Vec2 at{500, 900};
    lift(view->a, at);
    EXPECT_FALSE(view->a->visible());
    EXPECT_FALSE(view->shadowA->visible());
    EXPECT_TRUE(view->strayShadow->visible()) << "only the shadow with the tool's tag goes";
    game->wait(0.6);

    Sprite* copy = view->getDropingView();
    // The weak reference tells whether the copy still exists without keeping it alive. The plain
    // pointer may be read only while this one is alive, which is why the check in mid-flight is an
    // assertion.
    engine::WeakRef<Sprite> flying(copy);
    // Both ends of the flight are taken before the release, while the copy is still in the hand,
    // and both are in the effect layer's space.
    Vec2 from = copy->position(), home = homeOf(view->a);
    view->onDropEnd(touchAt(at));
    game->wait(0.15);
    ASSERT_TRUE(flying.alive());
    Vec2 halfway{(from.x + home.x) / 2, (from.y + home.y) / 2};
    // The flight takes 0.3 s, or 18 frames at 60 a second, so 0.15 s is its middle. A flight of
    // 360 units gives 360 / 18 + 1 = 21 units of tolerance; the added 1 keeps some room on a very
    // short flight.
    float tolerance = std::hypot(home.x - from.x, home.y - from.y) / 18 + 1;  // one frame of the flight
    EXPECT_NEAR(copy->x(), halfway.x, tolerance);
    EXPECT_NEAR(copy->y(), halfway.y, tolerance);
    EXPECT_FALSE(view->a->visible()) << "not at release";
    EXPECT_FALSE(view->shadowA->visible());
    EXPECT_EQ(view->getDropNode(), view->a) << "the flight needs its source";

    // Together with the 0.15 s above this makes 0.32 s, just past the end of the flight.
    game->wait(0.17);
    EXPECT_FALSE(flying.alive());
    EXPECT_EQ(handCopy(), nullptr);
    EXPECT_TRUE(view->a->visible());
    EXPECT_TRUE(view->shadowA->visible());
    EXPECT_EQ(view->getDropNode(), nullptr);
    EXPECT_EQ(view->getDropingView(), nullptr);
}

TEST_F(DropViews, TheLandingShowsHidesOrLeavesTheSourceAsAsked) {
    struct Case {
        DROP_NODE_VISIBLE visible;
        bool keepVisible;
        bool shownAfter;
        bool shadowAfter;
    };
    // SHOW brings back both tool and shadow. HIDE acts on the tool alone, so its shadow stays as
    // the drag left it: with keepVisible true the tool ends hidden and the shadow shown. The value
    // 2 is neither of the two and leaves both as they were during the drag.
    const Case cases[] = {
        {DROP_NODE_SHOW, false, true, true},
        {DROP_NODE_SHOW, true, true, true},
        {DROP_NODE_HIDE, true, false, true},
        {DROP_NODE_HIDE, false, false, false},
        {DROP_NODE_VISIBLE(2), false, false, false},
        {DROP_NODE_VISIBLE(2), true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "landing " << c.visible << ", kept visible " << c.keepVisible);
        lift(view->a, {300, 300}, 0, c.keepVisible);
        EXPECT_EQ(view->a->visible(), c.keepVisible);
        EXPECT_EQ(view->shadowA->visible(), c.keepVisible);
        // The landing is asked for directly, since onDropEnd takes only a touch and could not
        // carry the choice.
        view->onRemoveDropView(c.visible);
        game->wait(0.35);
        EXPECT_EQ(handCopy(), nullptr);
        EXPECT_EQ(view->a->visible(), c.shownAfter);
        EXPECT_EQ(view->shadowA->visible(), c.shadowAfter);
        // Some rows end with the tool or its shadow hidden. Both are shown again by hand, so that
        // the next row starts from the same state.
        view->a->setVisible(true);
        view->shadowA->setVisible(true);
    }
}

TEST_F(DropViews, ACopiedNodeKeepsItsPartsAndAPaintedTextureIsFrozenAtDragStart) {
    Node* source = Node::create();
    source->setContentSize({120, 80});
    source->setAnchor({0.3f, 0.6f});
    // The two scales differ, so a copy that used one of them for both axes would fail.
    source->setScale(0.5f, 0.75f);
    source->setPosition(200, 200);
    view->getUINode()->addChild(source);

    // The part is given values away from the defaults, so that anything the copy drops or mixes up
    // shows. It is hidden too: a hidden part must still be copied, and stay hidden.
    Sprite* picture = addTool(source, "picture", 3, {10, 20});
    picture->setAnchor({0.1f, 0.9f});
    picture->setRotation(40);
    picture->setScale(0.5f, 2);
    picture->setOpacity(128);
    picture->setVisible(false);
    Node* holder = Node::create();
    holder->setContentSize({30, 40});
    holder->setAnchor({0.25f, 0.75f});
    holder->setPosition(70, 70);
    holder->setRotation(10);
    source->addChild(holder);
    engine::RenderTexture* paint = engine::RenderTexture::create(16, 16);
    ASSERT_NE(paint, nullptr);
    paint->clear({255, 0, 0, 255});
    // The anchor is set on the inner sprite but the position on the render texture itself; the
    // single sprite that replaces them has to combine the two.
    paint->sprite()->setAnchor({0, 1});
    paint->setPosition(40, 5);
    source->addChild(paint);

    lift(source, {300, 300});
    Sprite* copy = view->getDropingView();
    ASSERT_NE(copy, nullptr);
    // Red was there at the lift and blue comes after it. A copy that shared the live texture would
    // now read blue, with 0 in the red channel.
    paint->clear({0, 0, 255, 255});  // painted during the drag

    EXPECT_EQ(copy->texture(), nullptr) << "a plain node becomes an empty sprite";
    EXPECT_FLOAT_EQ(copy->contentSize().width, 120);
    EXPECT_FLOAT_EQ(copy->contentSize().height, 80);
    const float small = ScreenManager::getScreenSmallScale680_1024();
    game->wait(0.55);
    EXPECT_FLOAT_EQ(copy->scaleX(), 0.5f * small);
    EXPECT_FLOAT_EQ(copy->scaleY(), 0.75f * small);
    // The parts are looked up by index below, so the copy must hold all three in the order in
    // which they were added to the source.
    ASSERT_EQ(copy->children().size(), 3u);

    auto* pictureCopy = dynamic_cast<Sprite*>(copy->children()[0]);
    ASSERT_NE(pictureCopy, nullptr);
    EXPECT_EQ(pictureCopy->texture(), picture->texture());
    EXPECT_FLOAT_EQ(pictureCopy->anchor().x, 0.1f);
    EXPECT_FLOAT_EQ(pictureCopy->anchor().y, 0.9f);
    EXPECT_FLOAT_EQ(pictureCopy->rotation(), 0) << "rotation is not copied";
    EXPECT_FLOAT_EQ(pictureCopy->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(pictureCopy->scaleY(), 2);
    EXPECT_EQ(pictureCopy->opacity(), 128);
    EXPECT_FALSE(pictureCopy->visible());
    EXPECT_FLOAT_EQ(pictureCopy->x(), 10);
    EXPECT_FLOAT_EQ(pictureCopy->y(), 20);

    Node* holderCopy = copy->children()[1];
    EXPECT_EQ(dynamic_cast<Sprite*>(holderCopy), nullptr);
    EXPECT_FLOAT_EQ(holderCopy->contentSize().width, 30);
    EXPECT_FLOAT_EQ(holderCopy->anchor().y, 0.75f);
    EXPECT_FLOAT_EQ(holderCopy->x(), 0) << "a placeholder keeps its size and anchor only";
    EXPECT_FLOAT_EQ(holderCopy->rotation(), 0);

    auto* paintCopy = dynamic_cast<Sprite*>(copy->children()[2]);
    ASSERT_NE(paintCopy, nullptr);
    ASSERT_NE(paintCopy->texture(), nullptr);
    EXPECT_FLOAT_EQ(paintCopy->anchor().y, 1);
    EXPECT_FLOAT_EQ(paintCopy->x(), 40);
    // The image starts as a mere 1 × 1 receiver. Reading pixel (8, 8), in the middle of the 16 ×
    // 16 paint, relies on readPixels giving it the texture's size.
    engine::Ref<engine::Image> pixels = engine::Image::create(1, 1);
    ASSERT_TRUE(paintCopy->texture()->readPixels(*pixels));
    const uint8_t* p = pixels->pixel(8, 8);
    EXPECT_EQ(p[0], 255) << "the copy shows the paint of the moment the drag began";
    EXPECT_EQ(p[2], 0);
}

TEST_F(DropViews, APictureStandsInForTheSourceAndAMissingOneStillDrags) {
    struct Case {
        const char* image;
        bool hasPicture;
    };
    for (const Case& c : {Case{"common/page_n.png", true}, Case{"common/no_such_picture.png", false}}) {
        SCOPED_TRACE(c.image);
        // The part is there only to be left out: without a child on the source, the check for an
        // empty copy would prove nothing.
        addTool(view->a, "part", 0, {5, 5});
        lift(view->a, {300, 300}, 0, false, false, c.image);
        Sprite* copy = view->getDropingView();
        ASSERT_NE(copy, nullptr);
        // A picture that cannot be found gives a copy without a texture, not a missing copy, so
        // the moves and the release below work alike in both rounds.
        EXPECT_EQ(copy->texture() != nullptr, c.hasPicture);
        if (c.hasPicture) {
            EXPECT_EQ(copy->pictureName(), c.image);
        }
        EXPECT_TRUE(copy->children().empty()) << "the source's parts are not copied";
        view->onDropMove(touchAt({320, 500}));
        EXPECT_FLOAT_EQ(copy->y(), EffectLayer::getInstance()->toLocal({320, 500}).y);
        view->onDropEnd(touchAt({320, 500}));
        game->wait(0.35);
        EXPECT_TRUE(view->a->visible());
    }
}

TEST_F(DropViews, TheTrailFollowsTheCopyAndNoDragKeepsAnEarlierTrail) {
    // Counts the streaks that are direct children of the effect layer, so one left by an earlier
    // drag is found even when the view no longer points to it.
    auto trails = [] {
        int n = 0;
        for (Node* c : EffectLayer::getInstance()->children()) n += dynamic_cast<engine::MotionStreak*>(c) != nullptr;
        return n;
    };
    lift(view->a, {300, 300}, 0, false, true);
    engine::MotionStreak* trail = view->getTrail();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->parent(), EffectLayer::getInstance());
    EXPECT_EQ(trail->pictureName(), "streak.png");
    view->onDropMove(touchAt({350, 600}));
    // The trail gets two frames to catch up with the copy before their positions are compared.
    game->frames(2);
    EXPECT_EQ(trail->position(), view->getDropingView()->position());
    EXPECT_EQ(view->getDropingView()->position(), EffectLayer::getInstance()->toLocal({350, 600}));

    // These drags begin without ending the one before, so the clean-up has to happen at the start
    // of a drag. The second of them asks for no trail, which shows that the old one goes even when
    // nothing replaces it.
    lift(view->b, {300, 300}, 0, false, true);
    EXPECT_EQ(trails(), 1) << "the earlier trail went when the new drag began";
    lift(view->b, {300, 300}, 0, false, false);
    EXPECT_EQ(trails(), 0);
    EXPECT_EQ(view->getTrail(), nullptr);

    lift(view->a, {300, 300}, 0, false, true);
    view->onDropEnd(touchAt({300, 300}));
    EXPECT_EQ(trails(), 0) << "the release takes the trail at once";
}

TEST_F(DropViews, WhileACopyIsUpOrFlyingNoOtherTouchReachesTheScreens) {
    Screen* screen = BaseView::make<Screen>();
    MainLayer::getInstance()->addChild(screen, 50);
    // This tap proves that the screen is reached when nothing is dragged; without it the unchanged
    // counts below could pass for the wrong reason.
    game->tap({100, 100});
    ASSERT_EQ(screen->began.size(), 1u);

    lift(view->a, {300, 300});
    game->tap({100, 100});
    EXPECT_EQ(screen->began.size(), 1u) << "during the drag";
    view->onDropEnd(touchAt({300, 300}));
    // A tenth of a second is well inside the 0.3 s flight; the later wait brings the total to 0.4
    // s, past the landing.
    game->wait(0.1);
    game->tap({100, 100});
    EXPECT_EQ(screen->began.size(), 1u) << "during the flight home";
    game->wait(0.3);
    game->tap({100, 100});
    EXPECT_EQ(screen->began.size(), 2u);
}

TEST_F(DropViews, ALandingActsOnItsOwnCopyAndSourceWhenANewDragBeganDuringTheFlight) {
    struct Case {
        const char* what;
        bool sameTool;
    };
    for (const Case& c : {Case{"another tool", false}, Case{"the same tool", true}}) {
        SCOPED_TRACE(c.what);
        lift(view->a, {300, 300});
        engine::WeakRef<Sprite> first(view->getDropingView());
        view->onDropEnd(touchAt({300, 300}));
        // The second drag starts 0.1 s into the first flight, and the later 0.3 s carries the
        // first copy past its landing while the second is still held. With the same tool, that
        // landing must not show the source again, because it is back in the hand.
        game->wait(0.1);
        Sprite* second = c.sameTool ? view->a : view->b;
        lift(second, {400, 400});
        Sprite* secondCopy = view->getDropingView();
        game->wait(0.3);

        EXPECT_FALSE(first.alive()) << "the first copy landed";
        EXPECT_EQ(handCopies(), 1);
        EXPECT_EQ(handCopy(), secondCopy);
        EXPECT_EQ(view->getDropingView(), secondCopy);
        EXPECT_EQ(view->getDropNode(), second) << "the newer drag keeps its source";
        EXPECT_FALSE(second->visible()) << "the tool in the hand stays hidden";
        if (!c.sameTool) {
            EXPECT_TRUE(view->a->visible());
        }

        view->onDropEnd(touchAt({400, 400}));
        game->wait(0.35);
        EXPECT_EQ(handCopies(), 0);
        EXPECT_TRUE(second->visible());
        EXPECT_EQ(view->getDropNode(), nullptr);
    }
}

TEST_F(DropViews, AViewThatGoesMidDragTakesItsCopyAndTrailWithIt) {
    Screen* screen = BaseView::make<Screen>();
    MainLayer::getInstance()->addChild(screen, 50);
    lift(view->a, {300, 300}, 0, false, true);
    // No wait follows: the copy and trail have to go within this call, since no later landing
    // could remove them.
    view->removeFromParent();
    EXPECT_EQ(handCopies(), 0);
    for (Node* c : EffectLayer::getInstance()->children())
        EXPECT_EQ(dynamic_cast<engine::MotionStreak*>(c), nullptr);
    game->tap({100, 100});
    EXPECT_EQ(screen->began.size(), 1u) << "the drag guard lets touches through again";
}

TEST_F(DropViews, ASourceThatGoesBeforeTheLandingLeavesNoCopyBehind) {
    struct Case {
        const char* what;
        bool beforeRelease;
    };
    for (const Case& c : {Case{"before the release", true}, Case{"during the flight", false}}) {
        SCOPED_TRACE(c.what);
        // Each round needs a new source, because the round removes it from the panel.
        Sprite* source = addTool(view->getUINode(), "c", 9, {100, 100});
        lift(source, {300, 300});
        // With the source gone there is no home left to fly to, yet the release must still clear
        // the copy and the view's source pointer. The other round takes the source away while the
        // copy is flying towards it.
        if (c.beforeRelease) source->removeFromParent();
        view->onDropEnd(touchAt({300, 300}));
        if (!c.beforeRelease) {
            game->wait(0.1);
            source->removeFromParent();
        }
        game->wait(0.35);
        EXPECT_EQ(handCopies(), 0);
        EXPECT_EQ(view->getDropNode(), nullptr);
    }
}

}  // namespace
