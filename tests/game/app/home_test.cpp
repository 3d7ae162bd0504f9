/*
 * Builds the home screen at several window sizes and compares what it shows with freshly loaded
 * layouts and freshly created views, which give the positions before home moves anything. The
 * later tests step the clock to follow the title's animation and the delay between the start
 * button and the map. Window size, safe area and host replies are set before the launch, so that
 * home is built with them.
 */
#include "tests/support/shell_fixture.h"

#include <algorithm>

#include "game/app/reader_manager.h"
#include "game/app/screen_manager.h"
#include "game/app/side_service_hooks.h"
#include "game/platform/yin_si_zheng_ce_shu_ping_view.h"

namespace {

using Home = ShellTest;

// Splits the children of the layout's root in two: these three must keep the layout's own places,
// and the rest count as scenery that must touch the bottom edge.
bool isNamed(const engine::Node* n) { return n->name() == "title" || n->name() == "start" || n->name() == "common"; }

// Launches with consent given and stops on the frame that builds the home screen.
engine::Node* launchUntilHomeIsBuilt(automation::Harness& game) {
    game.storeBool("yinsi_agree", true);
    game.launch();
    // Stepping one frame at a time returns within a frame of the build, so the caller can use that
    // moment as time zero for the animations. After 300 frames without a home screen the result is
    // null, which the caller must check.
    for (int frame = 0; frame < 300; ++frame) {
        if (engine::Node* home = game.find("@MainLayer/@HomeView")) return home;
        game.frames(1);
    }
    return nullptr;
}

TEST_F(Home, OnATallPhoneTheSceneryRestsOnTheBottomEdgeAndTheButtonsKeepTheirPlaces) {
    game->setWindowSize({720, 1560});
    launchToHome();
    engine::Node* root = game->find("@MainLayer/@HomeView/root");
    ASSERT_NE(root, nullptr);
    // A second copy of the layout, loaded but never attached, serves as the reference for the
    // places the buttons should have.
    engine::Node* layout = ReaderManager::getNodeFromStudio("kaichang.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    ASSERT_NE(layout, nullptr);
    int scenery = 0;
    for (engine::Node* child : root->children()) {
        if (isNamed(child)) {
            engine::Node* placed = layout->childByName(child->name());
            EXPECT_NEAR(child->x(), placed->x(), 0.01) << child->name();
            EXPECT_NEAR(child->y(), placed->y(), 0.01) << child->name();
            continue;
        }
        ++scenery;
        EXPECT_NEAR(child->worldBox().minY(), 0, 0.5) << child->name();
    }
    // Without this count the test would pass on a layout whose children are all named ones, having
    // checked no scenery.
    EXPECT_GT(scenery, 0) << "the layout has scenery to pin";
}

TEST_F(Home, TheCornerPanelsAreRaisedAndTheSupportButtonSitsBelowTheBanner) {
    game->hostReply("getBannerHeight", "50");
    // A safe area 20 short of the 1280 window leaves a 20-high unsafe strip. With the banner's 50
    // and a gap of 15, the support button must sit 85 lower than its own default.
    game->setSafeArea(engine::Rect(0, 0, 720, 1280 - 20));
    launchToHome();
    struct Case {
        const char* path;
        // A new view of the same kind, outside home, whose y is the default; dy is the shift home
        // must add to it.
        engine::Node* fresh;
        float dy;
    };
    const Case cases[] = {
        {"@MainLayer/@HomeView/@MoreGamesView", sideCreateMoreGamesView(), 30},
        {"@MainLayer/@HomeView/@RateUsView", sideCreateRateUsView(), 30},
        {"@MainLayer/@HomeView/@YinSiZhengCeShuPingView", YinSiZhengCeShuPingView::create(), 30},
        {"@MainLayer/@HomeView/@KeFuBtnView", sideCreateKeFuBtnView(), -(50 + 15 + 20)},
    };
    for (const Case& c : cases) {
        engine::Node* placed = game->find(c.path);
        ASSERT_NE(placed, nullptr) << c.path;
        ASSERT_NE(c.fresh, nullptr) << c.path;
        EXPECT_NEAR(placed->y() - c.fresh->y(), c.dy, 0.01) << c.path;
    }
}

TEST_F(Home, TheNoticeLineSitsAtTheBottomCentreAtAThirdOfTheSmallScale) {
    game->setWindowSize({900, 1280});
    launchToHome();
    engine::Node* notice = nullptr;
    for (engine::Node* child : game->find("@MainLayer/@HomeView")->children())
        if (child->pictureName() == "zhuyi.png") notice = child;
    ASSERT_NE(notice, nullptr);
    // The small scale is the lesser of the two ratios: 900 / 680 is about 1.32 and 1280 / 1024 is
    // 1.25, so the notice is expected at 0.35 * 1.25 = 0.4375.
    EXPECT_FLOAT_EQ(notice->scaleX(), 0.35f * std::min(900.0f / 680, 1280.0f / 1024));
    EXPECT_NEAR(notice->worldBox().minY(), 0, 0.01);
    EXPECT_NEAR(notice->worldBox().midX(), 450, 0.01);
}

TEST_F(Home, TheTitleDropsInRestsAtScaleFortyNineHundredthsAndWigglesAfterEachFiveSecondPause) {
    engine::Node* home = launchUntilHomeIsBuilt(*game);
    ASSERT_NE(home, nullptr);
    engine::Node* title = game->find("@MainLayer/@HomeView/root/title");
    engine::Node* layout = ReaderManager::getNodeFromStudio("kaichang.csb", ALIGN_CENTER, SCALE_SMALL, 680, 1024);
    float rest = layout->childByName("title")->y();
    // The bound is 250 and not 300 because the drop may already have moved the title a little on
    // the frame that built it.
    EXPECT_GT(title->y(), rest + 250) << "it starts 300 above its place";
    game->wait(0.85);
    EXPECT_NEAR(title->y(), rest, 0.01);
    EXPECT_FLOAT_EQ(title->scaleX(), 0.49f);
    EXPECT_FLOAT_EQ(title->scaleY(), 0.49f);

    struct Moment {
        double at;  // seconds after the screen was built; a wiggle takes 0.4 s after its pause
        int sign;   // of the rotation
    };
    double now = 0.85;
    // A pause of 5 s and a wiggle of 0.4 s make a cycle of 5.4 s. The first wiggle runs from 5.0
    // to 5.4, so 10.35 is still at rest and 10.48 is 0.08 s into the second, leaning the same way
    // as 5.08.
    for (Moment m : {Moment{4.95, 0}, Moment{5.08, -1}, Moment{5.25, 1}, Moment{5.45, 0}, Moment{10.35, 0},
                     Moment{10.48, -1}}) {
        game->wait(m.at - now);
        now = m.at;
        float r = title->rotation();
        // The two comparisons subtract to 1, -1 or 0, and a rotation within 0.01 of zero counts as
        // rest.
        EXPECT_EQ((r > 0.01f) - (r < -0.01f), m.sign) << "at " << m.at << " s: " << r;
    }
}

TEST_F(Home, TheRateButtonWorksEveryTimeAndStartLeadsToTheMapAfterOneAndAQuarterSeconds) {
    launchToHome();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game->tap("**/@HomeView/root/common"));
        game->wait(0.3);
    }
    EXPECT_EQ(callCount("onCommon"), 3);
    ASSERT_TRUE(game->tap("**/@HomeView/root/start"));
    EXPECT_EQ(effects().back(), "click_btn.mp3");
    bool burst = false;
    // Looked for before the clock moves, so the burst must be added by the tap itself.
    for (engine::Node* n : game->find("@EffectLayer")->children()) burst |= n->pictureName().find("home_start.plist") != std::string::npos;
    EXPECT_TRUE(burst);
    // The waits add up to 1.2 and then 1.3 s, one on each side of the 1.25 s delay.
    game->wait(1.2);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_HOME);
    game->wait(0.1);
    EXPECT_EQ(ScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
}

}  // namespace
