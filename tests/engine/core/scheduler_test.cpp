// Interval call-backs: first call, counted repeats, long frames, pausing.

#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using SchedulerTest = EngineTest;

// 0.05 s is three frames, so the calls fall on frames 3, 6 and 9.
TEST_F(SchedulerTest, FirstCallComesOneIntervalAfterSchedulingNeverInTheFirstFrame) {
    Node* n = added();
    std::vector<uint64_t> at;
    n->schedule("tick", 0.05f, [&](float) { at.push_back(Director::instance().frames()); });
    frames(9);
    EXPECT_EQ(at, (std::vector<uint64_t>{3, 6, 9}));
}

// Neither 0.05 nor 1/60 is exact in binary, so a plain sum of steps can end a hair below half a
// second. The tenth call still has to come in frame 30, not 31, and not early in 29.
TEST_F(SchedulerTest, TenTicksOfAFiftiethAreReachedAtHalfASecondNotBefore) {
    Node* n = added();
    int ticks = 0;
    n->schedule("effect", 0.05f, [&](float) { ++ticks; });
    frames(29);
    EXPECT_EQ(ticks, 9);
    frames(1);
    EXPECT_EQ(ticks, 10);
}

TEST_F(SchedulerTest, LongFrameFiresOnceForEveryIntervalItSpansAndCarriesTheRest) {
    Node* n = added();
    std::vector<float> elapsed;
    n->schedule("tick", 0.05f, [&](float e) { elapsed.push_back(e); });
    // 1 s spans 20 intervals. Each call is handed its own 0.05 s, not the whole frame, so code
    // that adds up what it is given gets the right total.
    Director::instance().tick(1.0f);
    EXPECT_EQ(elapsed.size(), 20u);
    for (float e : elapsed) EXPECT_FLOAT_EQ(e, 0.05f);
    Director::instance().tick(0.03f);
    EXPECT_EQ(elapsed.size(), 20u);
    Director::instance().tick(0.03f);  // 0.06 since the last call: one more, 0.01 carried
    EXPECT_EQ(elapsed.size(), 21u);
}

TEST_F(SchedulerTest, CountedScheduleMakesRepeatCallsAfterTheFirstThenEnds) {
    Node* n = added();
    int calls = 0;
    // The 2 counts the calls after the first, so there are three, at frames 6, 12 and 18. After
    // the last one the name is no longer scheduled.
    n->schedule("three", 0.1f, [&](float) { ++calls; }, 2);
    frames(60);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(n->isScheduled("three"));
}

TEST_F(SchedulerTest, DelayAndScheduleOnceSetTheFirstCall) {
    Node* n = added();
    std::vector<uint64_t> at;
    // The delay takes the place of the first interval and is not added to it: the first call comes
    // at 0.5 s, frame 30, and the one repeat 0.1 s later at 36.
    n->schedule("delayed", 0.1f, [&](float) { at.push_back(Director::instance().frames()); }, 1, 0.5f);
    uint64_t once = 0;
    n->scheduleOnce("once", 0.2f, [&](float) { once = Director::instance().frames(); });
    frames(60);
    EXPECT_EQ(at, (std::vector<uint64_t>{30, 36}));
    EXPECT_EQ(once, 12u);
}

TEST_F(SchedulerTest, IntervalZeroCallsOnceEveryFrameWithTheFramesTime) {
    Node* n = added();
    std::vector<float> dts;
    n->schedule("frame", 0, [&](float dt) { dts.push_back(dt); });
    frames(2);
    // With interval 0 a long frame is not split up: one call gets all of the 0.5 s.
    Director::instance().tick(0.5f);
    EXPECT_EQ(dts, (std::vector<float>{Director::kFixedStep, Director::kFixedStep, 0.5f}));
}

TEST_F(SchedulerTest, SchedulesPauseWithTheirNodeAndWaitOutsideTheScene) {
    Node* n = added();
    int ticks = 0;
    n->schedule("tick", 0.05f, [&](float) { ++ticks; });
    frames(3);
    n->pause();
    // Paused time is not owed later. Thirty frames would have been ten calls, yet only one more
    // comes, three frames after the resume.
    frames(30);
    EXPECT_EQ(ticks, 1);
    n->resume();
    frames(3);
    EXPECT_EQ(ticks, 2);

    // The node has no parent, so this Ref is what keeps it alive through the 30 frames outside the
    // scene.
    Ref<Node> outside = Node::create();
    int outsideTicks = 0;
    outside->schedule("tick", 0.05f, [&](float) { ++outsideTicks; });
    frames(30);
    EXPECT_EQ(outsideTicks, 0);
    scene_->addChild(outside.get());
    frames(3);
    EXPECT_EQ(outsideTicks, 1);
}

TEST_F(SchedulerTest, CallBackMayUnscheduleItselfRescheduleOrRemoveItsNode) {
    Node* n = added();
    int self = 0, replaced = 0;
    n->schedule("self", 0.05f, [&](float) {
        ++self;
        // The entry is dropped while its own function is still running, so the scheduler must not
        // destroy that function before it returns.
        n->unschedule("self");
    });
    n->schedule("swap", 0.05f, [&, n](float) {
        n->schedule("swap", 0.1f, [&](float) { ++replaced; });
    });
    frames(12);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(replaced, 1);  // replaced at frame 3, first call 0.1 s later at frame 9

    Node* doomed = added();
    WeakRef<Node> weak(doomed);
    int after = 0;
    doomed->schedule("bye", 0.05f, [doomed](float) { doomed->removeFromParent(); });
    // Due in the same frame as the removal and added after it, this call must be dropped although
    // its time has come.
    doomed->schedule("later", 0.05f, [&](float) { ++after; });
    frames(3);
    EXPECT_FALSE(weak.alive());
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(SchedulerTest, WorkStartedInsideAFrameBeginsInTheNextFrame) {
    Node* a = added();
    Node* b = added();
    b->schedule("already", 1.0f, [](float) {});         // b is known to the scheduler and the
    b->run(act::forever(act::delay(1.0f)));             // action manager before a's call-back
    uint64_t scheduledAt = 0, movedAt = 0;
    // The call-back runs in frame 3. Work it starts must not be given that frame's time too, or
    // both results would be 5 and not 6.
    a->scheduleOnce("start", 0.05f, [&](float) {
        b->schedule("new", 0.05f, [&](float) {
            // The schedule repeats and fires again at frame 9, so only the first frame is kept.
            if (!scheduledAt) scheduledAt = Director::instance().frames();
        });
        b->run(act::sequence({act::delay(0.05f), act::call([&] { movedAt = Director::instance().frames(); })}));
    });
    frames(10);
    // Both started at frame 3, and 0.05 s is three frames later.
    EXPECT_EQ(scheduledAt, 6u);
    EXPECT_EQ(movedAt, 6u);
}

}  // namespace
}  // namespace engine::testing
