// A child and a phone at once: random taps, drags, extra fingers, the back key, the host's
// callbacks and trips to the background, for minutes of game time, with the game's invariants
// checked after every frame. Every choice comes from rand() seeded by the case, so a failure
// replays exactly: the message names the seed and the last actions.
//
// More seeds locally: SPOTLIGHT_MONKEY_SEEDS=FIRST:COUNT (and SPOTLIGHT_MONKEY_SECONDS=N for the
// game time of each run) replaces the table with a run for each of COUNT seeds from FIRST.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/monkey/watch.h"

namespace {

using namespace monkey;

constexpr int kHeldFingers = 3;  // fingers 1 to 3 may stay down across actions

struct Run {
    uint32_t seed;
    double seconds;  // game time
};

void PrintTo(const Run& run, std::ostream* out) { *out << "seed " << run.seed << " for " << run.seconds << " s"; }

class Monkey : public Watch {
public:
    explicit Monkey(Run run) : Watch(run.seed), run_(run) {}

    // The whole run; the first broken invariant ends it with a message.
    std::string play() {
        setUp();
        if (!failure_.empty()) return failure_;
        while (engine::Director::instance().time() < run_.seconds && failure_.empty() && ++actions_ < 40000)
            act();
        finish();
        std::string seen;
        for (int s : scenes_) seen += " " + std::to_string(s);
        std::printf("seed %u: %d actions, scenes%s\n", run_.seed, actions_, seen.c_str());
        return failure_;
    }

private:
    // ---- the launch ----
    void setUp() {
        window_ = {720, 1280};
        switch (rnd(4)) {
            case 0: window_ = {1080, 1920}; break;
            case 1: window_ = {768, 1024}; break;
            default: break;
        }
        game_->setWindowSize(window_);
        const bool consent = rnd(3) != 0;
        if (consent) game_->storeBool("yinsi_agree", true);
        const char* heights[] = {"", "50", "100", "0", "-20", "abc"};
        const char* height = heights[rnd(6)];
        if (*height) game_->hostReply("getBannerHeight", height);
        if (rnd(5) == 0) game_->hostMissing("getBannerHeight");
        if (rnd(6) == 0) game_->hostMissing("showRewardVideo");
        game_->setDay(1 + rnd(31));
        note(fmt("launch %gx%g consent %g", window_.width, window_.height, consent) + " banner " + height);
        game_->launch();
        check();
    }

    // Lets every held finger go and lets the game settle, so that what is left after a run is
    // checked as well.
    void finish() {
        if (!failure_.empty()) return;
        if (background_) foreground();
        for (int f = 1; f <= kHeldFingers; ++f)
            if (held_[f]) lift(f, false);
        frames(int(3.0 / kFrame));
    }

    // ---- one action ----
    void act() {
        const int roll = rnd(100);
        if (roll < 34) tapNamed();
        else if (roll < 42) tapAnywhere();
        else if (roll < 50) tapBar();
        else if (roll < 57) drag();
        else if (roll < 61) fingerDown();
        else if (roll < 65) fingerUp();
        else if (roll < 67) fingersMove();
        else if (roll < 69) backKey();
        else if (roll < 76) hostCallback();
        else if (roll < 79) away();
        else if (roll < 82) cancelledTouch();
        else if (roll < 84) strayEnd();
        else rest();
        if (failure_.empty()) frames(rnd(20));
    }

    Vec2 anywhere() const { return {rndf(-20, window_.width + 20), rndf(-20, window_.height + 20)}; }

    void tapAt(Vec2 at, const std::string& what) {
        note(what + fmt(" at %.1f %.1f", at.x, at.y));
        game_->down(at);
        check();
        frames(1 + rnd(3));
        game_->up(at);
        check();
    }

    void tapAnywhere() { tapAt(anywhere(), "tap"); }

    // Where the game reacts: a named node that could be hit, found in the tree as it is now.
    void tapNamed() {
        std::vector<Node*> named;
        collectTouchable(rnd(10) != 0 ? focus() : scene(), named, rnd(8) != 0);
        if (named.empty()) return tapAnywhere();
        Node* node = named[size_t(rnd(int(named.size())))];
        tapAt(automation::Harness::centreOf(*node), "tap " + node->className() + " \"" + node->name() + "\"");
    }

    void tapBar() {
        std::vector<Node*> named;
        if (Node* bar = game_->find("@ButtonLayer")) collectTouchable(bar, named, rnd(4) != 0);
        if (named.empty()) return tapAnywhere();
        Node* node = named[size_t(rnd(int(named.size())))];
        tapAt(automation::Harness::centreOf(*node), "bar \"" + node->name() + "\"");
    }

    void drag() {
        std::vector<Node*> named;
        collectTouchable(scene(), named, true);
        Vec2 from = named.empty() || rnd(3) == 0 ? anywhere()
                                                 : automation::Harness::centreOf(*named[size_t(rnd(int(named.size())))]);
        Vec2 to = anywhere();
        const int steps = 1 + rnd(60);
        note(fmt("drag %.1f %.1f to %.1f %.1f", from.x, from.y, to.x, to.y) + fmt(" in %g frames", steps));
        game_->down(from);
        check();
        const int awayAt = rnd(8) == 0 ? rnd(steps) : -1;
        for (int i = 1; i <= steps && failure_.empty(); ++i) {
            if (i == awayAt) {
                note("background mid-drag");
                game_->background();
                game_->move(from + (to - from) * 0.5f);
                check();
                foreground();
            }
            frames(1);
            game_->move(from + (to - from) * (float(i) / float(steps)));
            check();
        }
        frames(1);
        if (rnd(6) == 0) game_->cancel(to);
        else game_->up(to);
        check();
    }

    void fingerDown() {
        // Fingers 1 to 3 at once, some of which may stay down through screen switches.
        const int count = 1 + rnd(kHeldFingers);
        for (int f = 1; f <= count; ++f) {
            if (held_[f]) continue;
            held_[f] = true;
            at_[f] = anywhere();
            note(fmt("finger %g down at %.1f %.1f", f, at_[f].x, at_[f].y));
            game_->down(at_[f], f);
            check();
        }
    }

    void lift(int f, bool cancelIt) {
        held_[f] = false;
        note(fmt(cancelIt ? "finger %g cancelled" : "finger %g up", f));
        if (cancelIt) game_->cancel(at_[f], f);
        else game_->up(at_[f], f);
        check();
    }

    void fingerUp() {
        for (int f = 1; f <= kHeldFingers; ++f)
            if (held_[f] && rnd(2)) lift(f, rnd(3) == 0);
    }

    void fingersMove() {
        for (int f = 1; f <= kHeldFingers; ++f)
            if (held_[f]) {
                at_[f] = at_[f] + Vec2(rndf(-80, 80), rndf(-80, 80));
                note(fmt("finger %g moved to %.1f %.1f", f, at_[f].x, at_[f].y));
                game_->move(at_[f], f);
                check();
            }
    }

    void backKey() {
        const int presses = 1 + rnd(3);
        for (int i = 0; i < presses; ++i) {
            note("back");
            game_->back();
            check();
        }
    }

    void hostCallback() {
        static const automation::NativeCallback kinds[] = {automation::NativeCallback::BannerLoaded,
                                                          automation::NativeCallback::VideoLoaded,
                                                          automation::NativeCallback::VideoClosed};
        static const char* names[] = {"banner-loaded", "video-loaded", "video-closed"};
        const int which = rnd(3);
        const int times = 1 + (rnd(4) == 0);
        for (int i = 0; i < times; ++i) {
            note(std::string("callback ") + names[which]);
            game_->callback(kinds[which]);
            check();
        }
    }

    void away() {
        note("background");
        game_->background();
        check();
        // The phone still delivers a touch or a key now and then while the app is leaving.
        if (rnd(2)) tapAt(anywhere(), "tap while away");
        if (rnd(4) == 0) backKey();
        if (rnd(4) == 0) hostCallback();
        foreground();
    }

    void foreground() {
        note("foreground");
        game_->foreground();
        check();
    }

    void cancelledTouch() {
        const Vec2 at = anywhere();
        note(fmt("down and cancel at %.1f %.1f", at.x, at.y));
        game_->down(at);
        frames(rnd(10));
        game_->move(at + Vec2(rndf(-30, 30), rndf(-30, 30)));
        game_->cancel(at);
        check();
    }

    // A finger's end that the dispatcher never saw begin.
    void strayEnd() {
        const int f = 4 + rnd(6);
        note(fmt("stray end of finger %g", f));
        if (rnd(2)) game_->up(anywhere(), f);
        else game_->move(anywhere(), f);
        check();
    }

    void rest() {
        const int n = 1 + rnd(180);
        note(fmt("wait %g frames", n));
        frames(n);
    }

    Run run_;
    bool held_[kHeldFingers + 1] = {};
    Vec2 at_[kHeldFingers + 1];
    int actions_ = 0;
};
std::vector<Run> runs() {
    // A few seeds whose runs go through most screens, first launches and odd host answers among
    // them; the long local runs are where new seeds are tried.
    std::vector<Run> table = {{4, 120}, {26, 120}, {27, 120}, {101, 120}};
    if (const char* seeds = std::getenv("SPOTLIGHT_MONKEY_SEEDS")) {
        unsigned first = 0, count = 0;
        double seconds = 120;
        if (const char* s = std::getenv("SPOTLIGHT_MONKEY_SECONDS")) seconds = std::atof(s);
        if (std::sscanf(seeds, "%u:%u", &first, &count) == 2) {
            table.clear();
            for (unsigned i = 0; i < count; ++i) table.push_back({first + i, seconds});
        }
    }
    return table;
}

class MonkeyRun : public ::testing::TestWithParam<Run> {};

TEST_P(MonkeyRun, KeepsEveryInvariantThroughMinutesOfRandomPlay) {
    Monkey monkey(GetParam());
    const std::string failure = monkey.play();
    EXPECT_TRUE(failure.empty()) << failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<Run>& info) { return "seed" + std::to_string(info.param.seed); });

}  // namespace
