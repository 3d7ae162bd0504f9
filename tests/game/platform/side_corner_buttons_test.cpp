// The side panels' buttons as a child finds them: the home screen's corners, the button bar's
// more-games and camera buttons, and the more-apps wall they open.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "apps/spotlight/automation/harness.h"
#include "apps/spotlight/demo_catalogue/demo_catalogue_server.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/io/files.h"
#include "engine/media/image.h"
#include "game/app/button_layer.h"
#include "game/app/main_layer.h"
#include "game/app/ui_layer.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/app_view.h"
#include "game/promotion/promotion_address.h"
#include "tests/game/promotion/promotion_server_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using automation::Harness;
namespace fs = std::filesystem;

// After the logo, the switch to the home screen runs behind the curtain, which takes every touch
// until it has dissolved: 0.5 s of logo, 1.1 s of switch, 1.5 s of dissolving.
constexpr double kHomeIsTouchable = 3.5;
// The home screen's start button, then a curtain switch to the map.
constexpr double kMapIsTouchable = 1.25 + 3.0;

// Numbers the apps from 1 to count and puts the same number into id, name and link, so a test can
// work out the link from the name: catalogueOf("hot", 2) holds hot1 and hot2. A count of 0 gives
// an empty array. The prefix goes in unescaped, so it must hold no quote or backslash.
std::string catalogueOf(const std::string& prefix, int count) {
    std::string body = R"({"data":{"apps":[)";
    for (int i = 1; i <= count; ++i)
        body += (i > 1 ? "," : "") + std::string(R"({"app_id":)") + std::to_string(i) + R"(,"app_name":")" + prefix +
                std::to_string(i) + R"(","app_link":"market://details?id=com.example.)" + prefix + std::to_string(i) +
                R"(&ref=wall"})";
    return body + "]}}";
}

// Looks at the scene's direct children only, each match adding 1, and gives 0 while no scene runs.
// A panel nested deeper is not counted.
int countInScene(const char* className) {
    int n = 0;
    if (engine::Scene* scene = engine::Director::instance().runningScene())
        for (engine::Node* child : scene->children()) n += child->className() == className;
    return n;
}

// The same count for panels that hang on the UI layer instead of the scene. The layer must exist
// by then, so the game is launched first.
int countOnUiLayer(const char* className) {
    int n = 0;
    for (engine::Node* child : UiLayer::getInstance()->children()) n += child->className() == className;
    return n;
}

// Builds on the loopback server of the base fixture: launchHome, then launchMap on top of it,
// bring the game to a screen that takes touches, and the other helpers read back what the scene
// holds and what the host was told.
class SideButtonsTest : public PromotionServerTest {
protected:
    void launchHome() {
        harness_.launch();
        harness_.wait(kHomeIsTouchable);
    }
    // Returns void because the ASSERT macros leave a function with a bare return. The class name
    // check makes a switch that never happened fail here, not at a later tap.
    void launchMap() {
        launchHome();
        ASSERT_TRUE(harness_.tap("**/@HomeView/**/start"));
        harness_.wait(kMapIsTouchable);
        ASSERT_EQ(MainLayer::getInstance()->getUINode()->className(), "MapView");
    }
    // Bounded by waitUntil at 400 frames, so false means the catalogues were still incomplete
    // after that.
    bool allArrived() {
        return waitUntil([] { return AppManager::getInstance()->getIsAllReceived(); });
    }
    // Gives the links in the order they were handed over, leaving out onApp calls without an
    // argument. It reads the whole recorded list, so a test that wants only its own links clears
    // the calls first.
    std::vector<std::string> linksHandedOver() const {
        std::vector<std::string> out;
        for (const auto& call : const_cast<Harness&>(harness_).host().calls())
            if (call.method == "onApp" && call.arg) out.push_back(*call.arg);
        return out;
    }
    int hostCalls(const std::string& method) {
        int n = 0;
        for (const auto& call : harness_.host().calls()) n += call.method == method;
        return n;
    }
    // Finds the wall by type among the scene's direct children. Look it up afresh after a close,
    // which takes the wall out of the scene.
    AppView* wall() {
        if (engine::Scene* scene = engine::Director::instance().runningScene())
            for (engine::Node* child : scene->children())
                if (auto* w = dynamic_cast<AppView*>(child)) return w;
        return nullptr;
    }
};

TEST_F(SideButtonsTest, TheSupportButtonOpensItsPanelAndClosingItGivesTheHomeScreenBack) {
    launchHome();
    // The second round shows that closing leaves the support button working and no old panel
    // behind to spoil the count of 1.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(harness_.tap("**/@KeFuBtnView/**/kefu"));
        harness_.wait(0.6);
        ASSERT_EQ(countOnUiLayer("KeFuView"), 1) << "round " << round;
        // The panel is modal: the start button beneath it does not start the game.
        ASSERT_TRUE(harness_.tap("**/@HomeView/**/start"));
        // The tap above reports success although the panel keeps the touch, so only the screen can
        // tell whether the game started. 1.5 s is longer than the 1.25 s that kMapIsTouchable sets
        // aside for the start button.
        harness_.wait(1.5);
        EXPECT_EQ(MainLayer::getInstance()->getUINode()->className(), "HomeView");

        ASSERT_TRUE(harness_.tap("**/@KeFuView/**/close"));
        harness_.wait(0.6);
        EXPECT_EQ(countOnUiLayer("KeFuView"), 0);
        EXPECT_EQ(harness_.find("**/@KeFuView"), nullptr);
    }
    // The home screen takes its touches again.
    ASSERT_TRUE(harness_.tap("**/@HomeView/**/start"));
    harness_.wait(kMapIsTouchable);
    EXPECT_EQ(MainLayer::getInstance()->getUINode()->className(), "MapView");
}

TEST_F(SideButtonsTest, TheHomeMoreGamesButtonOpensTheWallFilledWithThePublishersAppsAndCloseGivesTheHomeBack) {
    launchHome();
    // Without the catalogues both sides of the count below could be 0, and the test would prove
    // nothing.
    ASSERT_TRUE(allArrived());
    ASSERT_TRUE(harness_.tap("**/@HomeView/@MoreGamesView/**/moregames"));
    harness_.wait(0.6);
    ASSERT_EQ(countInScene("AppView"), 1);
    EXPECT_EQ(harness_.host().calls().back().method, "hideBanner");
    engine::Node* xin = harness_.find("**/@AppView/**/gundong/xin");
    ASSERT_NE(xin, nullptr);
    int filled = 0;
    // Slots are named after the app they show. A slot counts only if it is visible and its name is
    // found in the catalogue, so hidden or unfilled ones add nothing.
    for (engine::Node* slot : xin->children())
        filled += slot->visible() && AppManager::getInstance()->findApp(APP_CATALOGUE_XIN, slot->name()) != nullptr;
    EXPECT_EQ(filled, int(AppManager::getInstance()->getApps(APP_CATALOGUE_XIN).size()));

    ASSERT_TRUE(harness_.tap("**/@AppView/**/close"));
    harness_.wait(0.6);
    EXPECT_EQ(countInScene("AppView"), 0);
    EXPECT_EQ(hostCalls("showBanner"), 1) << "the wall gives the banner back as it leaves";
    ASSERT_TRUE(harness_.tap("**/@KeFuBtnView/**/kefu"));
    harness_.wait(0.6);
    EXPECT_EQ(countOnUiLayer("KeFuView"), 1) << "the home screen's buttons answer again";
}

// Enough popular apps for the wall to reach below the window, so that it has somewhere to scroll.
class WallTest : public SideButtonsTest {
protected:
    // The order matters: the base SetUp creates the server, the long catalogue must be in place
    // before the game is launched and asks for it, and the wall is opened only when the answers
    // have arrived.
    void SetUp() override {
        SideButtonsTest::SetUp();
        server_->setAnswer("port/api/appList?type=5", {200, "application/json", catalogueOf("hot", 30)});
        launchHome();
        ASSERT_TRUE(allArrived());
        ASSERT_TRUE(harness_.tap("**/@HomeView/@MoreGamesView/**/moregames"));
        harness_.wait(1);
        ASSERT_NE(wall(), nullptr);
        // The drag test expects to move the wall by more than 100, so there has to be at least
        // that much to scroll.
        ASSERT_GT(wall()->getMaxScroll(), 100.0f);
        // Drops the calls made while launching and opening the wall, so that each test starts from
        // an empty list.
        harness_.host().clearCalls();
    }
};

TEST_F(WallTest, ATapOnAnAppHandsItsLinkToTheHostUnchanged) {
    struct Case { const char* path; APP_CATALOGUE catalogue; };
    const Case cases[] = {
        {"**/@AppView/**/gundong/xin/*", APP_CATALOGUE_XIN},
        {"**/@AppView/**/gundong/gengduo/*/hot2", APP_CATALOGUE_HUOBAO},
    };
    for (const Case& c : cases) {
        // Without this the second case would find the first case's link in the list as well.
        harness_.host().clearCalls();
        engine::Node* slot = harness_.find(c.path);
        ASSERT_NE(slot, nullptr) << c.path;
        // The expected link comes from the manager's own record for the slot's name, so the first
        // case works whichever app its wildcard finds.
        const APP_TYPE* app = AppManager::getInstance()->findApp(c.catalogue, slot->name());
        ASSERT_NE(app, nullptr) << slot->name();
        harness_.tap(Harness::centreOf(*slot));
        harness_.frames(2);
        EXPECT_EQ(linksHandedOver(), std::vector<std::string>{app->app_link}) << c.path;
    }
}

TEST_F(WallTest, ADragScrollsTheWallAndOpensNothing) {
    engine::Node* slot = harness_.find("**/@AppView/**/gundong/gengduo/*/hot2");
    ASSERT_NE(slot, nullptr);
    // The drag starts in the middle of an app, where a drag mistaken for a tap would hand over
    // that app's link.
    const engine::Vec2 from = Harness::centreOf(*slot);
    const float before = wall()->getScrollOffset();
    harness_.drag(from, from + engine::Vec2(0, 300), 0.4);
    harness_.wait(1);
    EXPECT_GT(wall()->getScrollOffset(), before + 100) << "the wall did not follow the finger";
    EXPECT_TRUE(linksHandedOver().empty());

    // Once scrolled, a tap opens the app that is now under the finger.
    engine::Node* last = harness_.find("**/@AppView/**/gundong/gengduo/*/hot30");
    ASSERT_NE(last, nullptr);
    // Starts from the same point of the window, whatever slot lies there now. 2000 is more than
    // the window's height of 1280, enough to bring the last app into view.
    harness_.drag(from, from + engine::Vec2(0, 2000), 0.4);
    harness_.wait(1);
    // The centre is worked out after the drag, because the slot moves with the wall.
    harness_.tap(Harness::centreOf(*last));
    harness_.frames(2);
    // Exactly one link in the whole list also shows that the second drag opened nothing.
    EXPECT_EQ(linksHandedOver(), std::vector<std::string>{"market://details?id=com.example.hot30&ref=wall"});
}

// Checks only that the wall opens and closes from the map, so it need not wait for the catalogues.
TEST_F(SideButtonsTest, TheBarsMoreGamesButtonOpensTheWall) {
    launchMap();
    ASSERT_TRUE(harness_.tap("**/@ButtonLayer/@MoreGamesBtnView/**/moregames"));
    harness_.wait(0.6);
    EXPECT_EQ(countInScene("AppView"), 1);
    ASSERT_TRUE(harness_.tap("**/@AppView/**/close"));
    harness_.wait(0.6);
    EXPECT_EQ(countInScene("AppView"), 0);
}

// dir_ is initialised from tempDir_, so tempDir_ must stay declared before it.
class ScreenshotTest : public SideButtonsTest {
protected:
    // The save button is reached through the settings button, which needs its half second first.
    // The tests set the host's getSDPictures reply before they come here.
    void openPreview() {
        launchMap();
        ASSERT_TRUE(harness_.tap("**/@ButtonLayer/**/set_on"));
        harness_.wait(0.5);
        ASSERT_TRUE(harness_.tap("**/@ButtonLayer/**/save"));
        harness_.wait(0.6);
        ASSERT_EQ(countOnUiLayer("PrintScreenView"), 1);
    }
    TempDir tempDir_{"spotlight-shot"};
    fs::path dir_ = tempDir_.path();
};

TEST_F(ScreenshotTest, PhotoThenEmailWriteTheFileOnceAndHandItOverForEach) {
    const fs::path file = dir_ / "girl.png";
    harness_.hostReply("getSDPictures", file.string());
    openPreview();
    EXPECT_NE(harness_.find("**/@PrintScreenView/**/png/picture"), nullptr) << "the preview shows the picture";

    ASSERT_TRUE(harness_.tap("**/@PrintScreenView/**/photo"));
    harness_.frames(2);
    ASSERT_TRUE(fs::exists(file)) << "the file is there before the host is told";
    // Two frames after the tap the file exists and the host has heard nothing; 0.4 s later it has
    // been told once. Together the checks fix the order of writing and telling.
    EXPECT_EQ(hostCalls("savePrintScreen"), 0);
    harness_.wait(0.4);
    EXPECT_EQ(hostCalls("savePrintScreen"), 1);

    // A real PNG of the whole window.
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file starts with one non-text byte, then the letters PNG, hence the offset of 1.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    engine::Ref<engine::Image> picture = engine::Image::fromFile(file.string());
    ASSERT_TRUE(picture && !picture->empty());
    EXPECT_EQ(picture->width(), 720);
    EXPECT_EQ(picture->height(), 1280);

    // With the file gone, a second write by the email button would show as the file coming back.
    fs::remove(file);
    ASSERT_TRUE(harness_.tap("**/@PrintScreenView/**/email"));
    harness_.wait(0.4);
    EXPECT_EQ(hostCalls("sendEmailPrintScreen"), 1);
    EXPECT_EQ(hostCalls("savePrintScreen"), 1);
    // One path request serves both buttons.
    EXPECT_EQ(hostCalls("getSDPictures"), 1);
    EXPECT_FALSE(fs::exists(file)) << "the picture was written a second time";
}

TEST_F(ScreenshotTest, ThePictureLeavesOutTheButtonBar) {
    const fs::path file = dir_ / "girl.png";
    harness_.hostReply("getSDPictures", file.string());
    launchMap();
    // The bar's settings button, in the window and in the picture (whose rows run top down).
    engine::Node* settings = harness_.find("**/@ButtonLayer/**/set_on");
    ASSERT_NE(settings, nullptr);
    const engine::Vec2 at = Harness::centreOf(*settings);
    const std::string withBar = (dir_ / "with_bar.png").string();
    std::string error;
    ASSERT_TRUE(harness_.shot(withBar, &error)) << error;
    // Hidden only for the reference shot. It must be visible again before the taps below, which go
    // through the bar.
    ButtonLayer::getInstance()->setVisible(false);
    const std::string withoutBar = (dir_ / "without_bar.png").string();
    ASSERT_TRUE(harness_.shot(withoutBar, &error)) << error;
    ButtonLayer::getInstance()->setVisible(true);

    ASSERT_TRUE(harness_.tap("**/@ButtonLayer/**/set_on"));
    harness_.wait(0.5);
    ASSERT_TRUE(harness_.tap("**/@ButtonLayer/**/save"));
    harness_.wait(0.6);
    ASSERT_TRUE(harness_.tap("**/@PrintScreenView/**/photo"));
    harness_.wait(0.4);
    engine::Ref<engine::Image> picture = engine::Image::fromFile(file.string());
    engine::Ref<engine::Image> bar = engine::Image::fromFile(withBar);
    engine::Ref<engine::Image> bare = engine::Image::fromFile(withoutBar);
    ASSERT_TRUE(picture && bar && bare);
    // Node positions count up from the bottom, picture rows down from the top: a y of 100 is row
    // 1280 - 1 - 100 = 1179.
    const int x = int(at.x), y = 1280 - 1 - int(at.y);
    const uint8_t* p = picture->pixel(x, y);
    const uint8_t* b = bare->pixel(x, y);
    const uint8_t* w = bar->pixel(x, y);
    // If the window looked the same with and without the bar at this point, the comparison below
    // would pass for any picture that matches either.
    ASSERT_NE(std::vector<int>(w, w + 3), std::vector<int>(b, b + 3)) << "the button is not where it was looked for";
    // The shots are taken at different moments, so each colour channel may differ by up to 8.
    // Alpha is not compared.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], b[c], 8) << "channel " << c;
}

TEST_F(ScreenshotTest, AnEmptyPathWritesNothingAndTellsTheHostNothing) {
    harness_.hostReply("getSDPictures", "");
    openPreview();
    ASSERT_TRUE(harness_.tap("**/@PrintScreenView/**/photo"));
    // Longer than the 0.4 s after which the host has been told when there is a path, so a late
    // call would be caught.
    harness_.wait(0.5);
    ASSERT_TRUE(harness_.tap("**/@PrintScreenView/**/email"));
    harness_.wait(0.5);
    EXPECT_EQ(hostCalls("savePrintScreen"), 0);
    EXPECT_EQ(hostCalls("sendEmailPrintScreen"), 0);
    EXPECT_TRUE(fs::is_empty(dir_));
    // The preview must still close after both refusals.
    ASSERT_TRUE(harness_.tap("**/@PrintScreenView/**/close"));
    harness_.wait(0.6);
    EXPECT_EQ(countOnUiLayer("PrintScreenView"), 0);
}

}  // namespace
