// The frame loop: order of work in a frame, the fixed clock, stopping and starting, hooks.

#include <cmath>
#include <thread>
#include <vector>

#include "engine_fixture.h"

namespace engine::testing {
namespace {

using DirectorTest = EngineTest;

TEST_F(DirectorTest, AdvanceFixedRunsTheNearestWholeNumberOfFrames) {
    Director& d = Director::instance();
    // 0.3 * 60 is 18 frames; the 0.01 s below is 0.6 of a frame and still runs a whole one.
    d.advanceFixed(0.3f);
    EXPECT_EQ(d.frames(), 18u);
    d.advanceFixed(0.01f);  // rounds to one frame
    // A negative or NaN duration runs no frame, so the count stays at 18 + 1 = 19.
    d.advanceFixed(-1);
    d.advanceFixed(std::nanf(""));
    EXPECT_EQ(d.frames(), 19u);
    EXPECT_NEAR(d.time(), 19 / 60.0, 1e-6);
}

TEST_F(DirectorTest, StoppedLoopRunsNothingAndTheFirstFrameAfterStartDoesNotJump) {
    Director& d = Director::instance();
    Node* n = added();
    n->run(act::moveTo(1.0f, {60, 0}));
    d.tick(Director::kFixedStep);
    d.stopLoop();
    // A tick while stopped moves neither the frame count nor the clock.
    d.tick(0.5f);
    EXPECT_EQ(d.frames(), 1u);
    d.startLoop();
    // The first tick after a start counts as one fixed step whatever its length. The move is then
    // 2/60 done, x = 60 * 2 / 60 = 2; taken at face value, 30 s would have finished it.
    d.tick(30.0f);  // the time spent in the background
    EXPECT_NEAR(n->x(), 2, 1e-4);
    EXPECT_NEAR(d.time(), 2 / 60.0, 1e-6);
}

TEST_F(DirectorTest, PostedWorkRunsAtTheStartOfTheNextFrameFromAnyThread) {
    Director& d = Director::instance();
    std::vector<int> order;
    Node* n = added();
    n->schedule("s", 0, [&](float) { order.push_back(2); });
    std::thread worker([&] { d.post([&] {
                                 order.push_back(1);
                                 d.post([&] { order.push_back(3); });  // waits for the frame after
                             }); });
    // Joining first makes sure the work is queued before the tick, so the order below does not
    // depend on thread timing.
    worker.join();
    EXPECT_TRUE(order.empty());
    d.tick(Director::kFixedStep);
    d.tick(Director::kFixedStep);
    // Frame one runs the posted 1, then the schedule's 2; frame two runs the nested 3, then 2
    // again. Were a nested post served in its own frame, work that posts itself again would keep
    // that frame from ending.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(DirectorTest, PurgeHooksRunInOrderAndCanBeRemoved) {
    Director& d = Director::instance();
    std::vector<int> calls;
    int first = d.addPurgeHook([&] { calls.push_back(1); });
    int second = d.addPurgeHook([&] { calls.push_back(2); });
    d.purgeCaches();
    // Hooks are removed by the id they were given, so taking the first away leaves the second
    // one's id valid.
    d.removePurgeHook(first);
    d.purgeCaches();
    d.removePurgeHook(second);
    d.purgeCaches();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(DirectorTest, SafeAreaIsTheWholeWindowUntilSetAndLayersFillTheWindow) {
    Director& d = Director::instance();
    EXPECT_EQ(d.safeArea().size, Size(720, 1280));
    d.setSafeArea({0, 40, 720, 1200});
    d.setSafeArea({0, 0, -5, 10});  // refused
    EXPECT_EQ(d.safeArea().origin, Vec2(0, 40));
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->contentSize(), Size(720, 1280));
    EXPECT_EQ(layer->boundingBox().origin, Vec2(0, 0));
}

TEST_F(DirectorTest, ResetDropsTheSceneAndEverythingRunningOnIt) {
    Director& d = Director::instance();
    Node* n = added();
    WeakRef<Node> weak(n);
    int calls = 0;
    n->run(act::forever(act::call([&] { ++calls; })));
    d.reset();
    EXPECT_EQ(d.runningScene(), nullptr);
    // The test holds only a raw pointer and a weak one, so nothing here keeps the node alive
    // through the reset.
    EXPECT_FALSE(weak.alive());
    d.tick(Director::kFixedStep);
    EXPECT_EQ(calls, 0);
    // A tick without a scene still counts as a frame.
    EXPECT_EQ(d.frames(), 1u);
}

}  // namespace
}  // namespace engine::testing
