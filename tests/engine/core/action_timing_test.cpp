// Frame-exact timings of actions on the fixed clock.

#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using ActionTiming = EngineTest;

// 0.3 s is 18 steps of 1/60 s, so the marks fall on frames 18, 36 and 54. A call takes no time,
// and the next delay counts from the same moment. If each step of the sequence cost a frame of its
// own, the later marks would slip to 37 and 56.
TEST_F(ActionTiming, SequenceCallRunsInTheFrameItsTimeIsReached) {
    Node* n = added();
    std::vector<uint64_t> calledAt;
    auto mark = [&] { calledAt.push_back(Director::instance().frames()); };
    n->run(act::sequence({act::delay(0.3f), act::call(mark), act::delay(0.3f), act::call(mark),
                          act::delay(0.3f), act::call(mark)}));
    frames(60);
    EXPECT_EQ(calledAt, (std::vector<uint64_t>{18, 36, 54}));
}

// The end values are compared for equality, not nearness, so an action's last step has to give the
// end value itself and not a sum that is off by float rounding.
TEST_F(ActionTiming, ActionsEndExactlyOnTheirEndValueInTheirLastFrame) {
    struct Case {
        const char* what;
        std::function<Action*()> make;
        std::function<float(Node*)> read;
        float end;
    };
    // Nodes start at (0, 10), which is why the relative moves end at 10 - 33.3 and 10 + 3 = 13.
    const Case cases[] = {
        {"moveTo", [] { return act::moveTo(0.3f, {100.3f, 7}); }, [](Node* n) { return n->x(); }, 100.3f},
        {"moveBy", [] { return act::moveBy(0.3f, {0, -33.3f}); }, [](Node* n) { return n->y(); }, 10 - 33.3f},
        {"jumpBy", [] { return act::jumpBy(0.3f, {5, 3}, 40, 3); }, [](Node* n) { return n->y(); }, 13},
        {"scaleTo", [] { return act::scaleTo(0.3f, 0.7f); }, [](Node* n) { return n->scale(); }, 0.7f},
        {"scaleTo x/y", [] { return act::scaleTo(0.3f, 0.5f, 2.5f); }, [](Node* n) { return n->scaleY(); }, 2.5f},
        {"rotateTo", [] { return act::rotateTo(0.3f, 20); }, [](Node* n) { return n->rotation(); }, 20},
        {"fadeTo", [] { return act::fadeTo(0.3f, 1); }, [](Node* n) { return float(n->opacity()); }, 1},
        {"fadeOut", [] { return act::fadeOut(0.3f); }, [](Node* n) { return float(n->opacity()); }, 0},
        {"backOut", [] { return act::backOut(act::scaleTo(0.3f, 0.8f)); }, [](Node* n) { return n->scale(); }, 0.8f},
        {"backIn", [] { return act::backIn(act::scaleTo(0.3f, 0)); }, [](Node* n) { return n->scale(); }, 0},
        {"exponentialOut", [] { return act::exponentialOut(act::moveTo(0.3f, {3, 9.1f})); },
         [](Node* n) { return n->y(); }, 9.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = added({0, 10});
        n->run(c.make());
        frames(17);
        EXPECT_NE(c.read(n), c.end) << "ended a frame early";
        // The action still counts as running in frame 17 and must be gone in the same frame that
        // writes its end value, so that whatever waits for it loses no frame.
        EXPECT_EQ(n->runningActionCount(), 1);
        frames(1);
        EXPECT_EQ(c.read(n), c.end);
        EXPECT_EQ(n->runningActionCount(), 0);
    }
}

TEST_F(ActionTiming, EasingsPinTheirEndPointsAndOvershootAsTheStandardBackCurve) {
    for (Easing e : {easeLinear, easeBackIn, easeBackOut, easeExponentialOut}) {
        // Eased actions take their first and last values from these two points. The plain formula
        // 1 - 2^(-10t) gives only about 0.999 at t = 1, so the ends have to be pinned.
        EXPECT_EQ(e(0), 0);
        EXPECT_EQ(e(1), 1);
    }
    // The overshoot 1.70158 makes back-out peak about 10 % past the end, back-in dip 10 % below.
    EXPECT_NEAR(easeBackOut(0.5f), 1.0876975f, 1e-5);
    // Back-in is t * t * (2.70158 t - 1.70158); at 0.5 that is 0.25 * (1.35079 - 1.70158) =
    // -0.0876975. Back-out mirrors it, hence 1.0876975 above.
    EXPECT_NEAR(easeBackIn(0.5f), -0.0876975f, 1e-5);
    // 2^(-10 * 0.5) is 1/32, so the curve has already reached 0.96875 halfway through.
    EXPECT_NEAR(easeExponentialOut(0.5f), 1 - 1 / 32.0f, 1e-6);
}

TEST_F(ActionTiming, BackOutScaleOvershootsTheTargetOnTheWay) {
    Node* n = added();
    n->setScale(0);
    n->run(act::backOut(act::scaleTo(0.5f, 0.8f)));
    float peak = 0;
    // The overshoot exists only between start and end, so the scale is read after each of the 30
    // frames that make up 0.5 s.
    for (int i = 0; i < 30; ++i) {
        frames(1);
        peak = std::max(peak, n->scale());
    }
    EXPECT_GT(peak, 0.8f);
    EXPECT_EQ(n->scale(), 0.8f);
}

// The move takes 12 frames and the fade 30. The call after them has to wait for the longer one and
// still run in frame 30 itself.
TEST_F(ActionTiming, TogetherLastsAsLongAsItsLongestPartAndHandsOnTheRest) {
    Node* n = added();
    uint64_t calledAt = 0;
    n->run(act::sequence({act::together({act::moveTo(0.2f, {10, 0}), act::fadeOut(0.5f)}),
                          act::call([&] { calledAt = Director::instance().frames(); })}));
    frames(12);
    EXPECT_EQ(n->x(), 10);
    EXPECT_NE(n->opacity(), 0);
    frames(18);
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_EQ(calledAt, 30u);
}

// The beat counts from time 0, not from the first call in frame 1, or the second call would come
// at frame 7. The sixth would be due at frame 30, past the 25 run here.
TEST_F(ActionTiming, ForeverRepeatsItsBodyOnTheBodysBeat) {
    Node* n = added();
    std::vector<uint64_t> calls;
    n->run(act::forever(act::sequence({act::call([&] { calls.push_back(Director::instance().frames()); }),
                                       act::delay(0.1f)})));
    frames(25);
    // Time 0 is served by the first frame; then every 0.1 s, six frames apart.
    EXPECT_EQ(calls, (std::vector<uint64_t>{1, 6, 12, 18, 24}));
}

// A body without length never uses up the frame's time, so repeating it until the time is spent
// would not end. One round a frame is the rule.
TEST_F(ActionTiming, ForeverOfAnInstantBodyRunsOnceAFrame) {
    Node* n = added();
    int calls = 0;
    n->run(act::forever(act::call([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

// Each round moves on from where the last one stopped, so x adds up to 3. The rounds need 18
// frames; the other 42 would show a fourth one.
TEST_F(ActionTiming, RepeatRunsItsBodyTheGivenNumberOfTimesThenEnds) {
    Node* n = added();
    n->run(act::repeat(act::moveBy(0.1f, {1, 0}), 3));
    frames(60);
    EXPECT_EQ(n->x(), 3);
    EXPECT_EQ(n->runningActionCount(), 0);
}

TEST_F(ActionTiming, OneLongFrameCarriesASequenceThroughAllItsSteps) {
    Node* n = added();
    std::vector<int> order;
    n->run(act::sequence({act::delay(0.3f), act::call([&] { order.push_back(1); }), act::moveTo(0.3f, {9, 9}),
                          act::call([&] { order.push_back(2); })}));
    // One tick of 1 s covers the 0.6 s sequence. Each step has to pass its unused time on: 0.7 s
    // is left after the delay and 0.4 s after the move, so the last call still runs.
    Director::instance().tick(1.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(n->position(), Vec2(9, 9));
}

// 1.1 s is 66 frames and 1.5 s is 90. The inner sequence must not also be given the time of the
// frame that started it, or it would end at 155.
TEST_F(ActionTiming, ActionStartedInACallBackCountsFromTheCall) {
    // A curtain that starts dissolving at 1.1 s over 1.5 s is gone at 2.6 s: frame 156.
    Node* n = added();
    uint64_t goneAt = 0;
    n->run(act::sequence({act::delay(1.1f), act::call([&] {
                              // This adds an action to the node while the node's own actions are
                              // being stepped, so the stepping has to cope with a list that grows
                              // under it.
                              n->run(act::sequence({act::delay(1.5f), act::call([&] {
                                                        goneAt = Director::instance().frames();
                                                    })}));
                          })}));
    frames(200);
    EXPECT_EQ(goneAt, 156u);
}

// Halfway from 350 to 10 is 180. The short way, up through 360, would stand at 360 here.
TEST_F(ActionTiming, RotateToTurnsLinearlyFromTheCurrentAngleWithoutTakingTheShortWay) {
    Node* n = added();
    n->setRotation(350);
    n->run(act::rotateTo(1.0f, 10));
    frames(30);
    EXPECT_NEAR(n->rotation(), 180, 1e-3);
    frames(30);
    EXPECT_EQ(n->rotation(), 10);
}

TEST_F(ActionTiming, JumpByRisesToItsHeightMidHop) {
    Node* n = added();
    n->run(act::jumpBy(1.0f, {60, 0}, 40, 1));
    frames(30);
    EXPECT_NEAR(n->y(), 40, 1e-3);
    EXPECT_NEAR(n->x(), 30, 1e-3);
}

TEST_F(ActionTiming, ShowHideAndProgressActOnTheirNode) {
    Node* n = added();
    std::vector<float> seen;
    // Hiding takes no time, so the progress action already gets the first frame. Its 0.05 s are
    // over after three frames, and the last value passed must be exactly 1.
    n->run(act::sequence({act::hide(), act::progress(0.05f, [&](Node* who, float t) {
                              EXPECT_EQ(who, n);
                              seen.push_back(t);
                          })}));
    frames(1);
    EXPECT_FALSE(n->visible());
    frames(2);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1.0f);
    n->run(act::show());
    frames(1);
    EXPECT_TRUE(n->visible());
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Both actions write the position of one node, so each may add only its own change since its last
// step. One that wrote its start plus its offset would wipe out the other's part. At frame 15 of
// 30 that gives x = 10 + 30 and y = 10 + 20.
TEST_F(ActionTiming, PositionActionsSharingANodeAddTheirChanges) {
    Node* n = added({10, 10});
    n->run(act::moveBy(0.5f, {60, 0}));
    n->run(act::jumpBy(0.5f, {0, 0}, 20, 1));
    frames(15);
    EXPECT_NEAR(n->x(), 40, 1e-3);  // carried halfway along
    EXPECT_NEAR(n->y(), 30, 1e-3);  // at the top of the hop
    frames(15);
    EXPECT_NEAR(n->x(), 70, 1e-3);
    EXPECT_NEAR(n->y(), 10, 1e-3);
}

}  // namespace
}  // namespace engine::testing
