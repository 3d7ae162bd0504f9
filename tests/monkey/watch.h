/*
 * Advances the game one frame at a time and, after each frame or injected event, walks the running
 * scene for broken layer order, curtains that outstay their time and bad node numbers. A derived
 * test notes an action, injects it through the harness and calls check(); frames() calls check()
 * by itself. The first failure fills one string, which from then on also serves as the stop flag:
 * later frames and checks do nothing. Helpers that pick touch targets from the live tree sit
 * beside the checks.
 */
#pragma once
// The game under watch: the harness, the frames it advances and the invariants that every frame
// must keep, whatever touches, keys and host callbacks came before. The first broken invariant is
// kept with the seed and the last actions, so that a failure names its replay.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apps/spotlight/automation/harness.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/app/loading_view.h"
#include "game/app/screen_manager.h"
#include "game/views/base_view.h"
#include "game/views/ui_view.h"

namespace monkey {

using engine::Node;
using engine::Vec2;

// In seconds. checkCurtains() allows two frames more, so the limit in force is about 2.633 s.
constexpr double kCurtainLife = 2.6;  // from its switch until it is gone
constexpr double kFrame = 1.0 / 60.0;

// Gives 0 to n - 1. With n of 0 or less it returns 0 without drawing from rand(), and adding or
// reordering draws changes the rest of a seed's run.
inline int rnd(int n) { return n > 0 ? std::rand() % n : 0; }
// Both ends can come up: the range is cut into 10000 equal steps, so 0 to 720 moves in steps of
// 0.072.
inline float rndf(float lo, float hi) { return lo + (hi - lo) * float(std::rand() % 10001) / 10000.0f; }

// The arguments arrive as doubles, so the format may hold only floating-point conversions such as
// %g, even for counts; %d would be undefined. Text beyond 159 characters is cut off, which is why
// names are appended outside.
inline std::string fmt(const char* format, double a = 0, double b = 0, double c = 0, double d = 0) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

inline bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

class Watch {
public:
    // The window size is held twice, in the harness and in window_. A derived class that resizes
    // the harness must set window_ too, or collectTouchable() filters against the old size.
    explicit Watch(uint32_t seed, engine::Size window = {720, 1280}) : seed_(seed), window_(window) {
        automation::HarnessOptions options;
        options.seed = seed;
        options.window = window;
        game_ = std::make_unique<automation::Harness>(options);
    }

    automation::Harness& game() { return *game_; }
    const std::string& failure() const { return failure_; }

    // ---- frames and invariants ----
    // Frames, each followed by the checks.
    void frames(int n) {
        for (int i = 0; i < n && failure_.empty(); ++i) {
            game_->frames(1);
            // background_ still holds what the previous check() saw. The pool must be empty only
            // after a frame that began with the loop running.
            if (!background_ && engine::ReleasePool::instance().size() != 0)
                fail(fmt("the release pool holds %g objects after a frame",
                         double(engine::ReleasePool::instance().size())));
            check();
        }
    }

    engine::Scene* scene() const { return engine::Director::instance().runningScene(); }

    // Visibility is tested up to the root, but opacity only on the node itself, so a child of a
    // fully faded parent still counts as shown.
    static bool shownOnScreen(const Node* node) {
        for (const Node* n = node; n; n = n->parent())
            if (!n->visible()) return false;
        return node->opacity() > 0;
    }

    // Collects named nodes whose centre lies inside the window, parents before children. Unnamed
    // or off-window nodes are left out, yet their children are still searched; with onlyShown, an
    // invisible node ends its whole branch. The pointers are raw, so use them before the tree
    // changes.
    void collectTouchable(Node* node, std::vector<Node*>& out, bool onlyShown) const {
        if (!node) return;
        for (Node* child : node->children()) {
            if (onlyShown && !child->visible()) continue;
            if (!child->name().empty() && (!onlyShown || shownOnScreen(child))) {
                const engine::Rect box = child->worldBox();
                const float x = box.midX(), y = box.midY();
                if (x >= 0 && y >= 0 && x <= window_.width && y <= window_.height) out.push_back(child);
            }
            collectTouchable(child, out, onlyShown);
        }
    }

    // Also called straight after an injected touch, key or callback, so that damage is caught
    // before another frame can hide it. This is where background_ is refreshed from the loop's
    // state.
    void check() {
        if (!failure_.empty()) return;
        background_ = !engine::Director::instance().loopRunning();
        engine::Scene* root = scene();
        if (!root) return fail("no running scene");
        scenes_.insert(ScreenManager::getInstance()->getCurrentScene());
        checkLayers(*root);
        checkCurtains();
        checkNumbers(*root);
    }

    void checkLayers(const Node& root) {
        static const char* kOrder[] = {"BgLayer", "MainLayer", "ButtonLayer", "UiLayer", "EffectLayer", "MiniGameLayer"};
        const auto& children = root.children();
        // This must come before the fixed indexes 0 to 7 below. Children after the eighth are
        // allowed, and the exit panel is searched for among all of them.
        if (children.size() < 8) return fail(fmt("the scene has %g children", double(children.size())));
        for (int i = 0; i < 6; ++i)
            if (children[size_t(i)]->className() != kOrder[i])
                return fail("scene child " + std::to_string(i) + " is " + children[size_t(i)]->className());
        if (children[6]->name() != "banner_bg" || children[7]->name() != "__ads")
            return fail("the banner placeholders are not the seventh and eighth children");
        int exitPanels = 0;
        for (const Node* child : children) exitPanels += child->name() == "tuichu_view";
        if (exitPanels > 1) return fail(fmt("%g exit panels", exitPanels));

        int curtains = 0;
        for (const Node* child : children[4]->children()) curtains += dynamic_cast<const LoadingView*>(child) != nullptr;
        if (curtains > 1) return fail(fmt("%g curtains at once", curtains));
        const bool curtain = curtains > 0;
        int screens = 0;
        for (const Node* child : children[1]->children()) screens += dynamic_cast<const BaseView*>(child) != nullptr;
        // Two screens may share the main layer while a curtain is up; without one, a second screen
        // means the old one was not removed.
        if (!curtain && screens > 1) return fail(fmt("the main layer holds %g screens with no curtain", screens));
    }

    // A curtain's age counts from the first check that sees it, not from its creation, so gaps
    // between checks make it look younger. New curtains are recorded first, then all entries are
    // aged or dropped.
    void checkCurtains() {
        const double now = engine::Director::instance().time();
        if (Node* effects = game_->find("@EffectLayer"))
            for (Node* child : effects->children())
                if (auto* curtain = dynamic_cast<LoadingView*>(child)) {
                    bool known = false;
                    for (auto& [ref, born] : curtains_) known |= ref.get() == curtain;
                    if (!known) curtains_.emplace_back(engine::WeakRef<LoadingView>(curtain), now);
                }
        for (auto it = curtains_.begin(); it != curtains_.end();) {
            LoadingView* curtain = it->first.get();
            // The weak reference gives null once the curtain is gone. Such an entry, or one no
            // longer running, is erased, and erase() already yields the next entry, so the loop
            // must not advance again.
            if (!curtain || !curtain->running()) {
                it = curtains_.erase(it);
                continue;
            }
            if (now - it->second > kCurtainLife + 2 * kFrame)
                return fail(fmt("a curtain is still up %.3f s after its switch", now - it->second));
            ++it;
        }
    }

    // Goes through the whole tree below the given node, which is not itself checked.
    void checkNumbers(const Node& node) {
        for (const Node* child : node.children()) {
            const bool numbersOk = finite(child->position()) && std::isfinite(child->scaleX()) &&
                                   std::isfinite(child->scaleY()) && std::isfinite(child->rotation());
            if (!numbersOk)
                return fail("node " + child->className() + " \"" + child->name() + "\" has a position, scale or rotation that is not a number" +
                            fmt(" (%g %g, scale %g %g)", child->x(), child->y(), child->scaleX(), child->scaleY()));
            // Between actions a scale is where an animation left it: an easing that overshot past
            // zero must not be where it stops. A mirror image is no overshoot: the girl on the
            // stage turns round by her x scale's sign alone.
            const bool mirrored = child->scaleY() > 0 && child->scaleX() == -child->scaleY();
            // Scales of -0.8 and 0.8 pass as a mirror image; -0.8 and 1, or -0.1 and -0.1, fail
            // once no action is running.
            if (child->runningActionCount() == 0 && !mirrored && (child->scaleX() < 0 || child->scaleY() < 0))
                return fail("node " + child->className() + " \"" + child->name() + "\" rests at a negative scale" +
                            fmt(" %g %g", child->scaleX(), child->scaleY()));
            checkNumbers(*child);
            if (!failure_.empty()) return;
        }
    }

    // Call it before injecting the action, so that a failure in the check that follows lists its
    // cause. Only the latest 14 lines are kept.
    void note(std::string what) {
        recent_.push_back(fmt("%.3f s: ", engine::Director::instance().time()) + what);
        if (recent_.size() > 14) recent_.pop_front();
    }

    // Later failures are ignored, since they may only follow from the first. The action list is
    // copied now, while it still ends at the moment of the break.
    void fail(const std::string& what) {
        if (!failure_.empty()) return;
        failure_ = "seed " + std::to_string(seed_) + fmt(", %.3f s of game time, scene %g: ",
                                                             engine::Director::instance().time(),
                                                             ScreenManager::getInstance()->getCurrentScene()) +
                   what + "\nlast actions:";
        for (const auto& line : recent_) failure_ += "\n  " + line;
    }

    // What a child looks at: the exit panel when it is open, else an open pop-up, else the screen
    // and its bar.
    Node* focus() const {
        // Needs a running scene: scene() is used here without a null test.
        if (Node* exitPanel = scene()->childByName("tuichu_view")) return exitPanel;
        Node* top = nullptr;
        topPanel(scene(), top);
        return top ? top : scene();
    }

    // The modal panel drawn last is the one that takes the touches.
    static void topPanel(Node* node, Node*& top) {
        // Each match overwrites the one before, so a later sibling beats an earlier one and a
        // nested panel beats the panel around it. Hidden branches are skipped, and top stays
        // untouched if nothing matches.
        for (Node* child : node->children()) {
            if (!child->visible()) continue;
            if (dynamic_cast<UIView*>(child) && child->running()) top = child;
            topPanel(child, top);
        }
    }

protected:
    uint32_t seed_;
    std::unique_ptr<automation::Harness> game_;
    engine::Size window_;
    bool background_ = false;
    std::deque<std::string> recent_;
    // Each curtain is paired with the game time at which checkCurtains() first saw it.
    std::vector<std::pair<engine::WeakRef<LoadingView>, double>> curtains_;
    std::set<int> scenes_;
    std::string failure_;
};

}  // namespace monkey
