// Order, claiming, swallowing and safety of touch and key dispatch.

#include <string>
#include <vector>

#include "engine/input/touch.h"
#include "engine_fixture.h"

namespace engine::testing {
namespace {

// Tests hang logging listeners on nodes or fixed priorities, feed raw touches to the dispatcher
// and compare the whole log. The log holds the calls in the order they were made, so one
// comparison checks who was served, who was left out and in what order.
class TouchDispatch : public EngineTest {
protected:
    InputDispatcher& input() { return InputDispatcher::instance(); }

    // A listener that writes its name into the log for every event and claims when told to.
    TouchListener* listener(const std::string& name, bool claims = true, bool swallows = false) {
        TouchListener* l = TouchListener::create();
        l->swallows = swallows;
        // The name and the claim flag are captured by value, because the listener is called long
        // after this function has returned.
        l->onBegan = [this, name, claims](const Touch&) {
            log_.push_back(name);
            return claims;
        };
        l->onMoved = [this, name](const Touch& t) { log_.push_back(name + " moved " + std::to_string(t.id)); };
        l->onEnded = [this, name](const Touch& t) { log_.push_back(name + " ended " + std::to_string(t.id)); };
        l->onCancelled = [this, name](const Touch&) { log_.push_back(name + " cancelled"); };
        return l;
    }
    void tap(int finger = 0) {
        input().touchBegan(finger, {10, 10});
        input().touchEnded(finger, {10, 10});
    }

    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

// Negative priorities come first in rising order, then nodes from the top of the drawing order
// down, then the others in rising order. The listeners are added in a mixed order so that
// insertion cannot produce the result, and they claim without swallowing so that the touch reaches
// them all.
TEST_F(TouchDispatch, NegativeFixedThenTopmostNodeThenNonNegativeFixed) {
    Node* below = added();
    Node* above = added();
    Node* front = Node::create();
    Node* back = Node::create();
    above->addChild(front, 0);
    // A negative z draws the child before its parent, so the parent lies between its two children:
    // front, above, back.
    above->addChild(back, -1);  // drawn under its parent
    input().add(listener("fixed 0"), 0);
    input().add(listener("fixed 2"), 2);
    input().add(listener("below"), below);
    input().add(listener("back"), back);
    input().add(listener("front"), front);
    input().add(listener("above"), above);
    input().add(listener("fixed -1"), -1);
    input().add(listener("fixed -10"), -10);
    input().touchBegan(0, {1, 1});
    EXPECT_EQ(log_, (Log{"fixed -10", "fixed -1", "front", "above", "back", "below", "fixed 0", "fixed 2"}));
}

// The z of 5 beats insertion, as this node was added to the scene first. Between the two of equal
// z the one inserted later wins, though its listener was added before the other's.
TEST_F(TouchDispatch, LaterZAndLaterInsertionAreOnTop) {
    Node* high = Node::create();
    scene_->addChild(high, 5);
    Node* first = added();
    Node* second = added();
    input().add(listener("high"), high);
    input().add(listener("second"), second);
    input().add(listener("first"), first);
    input().touchBegan(0, {1, 1});
    EXPECT_EQ(log_, (Log{"high", "second", "first"}));
}

// The later-added rule holds both for equal fixed priorities and for two listeners on one node.
TEST_F(TouchDispatch, EqualFixedPrioritiesServeTheLaterAddedFirst) {
    Node* n = added();
    input().add(listener("old -4"), -4);
    input().add(listener("new -4"), -4);
    input().add(listener("node old"), n);
    input().add(listener("node new"), n);
    input().touchBegan(0, {1, 1});
    EXPECT_EQ(log_, (Log{"new -4", "old -4", "node new", "node old"}));
}

TEST_F(TouchDispatch, SwallowingClaimerHidesTheTouchFromTheRest) {
    Node* n = added();
    // It is marked as swallowing but returns false, so the touch goes on and it hears nothing of
    // the end.
    input().add(listener("declines", false, true), -3);  // swallows only what it claims
    // A claimer that does not swallow lets the others have the touch too, and both claimers get
    // the end in the order they were first asked.
    input().add(listener("shares"), -2);
    input().add(listener("swallows", true, true), n);
    input().add(listener("never"), 1);
    tap();
    EXPECT_EQ(log_, (Log{"declines", "shares", "swallows", "shares ended 0", "swallows ended 0"}));
}

TEST_F(TouchDispatch, MovesAndEndsGoToTheClaimersOnlyEachFingerOnItsOwn) {
    Node* left = added();
    Node* right = added();
    TouchListener* l = listener("left", true, true);
    // This replaces only the began handler of the helper's listener; its moved and ended logging
    // stays. It claims finger 1 at x = 50 and turns down finger 2 at x = 500.
    l->onBegan = [this](const Touch& t) {
        log_.push_back("left");
        return t.location.x < 100;
    };
    input().add(l, left);
    input().add(listener("right", false), right);  // above, never claims
    input().touchBegan(1, {50, 0});
    input().touchBegan(2, {500, 0});
    input().touchMoved(1, {60, 0});
    input().touchMoved(2, {510, 0});
    input().touchEnded(2, {510, 0});
    input().touchEnded(1, {60, 0});
    EXPECT_EQ(log_, (Log{"right", "left", "right", "left", "left moved 1", "left ended 1"}));
    // A finger that nobody claimed is still tracked until it ends, so both have to be gone here.
    EXPECT_EQ(input().fingersDown(), 0u);
}

TEST_F(TouchDispatch, TouchCarriesItsStartAndPreviousLocation) {
    Node* n = added();
    std::vector<Touch> seen;
    TouchListener* l = TouchListener::create();
    l->onBegan = [&](const Touch& t) { seen.push_back(t); return true; };
    l->onMoved = [&](const Touch& t) { seen.push_back(t); };
    input().add(l, n);
    input().touchBegan(0, {1, 2});
    input().touchMoved(0, {5, 2});
    input().touchMoved(0, {9, 4});
    // The lines below read index 2, so a missing event has to stop the test here.
    ASSERT_EQ(seen.size(), 3u);
    // The start stays at the first point, while the previous location is that of the event before:
    // (9, 4) - (5, 2) gives a delta of (4, 2).
    EXPECT_EQ(seen[2].start, Vec2(1, 2));
    EXPECT_EQ(seen[2].previous, Vec2(5, 2));
    EXPECT_EQ(seen[2].delta(), Vec2(4, 2));
}

TEST_F(TouchDispatch, ClaimerWhoseNodeIsRemovedMidTouchGetsNoMoreOfIt) {
    Node* layer = added();
    Node* view = Node::create();
    layer->addChild(view);
    input().add(listener("view", true, true), view);
    input().add(listener("other"), -1);
    input().touchBegan(0, {1, 1});
    // The view has claimed and swallowed the touch by now. Its claim must not lead to a listener
    // whose node is gone, while the other claimer keeps getting its events.
    layer->removeAllChildren();  // a screen switch under the finger
    frames(1);                   // and the view is freed
    input().touchMoved(0, {2, 2});
    input().touchEnded(0, {2, 2});
    EXPECT_EQ(log_, (Log{"other", "view", "other moved 0", "other ended 0"}));
}

TEST_F(TouchDispatch, ListenersAddedOrRemovedDuringADispatchAreSafe) {
    Node* n = added();
    TouchListener* late = listener("late");
    TouchListener* victim = listener("victim");
    TouchListener* first = listener("first", false);
    first->onBegan = [&](const Touch&) {
        log_.push_back("first");
        // The victim is next in line for this very touch, so the dispatch has to check again that
        // a listener is still there before calling it.
        input().remove(victim);
        input().add(late, 5);
        return false;
    };
    input().add(first, -1);
    input().add(victim, n);
    tap();
    EXPECT_EQ(log_, (Log{"first"}));  // the new one waits for the next touch, the removed one is gone
    log_.clear();
    // The call-back runs a second time, removing a listener that is already gone and adding one
    // that is already there. The late one is logged once, so the repeated add does not make it
    // answer twice.
    tap();
    EXPECT_EQ(log_, (Log{"first", "late", "late ended 0"}));
}

TEST_F(TouchDispatch, PausedDisabledAndOffSceneListenersAreSkippedButInvisibleOnesServed) {
    Node* paused = added();
    Node* hidden = added();
    Node* offScene = Node::create();
    // The node has no parent yet, so this reference keeps it alive until it joins the scene.
    Ref<Node> keep(offScene);
    hidden->setVisible(false);
    TouchListener* disabled = listener("disabled");
    disabled->enabled = false;
    input().add(listener("paused"), paused);
    input().add(listener("hidden", false), hidden);
    input().add(listener("off scene"), offScene);
    input().add(disabled, -1);
    paused->pause();
    input().touchBegan(0, {1, 1});
    EXPECT_EQ(log_, (Log{"hidden"}));
    log_.clear();
    paused->resume();
    scene_->addChild(offScene);
    disabled->enabled = true;
    // Finger 0 is still down, so another finger is used to get a plain new touch.
    input().touchBegan(1, {1, 1});
    // The node that joined the scene last is on top, so it comes right after the fixed listener,
    // and the first node comes last.
    EXPECT_EQ(log_, (Log{"disabled", "off scene", "hidden", "paused"}));
}

TEST_F(TouchDispatch, AnOwnedFixedListenerKeepsItsPlaceAndPausesResumesAndGoesWithItsOwner) {
    Node* screen = added();
    Node* panel = added();
    input().add(listener("screen"), screen);
    // The third argument names an owner. It decides when the listener is served, while the number
    // alone decides its place: the panel is drawn above the screen, yet its priority 2 listener
    // comes after the screen's.
    input().add(listener("panel -4"), -4, panel);
    input().add(listener("guard 2"), 2, panel);
    input().touchBegan(0, {1, 1});
    EXPECT_EQ(log_, (Log{"panel -4", "screen", "guard 2"})) << "the owner's drawing order does not move it";
    log_.clear();
    panel->pause();
    input().touchBegan(1, {1, 1});
    EXPECT_EQ(log_, (Log{"screen"}));
    log_.clear();
    panel->resume();
    input().touchBegan(2, {1, 1});
    EXPECT_EQ(log_, (Log{"panel -4", "screen", "guard 2"}));
    log_.clear();
    // Removing the owner takes both of its fixed listeners out of service, and neither is removed
    // by hand.
    panel->removeFromParent();
    input().touchBegan(3, {1, 1});
    EXPECT_EQ(log_, (Log{"screen"}));
}

TEST_F(TouchDispatch, ASecondBeganOfTheSameFingerCancelsTheFirst) {
    Node* n = added();
    input().add(listener("n"), n);
    input().touchBegan(0, {1, 1});
    // The claimers of the old touch hear that it is cancelled before the new one is offered, so
    // each began they claimed is closed.
    input().touchBegan(0, {2, 2});
    input().touchMoved(7, {2, 2});  // a finger that is not down: nothing
    EXPECT_EQ(log_, (Log{"n", "n cancelled", "n"}));
}

TEST_F(TouchDispatch, BackKeyReleaseReachesTheKeyListenerOfARunningNode) {
    Node* layer = added();
    std::vector<Key> released;
    KeyListener* keys = KeyListener::create();
    keys->onReleased = [&](Key k) { released.push_back(k); };
    input().add(keys, layer);
    input().keyPressed(Key::Back);
    input().keyReleased(Key::Back);
    layer->pause();
    input().keyReleased(Key::Back);
    // The node is resumed first, so the last release is ignored because the node has left the
    // scene and not because it is paused.
    layer->resume();
    layer->removeFromParent();
    input().keyReleased(Key::Back);
    EXPECT_EQ(released, (std::vector<Key>{Key::Back}));
}

}  // namespace
}  // namespace engine::testing
