/*
 * Replays banner requests and host replies against a freshly started game, then checks the
 * placeholder nodes and the reported height. Visibility is compared with a small model of the
 * rule, while heights come from a table of replies, including malformed and absent ones.
 */
#include "tests/support/shell_fixture.h"

#include <algorithm>

#include "game/platform/sdk_manager.h"

namespace {

using Banner = ShellTest;

enum class Event { Show, Hide, Loaded };

// The placeholders show once a show request and a loaded report have both happened, in either
// order, and the last request was a show.
bool expectedVisible(const std::vector<Event>& events) {
    bool loaded = false, wanted = false;
    for (Event e : events) {
        loaded |= e == Event::Loaded;
        if (e == Event::Show) wanted = true;
        if (e == Event::Hide) wanted = false;
    }
    return loaded && wanted;
}

TEST_F(Banner, PlaceholdersFollowShowHideAndLoadedInEveryOrder) {
    std::vector<Event> events{Event::Hide, Event::Loaded, Event::Show};
    // next_permutation stops after the last ordering, so it must start from the sorted one to
    // visit all six. With three prefix lengths each, that makes 18 runs.
    std::sort(events.begin(), events.end());
    do {
        for (size_t length = 1; length <= events.size(); ++length) {
            // Each prefix needs a new game, since an earlier loaded report or show request would
            // carry over.
            restart();
            game->launch();
            std::vector<Event> run(events.begin(), events.begin() + length);
            std::string order;
            for (Event e : run) {
                if (e == Event::Show) SDKManager::showBanner(), order += "show ";
                if (e == Event::Hide) SDKManager::hideBanner(), order += "hide ";
                if (e == Event::Loaded) game->callback(automation::NativeCallback::BannerLoaded), order += "loaded ";
            }
            game->frames(1);
            EXPECT_EQ(visible("banner_bg"), expectedVisible(run)) << order;
            EXPECT_EQ(visible("__ads"), expectedVisible(run)) << order;
        }
    } while (std::next_permutation(events.begin(), events.end()));
}

TEST_F(Banner, HeightIsTheHostsReplyPlusFifteenPlusTheUnsafeStrip) {
    struct Case {
        const char* reply;  // none: the host lacks the method
        float unsafe;
        float height;
    };
    // A leading number counts even with text after it: "30px" with a strip of 20 gives 30 + 15 +
    // 20 = 65. Text without a number, a negative value or one too large for an int counts as 0, so
    // " -5" with 10 gives 25.
    const Case cases[] = {{"50", 0, 65}, {"fifty", 0, 15}, {"30px", 20, 65}, {nullptr, 0, 15}, {nullptr, 44, 59},
                          {"2147483647", 0, 2147483647.0f + 15}, {"99999999999", 0, 15},
                          {"-20", 0, 15}, {" -5", 10, 25}};
    for (const Case& c : cases) {
        restart();
        if (c.reply)
            game->hostReply("getBannerHeight", c.reply);
        else
            game->hostMissing("getBannerHeight");
        game->setSafeArea(engine::Rect(0, 0, 720, 1280 - c.unsafe));
        game->launch();
        EXPECT_FLOAT_EQ(SDKManager::getBannerHeight(), c.height) << (c.reply ? c.reply : "missing");
    }
}

TEST_F(Banner, SwitchingScreensHidesTheBannerAndTheMapAsksForItAgain) {
    launchToHome();
    // The report arrives while no banner is wanted; it must be remembered, because the map shows
    // the banner without a second one.
    game->callback(automation::NativeCallback::BannerLoaded);
    EXPECT_FALSE(visible("banner_bg")) << "home has no banner";
    homeToMap();
    EXPECT_TRUE(visible("banner_bg"));
}

}  // namespace
