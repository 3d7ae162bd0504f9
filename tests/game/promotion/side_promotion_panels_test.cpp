/*
 * Runs the whole game against a loopback catalogue server and checks what its promotion panels
 * show: the exit panel behind the back key, the you-may-like panel and the wall of more games. A
 * test changes the server's answers first and launches afterwards, because the game asks for its
 * catalogues while it starts. AppManager gathers the answers and the panels fill their slots from
 * it, so the tests wait for it and then read the scene tree, where a visible slot stands for an
 * app on show. The second half runs one set of tests over a table of panels.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "apps/spotlight/automation/harness.h"
#include "apps/spotlight/demo_catalogue/demo_catalogue_server.h"
#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/io/files.h"
#include "game/app/main_layer.h"
#include "game/app/ui_layer.h"
#include "game/promotion/app_http.h"
#include "game/promotion/app_manager.h"
#include "game/promotion/app_view.h"
#include "game/promotion/cai_ni_xi_huan_view.h"
#include "game/promotion/promotion_address.h"
#include "game/promotion/tui_chu_view.h"
#include "game/state/language_manager.h"
#include "tests/game/promotion/promotion_server_fixture.h"

namespace {

using automation::Harness;

// Binary mode keeps the PNG's bytes as they are. A picture that cannot be opened gives an empty
// string instead of an error, so the caller has to check for that.
std::string packPicture(const std::string& slug) {
    std::ifstream in(engine::Files::locatePack() + "/promotion_demo/" + slug + ".png", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Ids count from 1 and the names go into the JSON unescaped, so a name must hold no quote or
// backslash. An empty list gives a valid answer with an empty apps array.
std::string catalogueOf(const std::vector<std::string>& names) {
    std::string body = R"({"code":0,"data":{"apps":[)";
    for (size_t i = 0; i < names.size(); ++i)
        body += (i ? "," : "") + std::string(R"({"app_id":)") + std::to_string(i + 1) + R"(,"app_name":")" + names[i] +
                R"(","app_link":"https://example.com/)" + names[i] + R"("})";
    return body + "]}}";
}

// A null parent gives an empty list, so a path that was not found looks the same as a panel with
// nothing to show. Only the child's own flag is asked, not that of the nodes above it.
std::vector<engine::Node*> visibleChildren(engine::Node* parent) {
    std::vector<engine::Node*> out;
    if (parent)
        for (engine::Node* child : parent->children())
            if (child->visible()) out.push_back(child);
    return out;
}

// Counts direct children of the running scene only, which is where these panels are added; each
// match adds 1 to the sum.
int countInScene(const char* className) {
    int n = 0;
    if (engine::Scene* scene = engine::Director::instance().runningScene())
        for (engine::Node* child : scene->children()) n += child->className() == className;
    return n;
}

// The game on the home screen, talking to our own loopback catalogue server.
class PromotionPanelsTest : public PromotionServerTest {
protected:
    // Server answers a test wants to change from the start must be set before this call, as the
    // catalogues are requested during the launch.
    void launchHome() {
        harness_.launch();
        harness_.wait(1);
    }
    // A catalogue that arrives with no apps in it counts as received; one whose request fails does
    // not, so tests with a failing request cannot wait on this at the start.
    bool allArrived() {
        return waitUntil([] { return AppManager::getInstance()->getIsAllReceived(); });
    }
    // Searching backwards from position 0 can only match at the start of the line, which makes
    // this a prefix test.
    bool logged(std::string_view start) const {
        for (const std::string& line : log_)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    }
    TuiChuView* exitPanel() {
        if (engine::Scene* scene = engine::Director::instance().runningScene())
            for (engine::Node* child : scene->children())
                if (auto* panel = dynamic_cast<TuiChuView*>(child)) return panel;
        return nullptr;
    }
    // Null while the panel is closed or has no UI yet; visibleChildren takes that as no slots.
    engine::Node* exitSlots() {
        TuiChuView* panel = exitPanel();
        return panel && panel->getUINode() ? panel->getUINode()->childByName("gengduo") : nullptr;
    }
};

// The draws are kept as ordered lists, so the same six apps in another order count as a different
// draw. Two different draws among the four openings are enough to pass, since chance may repeat
// one.
TEST_F(PromotionPanelsTest, TheCataloguesFillTheExitPanelWithADifferentDrawEachTimeAndNoRepeats) {
    launchHome();
    ASSERT_TRUE(allArrived());
    std::set<std::vector<std::string>> draws;
    for (int opening = 0; opening < 4; ++opening) {
        harness_.back();
        harness_.wait(1);
        const auto shown = visibleChildren(exitSlots());
        ASSERT_EQ(shown.size(), 6u);  // eight exit-panel apps, six slots
        std::vector<std::string> names;
        // A filled slot bears its app's name, which serves both to look the app up in the
        // catalogue and to find repeats.
        for (engine::Node* slot : shown) {
            names.push_back(slot->name());
            EXPECT_NE(AppManager::getInstance()->findApp(APP_CATALOGUE_TUICHU, slot->name()), nullptr) << slot->name();
        }
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "an app shown twice";
        draws.insert(names);
        // The panel must be closed before the next round, as a back key pressed while it is open
        // brings no new one and the old draw would be read again.
        ASSERT_TRUE(harness_.tap("**/@TuiChuView/root/close"));
        harness_.wait(1);
    }
    EXPECT_GT(draws.size(), 1u) << "every opening drew the same apps";
}

// Two apps meet six slots. The names are compared as a set because the draw's order is not fixed,
// and a spare slot left visible under another name would make the sets differ.
TEST_F(PromotionPanelsTest, ACatalogueWithFewerAppsThanSlotsLeavesTheRestHidden) {
    server_->setAnswer("port/api/appList?type=1", {200, "application/json", catalogueOf({"Kite Day", "Bubble Bath"})});
    launchHome();
    ASSERT_TRUE(allArrived());
    harness_.back();
    harness_.wait(1);
    const auto shown = visibleChildren(exitSlots());
    std::set<std::string> names;
    for (engine::Node* slot : shown) names.insert(slot->name());
    EXPECT_EQ(names, (std::set<std::string>{"Kite Day", "Bubble Bath"}));
}

// The failing request is the one behind APP_CATALOGUE_CHAPIN. Waiting for all catalogues would
// never end well here, so the test waits for the log line and then for another catalogue.
TEST_F(PromotionPanelsTest, AFailedRequestIsLoggedAndTheOthersStillArrive) {
    server_->setAnswer("port/api/activityList", {503, "text/plain", "busy"});
    launchHome();
    ASSERT_TRUE(waitUntil([this] { return logged("http fail: "); }));
    ASSERT_TRUE(waitUntil([] { return AppManager::getInstance()->getIsReceived(APP_CATALOGUE_HUOBAO); }));
    EXPECT_FALSE(AppManager::getInstance()->getIsReceived(APP_CATALOGUE_CHAPIN));
    EXPECT_TRUE(AppManager::getInstance()->getApps(APP_CATALOGUE_CHAPIN).empty());
}

TEST_F(PromotionPanelsTest, AnAnswerForACatalogueAlreadyReceivedChangesNothing) {
    launchHome();
    ASSERT_TRUE(allArrived());
    const size_t before = AppManager::getInstance()->getApps(APP_CATALOGUE_TUICHU).size();
    // Handed straight to the manager under the exit catalogue's request name, as if the server had
    // answered twice. Replacing the eight apps would leave one and appending would make nine; the
    // size must stay at eight.
    AppHttpAnswer again{"http_tuichu_app", true, "", catalogueOf({"Late Comer"})};
    AppManager::getInstance()->onResponseCallback(again);
    EXPECT_EQ(AppManager::getInstance()->getApps(APP_CATALOGUE_TUICHU).size(), before);
    EXPECT_EQ(AppManager::getInstance()->findApp(APP_CATALOGUE_TUICHU, "Late Comer"), nullptr);
    // Nor does a panel's poll ask again for what is there.
    const int asked = server_->requestCount("port/api/appList?type=1");
    // The count is taken before the panel opens, because opening it is what could start another
    // request.
    harness_.back();
    harness_.wait(1);
    EXPECT_EQ(server_->requestCount("port/api/appList?type=1"), asked);
}

// With the picture answers gone the catalogues still arrive, so the slots are shown but stay
// without a picture child.
TEST_F(PromotionPanelsTest, PicturesThatArriveAfterThePanelWasBuiltFillItOnTheHalfSecondRetry) {
    for (const char* slug : {"pony_parade", "cupcake_kitchen", "ocean_friends", "tiny_vet", "space_bakery",
                             "garden_fairies", "puppy_salon", "rainbow_piano", "dino_dig", "ballet_star",
                             "pirate_puzzle", "snow_castle"})
        server_->removeAnswer(std::string("pictures/") + slug + ".png");
    launchHome();
    ASSERT_TRUE(allArrived());
    harness_.back();
    harness_.wait(1);
    auto shown = visibleChildren(exitSlots());
    ASSERT_FALSE(shown.empty());
    for (engine::Node* slot : shown) EXPECT_EQ(slot->childByName(AppIconQueue::kPictureName), nullptr);

    // The pictures come in late, all at once, as a slow server would send them.
    const std::string png = packPicture("pony_parade");
    ASSERT_FALSE(png.empty());
    // The request's name, "tuichu_" and the app's name, tells the manager whose picture it is. One
    // PNG serves them all, since only its arrival and its fit are checked.
    for (const APP_TYPE& app : AppManager::getInstance()->getApps(APP_CATALOGUE_TUICHU))
        AppManager::getInstance()->onResponseCallbackApp({"tuichu_" + app.app_name, true, "", png});
    // Just longer than the half-second retry. The slots found earlier are read again afterwards,
    // so the panel has to fill the same nodes and not build new ones.
    harness_.wait(0.6);
    for (engine::Node* slot : shown) {
        engine::Node* picture = slot->childByName(AppIconQueue::kPictureName);
        ASSERT_NE(picture, nullptr) << slot->name();
        EXPECT_LT(picture->localZ(), 0) << "the picture lies behind the slot's frame";
        EXPECT_FLOAT_EQ(picture->boundingBox().size.width, slot->contentSize().width);
    }
}

// The second press comes while the panel is only 0.2 s old. A count of exactly one rules out both
// a second panel and a press that closes the first.
TEST_F(PromotionPanelsTest, TheBackKeyOpensOneExitPanelOnly) {
    launchHome();
    harness_.back();
    harness_.wait(0.2);
    harness_.back();
    harness_.wait(1);
    EXPECT_EQ(countInScene("TuiChuView"), 1);
}

TEST_F(PromotionPanelsTest, TheYouMayLikePanelFreezesTheScreenBeneathAndResumesItWhereItStopped) {
    launchHome();
    ASSERT_TRUE(allArrived());
    engine::Node* screen = MainLayer::getInstance()->getUINode();
    ASSERT_NE(screen, nullptr);
    // A marker that moves as long as the screen runs.
    engine::Node* marker = engine::Node::create();
    screen->addChild(marker);
    // 1000 units in 10 s make 100 units a second, the measure for the checks below.
    marker->run(engine::act::moveBy(10, {1000, 0}));
    harness_.wait(1);
    const float before = marker->x();
    engine::Director::instance().runningScene()->addChild(CaiNiXiHuanView::create());
    harness_.wait(2);
    // Had the screen gone on, two seconds would have moved the marker by about 200.
    EXPECT_FLOAT_EQ(marker->x(), before) << "the screen went on beneath the panel";
    EXPECT_EQ(visibleChildren(harness_.find("**/@CaiNiXiHuanView/root/bg/kuang_root")).size(), 6u);
    ASSERT_TRUE(harness_.tap("**/@CaiNiXiHuanView/root/bg/btn_close"));
    harness_.wait(1);
    EXPECT_EQ(countInScene("CaiNiXiHuanView"), 0);
    EXPECT_GT(marker->x(), before);
    // At most one second has run since the panel closed, so about 100 units, with a fifth to
    // spare. Catching up on the two frozen seconds as well would give about 300.
    EXPECT_LT(marker->x(), before + 100 * 1.2f) << "resumed from where it stopped, not from the clock";
}

}  // namespace

namespace {

// A panel with no app to show cheers the child on instead of standing empty, and keeps away what
// only means something beside apps (the you-may-like panel's more button, which would open an
// empty wall; the wall's section titles); the apps take the cheer's place as soon as the
// catalogues are there.
struct CheeringPanel {
    const char* what;  // also the name of the test's case
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*open)();
    const char* soon;                     // her cheer
    std::vector<const char*> apps;        // where its apps show, the first its slots
    std::vector<const char*> besideApps;  // what waits with the apps
    std::vector<const char*> catalogues;  // the requests of the catalogues it shows
    const char* line;                     // the id of the cheer's words
    const char* close;
};

// Both panels depend on the type=5 request, which lets the tests below hold back the apps of
// either one by failing that request alone.
const CheeringPanel kCheeringPanels[] = {
    {"YouMayLikePanel",
     [] { engine::Director::instance().runningScene()->addChild(CaiNiXiHuanView::create()); },
     "**/@CaiNiXiHuanView/root/bg/soon", {"**/@CaiNiXiHuanView/root/bg/kuang_root"},
     {"**/@CaiNiXiHuanView/root/bg/btn_more"}, {"port/api/appList?type=5"}, "you_may_like_soon",
     "**/@CaiNiXiHuanView/root/bg/btn_close"},
    {"MoreGamesWall", [] { engine::Director::instance().runningScene()->addChild(AppView::create()); },
     "**/@AppView/**/gundong/soon", {"**/@AppView/**/gundong/xin", "**/@AppView/**/gundong/gengduo"},
     {"**/@AppView/**/gundong/xin_title", "**/@AppView/**/gundong/huobao_title"},
     {"port/api/appList?type=2", "port/api/appList?type=5"}, "games_wall_soon", "**/@AppView/**/close"},
};

// GoogleTest finds this by the argument's type and prints the panel's name in its messages in
// place of the struct's raw bytes.
void PrintTo(const CheeringPanel& panel, std::ostream* out) { *out << panel.what; }

class PanelsWithoutApps : public PromotionPanelsTest, public testing::WithParamInterface<CheeringPanel> {
protected:
    void openPanel(const CheeringPanel& panel) {
        panel.open();
        harness_.wait(1);
    }
    // One visible child in one of the groups is enough. A group that is not found counts as empty.
    bool appsShown(const CheeringPanel& panel) {
        bool any = false;
        for (const char* group : panel.apps) any = any || !visibleChildren(harness_.find(group)).empty();
        return any;
    }
    // cheers: her cheer shows, and neither the apps nor what waits with them; otherwise the reverse.
    bool cheering(const CheeringPanel& panel, bool cheers) {
        // The two directions are not each other's opposite: a missing node, or a panel that has
        // swapped only half of its parts, gives false for both. A test must therefore ask for the
        // state it expects and not negate the other.
        engine::Node* soon = harness_.find(panel.soon);
        if (!soon || soon->visible() != cheers || appsShown(panel) == cheers) return false;
        for (const char* path : panel.besideApps) {
            engine::Node* node = harness_.find(path);
            if (!node || node->visible() == cheers) return false;
        }
        return true;
    }
};

TEST_P(PanelsWithoutApps, ACatalogueThatNeverComesLeavesACheerAndAClosablePanel) {
    const CheeringPanel& panel = GetParam();
    // The wall also lists type=2, which is left alone here, and it is still expected to cheer and
    // show no app at all.
    server_->setAnswer("port/api/appList?type=5", {503, "text/plain", "busy"});
    launchHome();
    openPanel(panel);
    EXPECT_TRUE(cheering(panel, true));
    // Time for further polls, which must not clear the cheer while the apps are missing.
    harness_.wait(3);
    EXPECT_TRUE(cheering(panel, true)) << "still no app: the cheer stays";
    engine::Node* soon = harness_.find(panel.soon);
    ASSERT_NE(soon, nullptr);
    const engine::Size window = engine::Director::instance().windowSize();
    const engine::Rect box = soon->worldBox();
    EXPECT_TRUE(engine::Rect(0, 0, window.width, window.height).contains({box.midX(), box.midY()}))
        << "her cheer is on screen";
    engine::Node* line = harness_.find(std::string(panel.soon) + "/line");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->textContent(), LanguageManager::getInstance()->getInfo(panel.line));
    // Equality alone would also hold if both texts were empty.
    EXPECT_FALSE(line->textContent().empty());
    ASSERT_TRUE(harness_.tap(panel.close));
    harness_.wait(1);
    // Both panels are looked for, so the same lines serve every case of the table.
    EXPECT_TRUE(harness_.findAll("**/@CaiNiXiHuanView").empty());
    EXPECT_TRUE(harness_.findAll("**/@AppView").empty());
}

// Here the requests succeed and everything counts as received, unlike after a 503. The cheer must
// therefore depend on whether there are apps, not on whether an answer came.
TEST_P(PanelsWithoutApps, EmptyCataloguesCheerToo) {
    const CheeringPanel& panel = GetParam();
    for (const char* request : panel.catalogues)
        server_->setAnswer(request, {200, "application/json", catalogueOf({})});
    launchHome();
    ASSERT_TRUE(allArrived());
    openPanel(panel);
    EXPECT_TRUE(cheering(panel, true));
}

// The panel stays open throughout, so the change has to come from its own polling and not from
// building it anew.
TEST_P(PanelsWithoutApps, AppsThatArriveWhileItIsOpenTakeTheCheersPlace) {
    const CheeringPanel& panel = GetParam();
    server_->setAnswer("port/api/appList?type=5", {503, "text/plain", "busy"});
    launchHome();
    openPanel(panel);
    EXPECT_TRUE(cheering(panel, true));
    server_->setDemoAnswers();  // the server is well again: the next retry brings the apps
    harness_.wait(8);
    ASSERT_TRUE(allArrived());
    ASSERT_TRUE(waitUntil([&] { return cheering(panel, false); }));
    // Only the first group is counted, so a panel's six slots must come first in its list of apps.
    EXPECT_EQ(visibleChildren(harness_.find(panel.apps.front())).size(), 6u);
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Panels, PanelsWithoutApps, testing::ValuesIn(kCheeringPanels),
                         [](const testing::TestParamInfo<CheeringPanel>& info) { return info.param.what; });

}  // namespace
