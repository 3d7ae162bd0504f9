/*
 * Plays the timeline of a layout file on the loaded nodes and compares them with the keys, one
 * fixed step at a time. SetUp loads the layout into a running scene; run then fetches the
 * timeline, puts it on the root node and starts it, and frames advances the Director. One tick
 * moves the timeline by one frame. The tests cover single and looped play, named ranges, a second
 * copy of the layout, and a track or an animation name that does not exist.
 */
#include "engine/layout/timeline.h"

#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/layout/layout_fixture.h"
#include "engine/layout/layout_loader.h"
#include "engine/media/sprite.h"

using engine::Color3;
using engine::Director;
using engine::Node;
using engine::Ref;
using engine::Timeline;
using engine::Vec2;

namespace {

// Given to the timeline by run, so that a test can ask the node whether the action is still there.
constexpr int kTimelineTag = 1101;

// Track paths start below the root, so "panel/a" is the node a inside panel. Node a has opacity
// 200 of its own and the first opacity key is at frame 10, which shows what happens before a track
// begins.
constexpr const char* kAnimated = R"({
  "format": "spotlight-layout", "version": 1, "fps": 60,
  "root": { "type": "Node", "name": "root", "children": [
    { "type": "Node", "name": "panel", "children": [ { "type": "Node", "name": "a", "opacity": 200 } ] },
    { "type": "Sprite", "name": "s", "picture": "p1.png" } ] },
  "timeline": {
    "duration": 60,
    "tracks": [
      { "path": "panel/a", "property": "position",
        "keys": [ { "frame": 0, "value": [0, 0] }, { "frame": 30, "value": [60, 30] } ] },
      { "path": "panel/a", "property": "opacity",
        "keys": [ { "frame": 10, "value": 0, "ease": "step" }, { "frame": 20, "value": 255 } ] },
      { "path": "panel/a", "property": "rotation",
        "keys": [ { "frame": 0, "value": 0, "ease": "in" }, { "frame": 10, "value": 100 } ] },
      { "path": "panel/a", "property": "scale", "keys": [ { "frame": 0, "value": 1 }, { "frame": 60, "value": [3, 5] } ] },
      { "path": "panel/a", "property": "color",
        "keys": [ { "frame": 0, "value": [0, 0, 0] }, { "frame": 60, "value": [255, 120, 60] } ] },
      { "path": "panel/a", "property": "visible", "keys": [ { "frame": 0, "value": true }, { "frame": 40, "value": false } ] },
      { "path": "s", "property": "picture", "keys": [ { "frame": 0, "value": "p1.png" }, { "frame": 20, "value": "p2.png" } ] }
    ],
    "animations": [ { "name": "blink", "from": 40, "to": 50 } ]
  } })";

// The state of both animated nodes at one frame. At frame 5 the position is 5/30 of the way to
// (60, 30), so (10, 5), and the rotation is 100 times 0.5 squared, so 25. Colour channels are
// rounded to the nearest whole number: red is 255 * 5 / 60 = 21.25, so 21, and at frame 10 it is
// 42.5, so 43.
struct Expected {
    int frame;
    Vec2 position;
    int opacity;
    float rotation;
    Vec2 scale;
    Color3 color;
    bool visible;
    const char* picture;
};

// Frame by frame what the file says: position linear, opacity stepped and untouched before its first
// key, rotation quadratic-in, the rest linear.
constexpr Expected kFrames[] = {
    {1, {2, 1}, 200, 1, {1.0333333f, 1.0666667f}, {4, 2, 1}, true, "p1.png"},
    {5, {10, 5}, 200, 25, {1.1666666f, 1.3333334f}, {21, 10, 5}, true, "p1.png"},
    {10, {20, 10}, 0, 100, {1.3333334f, 1.6666666f}, {43, 20, 10}, true, "p1.png"},
    {19, {38, 19}, 0, 100, {1.6333333f, 2.2666667f}, {81, 38, 19}, true, "p1.png"},
    {20, {40, 20}, 255, 100, {1.6666666f, 2.3333333f}, {85, 40, 20}, true, "p2.png"},
    {30, {60, 30}, 255, 100, {2, 3}, {128, 60, 30}, true, "p2.png"},
    {40, {60, 30}, 255, 100, {2.3333333f, 3.6666667f}, {170, 80, 40}, false, "p2.png"},
    {60, {60, 30}, 255, 100, {3, 5}, {255, 120, 60}, false, "p2.png"},
};

class TimelineTest : public LayoutFixture {
protected:
    void SetUp() override {
        // Comes first because it resets the Director and sets the pack root, on which everything
        // below depends.
        LayoutFixture::SetUp();
        put("anim.csb", kAnimated);
        putPicture("p1.png", 4, 4);
        putPicture("p2.png", 6, 6);
        scene_ = engine::Scene::create();
        Director::instance().runScene(scene_.get());
        root_node_ = engine::loadLayout("anim.csb");
        ASSERT_TRUE(root_node_);
        scene_->addChild(root_node_.get());
        a_ = root_node_->childByName("panel")->childByName("a");
    }

    Timeline* run(bool loop) {
        Timeline* t = engine::loadTimeline("anim.csb");
        t->setTag(kTimelineTag);
        root_node_->run(t);
        // Starting does not use up a tick: the first tick after it shows frame 1.
        t->playFromStart(loop);
        return t;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().tick(Director::kFixedStep);
    }
    // Interpolated floats are compared with a tolerance; opacity and colour are whole numbers and
    // must match exactly.
    void expectFrame(const Expected& e) {
        SCOPED_TRACE("frame " + std::to_string(e.frame));
        EXPECT_NEAR(a_->x(), e.position.x, 1e-3);
        EXPECT_NEAR(a_->y(), e.position.y, 1e-3);
        EXPECT_EQ(a_->opacity(), e.opacity);
        EXPECT_NEAR(a_->rotation(), e.rotation, 1e-3);
        EXPECT_NEAR(a_->scaleX(), e.scale.x, 1e-4);
        EXPECT_NEAR(a_->scaleY(), e.scale.y, 1e-4);
        EXPECT_EQ(a_->color(), e.color);
        EXPECT_EQ(a_->visible(), e.visible);
        EXPECT_EQ(root_node_->childByName("s")->pictureName(), e.picture);
    }

    Ref<engine::Scene> scene_;
    Ref<Node> root_node_;
    // A plain pointer into the tree, valid as long as root_node_ holds that tree.
    Node* a_ = nullptr;
};

TEST_F(TimelineTest, KeyedValuesAreThereAtTheFramesTheFileGives) {
    Timeline* t = run(false);
    EXPECT_EQ(root_node_->actionByTag(kTimelineTag), t);
    int at = 0;
    for (const Expected& e : kFrames) {
        // The table gives absolute frames, while frames takes a number of ticks. The rows must
        // therefore stay in ascending order, since a negative difference would not tick at all.
        frames(e.frame - at);
        at = e.frame;
        EXPECT_EQ(t->currentFrame(), e.frame);
        expectFrame(e);
    }
    EXPECT_EQ(logText(), "");
}

TEST_F(TimelineTest, PlayedOnceItHoldsTheLastFrameCallsBackOnceAndStaysOnItsNode) {
    Timeline* t = run(false);
    int calls = 0;
    int frameAtCall = -1;
    t->setLastFrameCallback([&] { ++calls, frameAtCall = t->currentFrame(); });
    // Stopping one tick short shows that the callback comes with frame 60 itself and not on the
    // tick after it.
    frames(59);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frameAtCall, 60);
    // A held value no longer fights the code.
    a_->setPosition(7, 7);
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t->currentFrame(), 60);
    EXPECT_FALSE(t->playing());
    EXPECT_EQ(a_->position(), Vec2(7, 7));
    EXPECT_EQ(root_node_->actionByTag(kTimelineTag), t);
}

TEST_F(TimelineTest, LoopingShowsEveryFrameOnceACycleThenStartsAgain) {
    Timeline* t = run(true);
    int calls = 0;
    t->setLastFrameCallback([&] { ++calls; });
    frames(60);
    EXPECT_EQ(t->currentFrame(), 60);
    EXPECT_EQ(calls, 1);
    // Frame 60 is shown before the wrap, so a cycle covers the frames 0 to 60 and takes 61 ticks.
    frames(1);
    EXPECT_EQ(t->currentFrame(), 0);
    expectFrame({0, {0, 0}, 255, 0, {1, 1}, {0, 0, 0}, true, "p1.png"});
    frames(5);
    EXPECT_EQ(t->currentFrame(), 5);
    Expected second = kFrames[1];
    second.opacity = 255;  // before its first key the node keeps what the last cycle left
    expectFrame(second);
    // One full cycle of 61 ticks leads from frame 5 back to frame 5 and passes the last frame
    // once, which makes the second call.
    frames(61);
    EXPECT_EQ(t->currentFrame(), 5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(t->playing());
}

TEST_F(TimelineTest, NamedAnimationPlaysItsRangeLater) {
    Timeline* t = run(false);
    // Runs past the end at frame 60, so play has to start a timeline that has already stopped.
    frames(70);
    EXPECT_TRUE(t->play("blink", false));
    // Play moves to the first frame of the range at once, without waiting for a tick.
    EXPECT_EQ(t->currentFrame(), 40);
    frames(5);
    EXPECT_EQ(t->currentFrame(), 45);
    EXPECT_FALSE(a_->visible());
    // From 45 only five more frames are left in the range; the other ticks leave it at 50.
    frames(20);
    EXPECT_EQ(t->currentFrame(), 50);
    EXPECT_FALSE(t->playing());

    EXPECT_TRUE(t->play("blink", true));
    // The range 40 to 50 has eleven frames: ten ticks reach 50 and the eleventh goes back to 40.
    frames(11);
    EXPECT_EQ(t->currentFrame(), 40);
}

TEST_F(TimelineTest, UnknownAnimationIsRefusedWithALogLine) {
    Timeline* t = run(false);
    frames(3);
    EXPECT_FALSE(t->play("wave", true));
    // A refused name leaves the timeline at the frame it had reached.
    EXPECT_EQ(t->currentFrame(), 3);
    EXPECT_EQ(logged("timeline \"anim.csb\": no animation \"wave\""), 1u) << logText();
}

TEST_F(TimelineTest, ATimelineRunOnAnotherCopyOfTheLayoutAnimatesThatCopy) {
    Ref<Node> copy(engine::loadLayout("anim.csb"));
    scene_->addChild(copy.get());
    Timeline* t = engine::loadTimeline("anim.csb");
    t->playFromStart(false);  // before it runs, as views do with a timeline they fetched
    copy->run(t);
    frames(30);
    EXPECT_EQ(copy->childByName("panel")->childByName("a")->position(), Vec2(60, 30));
    // Paths are looked up from the node the timeline runs on, so the first copy does not move
    // although its nodes have the same names.
    EXPECT_EQ(a_->position(), Vec2(0, 0));
}

TEST_F(TimelineTest, TrackOfAMissingNodeIsLoggedAndTheOthersPlay) {
    put("other.csb", R"({"root": {"type": "Node", "children": [{"type": "Node", "name": "b"}]},
        "timeline": {"tracks": [{"path": "gone", "property": "opacity", "keys": [{"frame": 0, "value": 0}]},
                                {"path": "b", "property": "opacity", "keys": [{"frame": 0, "value": 9}]}]}})");
    Ref<Node> other(engine::loadLayout("other.csb"));
    scene_->addChild(other.get());
    Timeline* t = engine::loadTimeline("other.csb");
    other->run(t);
    t->playFromStart(false);
    frames(1);
    // A track with a single key applies that value, and the track before it, whose node is
    // missing, does not hold it up.
    EXPECT_EQ(other->childByName("b")->opacity(), 9);
    EXPECT_EQ(logged("timeline \"other.csb\": tracks[0]: no node \"gone\""), 1u) << logText();
}

}  // namespace
