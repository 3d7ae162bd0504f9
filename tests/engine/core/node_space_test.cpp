// Transforms, bounding boxes and conversions between node and world space.

#include <cmath>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using NodeSpace = EngineTest;

// Turns go through sines and cosines, which leave small rounding errors, so points are compared
// within 1e-3.
void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
    EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
}

void expectNear(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.minX(), want.minX(), 1e-3);
    EXPECT_NEAR(got.minY(), want.minY(), 1e-3);
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3);
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3);
}

// The position is where the anchor point lands, so an unturned box starts at position - anchor *
// size * scale. Centred: 200 - 50 = 150 and 300 - 25 = 275. With the anchor at 1.5: 200 - 150 =
// 50. The quarter turn sends (x, y) to (y, -x), so the box spans 50 across and reaches 100 below
// the node.
TEST_F(NodeSpace, BoundingBoxCoversTheContentInTheParentsSpace) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float sx, sy, rotation;
        Rect box;
    };
    // A 100 x 50 node at (200, 300).
    const Case cases[] = {
        {"anchor at the origin", {0, 0}, 1, 1, 0, {200, 300, 100, 50}},
        {"centred", {0.5f, 0.5f}, 1, 1, 0, {150, 275, 100, 50}},
        {"scaled x and y", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 287.5f, 200, 25}},
        {"negative scale mirrors in place", {0.5f, 0.5f}, -1, 1, 0, {150, 275, 100, 50}},
        {"quarter turn clockwise", {0, 0}, 1, 1, 90, {200, 200, 50, 100}},
        {"anchor outside the content", {1.5f, 0}, 1, 1, 0, {50, 300, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = added({200, 300});
        n->setContentSize({100, 50});
        n->setAnchor(c.anchor);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        expectNear(n->boundingBox(), c.box);
    }
}

TEST_F(NodeSpace, RotationIsClockwiseWithYUp) {
    Node* n = added();
    n->setRotation(90);
    // Clockwise with y up: the local x axis points down the screen.
    expectNear(n->toWorld({10, 0}), {0, -10});
    // The local y axis, which pointed up, now points right.
    expectNear(n->toWorld({0, 10}), {10, 0});
}

TEST_F(NodeSpace, ConversionsGoThroughAScaledAndRotatedParent) {
    Node* parent = added({100, 100});
    parent->setContentSize({200, 200});
    parent->setAnchor({0.5f, 0.5f});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = Node::create();
    child->setContentSize({10, 20});
    child->setPosition(150, 100);  // 50 right of the parent's centre
    parent->addChild(child);

    // 50 right of centre, doubled, then a quarter turn clockwise: 100 below the parent's position.
    expectNear(child->toWorld({0, 0}), {100, 0});
    expectNear(child->toLocal({100, 0}), {0, 0});
    // A point off both axes has to survive the round trip, which shows an inverse that undoes
    // scale, turn and offset in the wrong order.
    expectNear(child->toLocal(child->toWorld({3.5f, -7})), {3.5f, -7});
    // The child's 10 x 20 box, doubled and turned, is 40 wide and 20 high below (100, 0).
    expectNear(child->worldBox(), {100, -20, 40, 20});
    // The bounding box is in the parent's space, so the parent's own scale and turn do not show in
    // it, unlike in the world box.
    expectNear(child->boundingBox(), {150, 100, 10, 20});
    expectNear(parent->toLocal(child->toWorld({0, 0})), child->position());
}

TEST_F(NodeSpace, ZeroScaleParentSendsEveryPointFarAwayInsteadOfNaN) {
    Node* parent = added({100, 100});
    parent->setScale(0);
    // A zero scale has no inverse, and dividing by it would give NaN or infinity. The fixed far
    // point compares like any number and falls outside ordinary rects, so a hit test on a node
    // shrunk to nothing answers no, even at its own position.
    Vec2 p = parent->toLocal({100, 100});
    EXPECT_EQ(p, Vec2(Affine::kFarAway, Affine::kFarAway));
    EXPECT_FALSE(Rect(0, 0, 1000, 1000).contains(p));
}

TEST_F(NodeSpace, NonFiniteValuesAreIgnored) {
    Node* n = added({4, 5});
    float nan = std::nanf("");
    // Each coordinate is judged on its own: the NaN x leaves 4 in place while the y of 6 is taken.
    n->setPosition(nan, 6);
    n->setScale(nan);
    n->setRotation(INFINITY);
    n->setContentSize({-3, nan});
    EXPECT_EQ(n->position(), Vec2(4, 6));
    EXPECT_EQ(n->scale(), 1);
    EXPECT_EQ(n->rotation(), 0);
    EXPECT_EQ(n->contentSize(), Size(0, 0));
}

}  // namespace
}  // namespace engine::testing
