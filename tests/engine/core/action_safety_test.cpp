// Call-backs that change the very actions and nodes being stepped.

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using ActionSafety = EngineTest;

// The sequence loses its node from inside its own second step. Six frames cover the 0.1 s delay,
// at sixty frames a second, and the call that follows it in the same frame.
TEST_F(ActionSafety, CallBackThatRemovesItsNodeEndsTheSequenceAndFreesTheNode) {
    Node* n = added();
    WeakRef<Node> weak(n);
    bool after = false;
    n->run(act::sequence({act::delay(0.1f), act::call([n] { n->removeFromParent(); }),
                          act::call([&] { after = true; })}));
    frames(6);
    EXPECT_FALSE(weak.alive());
    EXPECT_FALSE(after);
    // Five more frames would catch a third step that was only postponed.
    frames(5);
    EXPECT_FALSE(after);
}

TEST_F(ActionSafety, RemoveSelfAsTheLastStepFreesTheNodeAfterItsFrame) {
    Node* n = added();
    WeakRef<Node> weak(n);
    n->run(act::sequence({act::scaleTo(0.3f, 0.5f), act::rotateTo(0.5f, 20), act::fadeTo(0.3f, 0), act::removeSelf()}));
    // 0.3 + 0.5 + 0.3 is 1.1 s, or 66 frames: after 65 the node is still there, and the next one
    // finishes the fade and removes it.
    frames(65);
    EXPECT_TRUE(weak.alive());
    frames(1);
    EXPECT_FALSE(weak.alive());
    EXPECT_TRUE(scene_->children().empty());
}

TEST_F(ActionSafety, CallBackThatStopsItsOwnActionByTagStopsTheLaterSteps) {
    Node* n = added();
    int later = 0;
    Action* seq = act::sequence({act::call([n] { n->stopActionByTag(7); }), act::call([&] { ++later; })});
    // The tag sits on the whole sequence, so its first call stops the very action that is running
    // it.
    seq->setTag(7);
    n->run(seq);
    frames(3);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(ActionSafety, CallBackThatStopsAllAndRunsNewActionsKeepsOnlyTheNewOnes) {
    Node* n = added();
    n->run(act::moveTo(1.0f, {100, 0}));
    n->run(act::sequence({act::delay(0.1f), act::call([n] {
                              n->stopAllActions();
                              n->run(act::fadeOut(0.1f));
                          }),
                          act::call([n] { n->setVisible(false); })}));
    // The call fires on the sixth frame and leaves just the new fade; the move and the calling
    // sequence are both gone from the count.
    frames(6);
    EXPECT_EQ(n->runningActionCount(), 1);
    float x = n->x();
    frames(12);
    EXPECT_EQ(n->x(), x);          // the move was stopped with everything else
    EXPECT_EQ(n->opacity(), 0);    // the new fade ran to its end
    EXPECT_TRUE(n->visible());     // the stopped sequence took no further step
}

// The call on a removes b before b's action has had a turn, so a count of 0 shows that b is
// skipped even within that same frame.
TEST_F(ActionSafety, CallBackThatDestroysAnotherNodeSkipsThatNodesActions) {
    Node* a = added();
    Node* b = added();
    WeakRef<Node> weakB(b);
    int bSteps = 0;
    a->run(act::call([b] { b->removeFromParent(); }));
    b->run(act::forever(act::call([&] { ++bSteps; })));
    frames(3);
    EXPECT_FALSE(weakB.alive());
    EXPECT_EQ(bSteps, 0);
}

// An action object serves one node: the first run uses the object itself, the second gets a copy
// with the same tag, and both nodes travel the full 10.
TEST_F(ActionSafety, RunningAnActionThatAlreadyRunsRunsACopy) {
    Node* a = added();
    Node* b = added();
    Action* move = act::moveBy(0.1f, {10, 0});
    move->setTag(3);
    Action* first = a->run(move);
    Action* second = b->run(move);
    EXPECT_EQ(first, move);
    ASSERT_NE(second, move);
    EXPECT_EQ(second->tag(), 3);
    frames(6);
    EXPECT_EQ(a->x(), 10);
    EXPECT_EQ(b->x(), 10);
}

TEST_F(ActionSafety, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Ref<Node> n = Node::create();  // kept past the frame's pool drain by this test
    n->run(act::moveBy(0.1f, {10, 0}));
    n->setPosition(5, 0);  // the move starts from where the node is when it enters
    frames(10);
    EXPECT_EQ(n->x(), 5);
    scene_->addChild(n.get());
    frames(6);
    // 5 + 10. A start position taken when run was called would have given 10.
    EXPECT_EQ(n->x(), 15);
}

TEST_F(ActionSafety, PausedNodeActionsWaitAndResumeWhereTheyWere) {
    Node* n = added();
    n->run(act::moveTo(0.2f, {12, 0}));
    frames(6);
    n->pause();
    frames(30);
    // 12 units over 12 frames is one a frame, so six frames reach 6 and the thirty paused ones add
    // nothing.
    EXPECT_EQ(n->x(), 6);
    n->run(act::moveBy(0.1f, {0, 10}));  // started while paused: waits too
    frames(3);
    EXPECT_EQ(n->y(), 0);
    n->resume();
    // Both moves need exactly these six frames, one along x and one along y, and neither may
    // overwrite the other's progress.
    frames(6);
    EXPECT_EQ(n->x(), 12);
    EXPECT_EQ(n->y(), 10);
}

TEST_F(ActionSafety, RemovingANodeWithoutCleanupKeepsItsActionsForWhenItReturns) {
    Node* n = added();
    // Keeps the node alive while it has no parent, since the removal drops the scene's claim on
    // it.
    Ref<Node> keep(n);
    n->run(act::moveTo(0.2f, {12, 0}));
    frames(6);
    n->removeFromParent(false);
    frames(30);
    EXPECT_EQ(n->x(), 6);
    scene_->addChild(n);
    frames(6);
    EXPECT_EQ(n->x(), 12);
}

TEST_F(ActionSafety, BadInputIsRefusedWithoutACrash) {
    Node* n = added();
    EXPECT_EQ(n->run(nullptr), nullptr);
    n->run(act::sequence({nullptr, act::moveTo(-1, {4, 4})}));  // no steps, negative time
    n->run(act::eased(act::call([] {}), easeBackOut));            // nothing to ease
    n->run(act::repeat(nullptr, 3));
    // The negative time must land the move on its target instead of leaving it running, and the
    // missing or empty actions must end without holding anything up.
    frames(2);
    EXPECT_EQ(n->position(), Vec2(4, 4));
    EXPECT_EQ(n->runningActionCount(), 0);
}

}  // namespace
}  // namespace engine::testing
