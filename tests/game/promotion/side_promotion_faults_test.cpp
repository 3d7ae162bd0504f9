// The promotion client against a loopback server in trouble: it must neither hammer the server
// nor flood the log, and must still take the catalogues once the server is well again.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <fstream>
#include <sstream>

#include "engine/core/director.h"
#include "engine/media/image.h"
#include "game/promotion/app_manager.h"
#include "tests/game/promotion/promotion_server_fixture.h"

namespace {

constexpr const char* kCatalogueTargets[] = {"port/api/appList?type=1", "port/api/appList?type=2",
                                             "port/api/appList?type=5", "port/api/activityList"};

class PromotionFaultsTest : public PromotionServerTest {
protected:
    // Game time with the exit panel open, whose poll asks every tenth of a second for what is
    // missing. Answers come from another thread, so a little real time passes between frames.
    void pollFor(double seconds) {
        for (int f = 0; f < int(seconds * 60); f += 3) {
            harness_.frames(3);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    void openExitPanel() {
        harness_.launch();
        harness_.wait(1);
        harness_.back();
    }
    long linesStarting(std::string_view start) const {
        return std::count_if(log_.begin(), log_.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
};

struct Trouble {
    const char* what;
    DemoCatalogueServer::Answer answer;
};

class PromotionTrouble : public PromotionFaultsTest, public testing::WithParamInterface<Trouble> {};

TEST_P(PromotionTrouble, AFailingServerIsAskedAFewTimesALaunchForEachCatalogue) {
    for (const char* target : kCatalogueTargets) server_->setAnswer(target, GetParam().answer);
    openExitPanel();
    pollFor(60);
    for (const char* target : kCatalogueTargets) {
        SCOPED_TRACE(target);
        EXPECT_GE(server_->requestCount(target), 2);  // it did try again
        EXPECT_LE(server_->requestCount(target), AppManager::kMaxTries);
    }
    EXPECT_LE(linesStarting("http fail: "), 1);
    EXPECT_FALSE(AppManager::getInstance()->getIsAllReceived());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PromotionTrouble,
    testing::Values(Trouble{"error_status", {500, "text/plain", "down"}},
                    Trouble{"not_json", {200, "application/json", "<html>maintenance</html>"}},
                    Trouble{"no_catalogue", {200, "application/json", R"({"code":1,"msg":"later"})"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PromotionFaultsTest, ACatalogueThatFailedArrivesWhenTheServerIsWellAgain) {
    server_->setAnswer(kCatalogueTargets[0], {503, "text/plain", "busy"});
    openExitPanel();
    for (int i = 0; i < 200 && server_->requestCount(kCatalogueTargets[0]) < 2; ++i) pollFor(0.1);
    ASSERT_GE(server_->requestCount(kCatalogueTargets[0]), 2);
    server_->setDemoAnswers();
    pollFor(30);
    EXPECT_TRUE(AppManager::getInstance()->getIsAllReceived());
}

// Many large pictures, every one within its own limits: kept shrunk to the slot's size at the
// window's scale and, all together, within the budget; a picture dropped for memory comes again
// when a panel shows its app.
TEST_F(PromotionFaultsTest, LargePicturesAreKeptShrunkAndWithinTheirBudget) {
    engine::Ref<engine::Image> big(engine::Image::create(1024, 1024));
    for (int i = 0; i < 1024 * 1024; ++i) std::copy_n("\x90\xc8\xff\xff", 4, big->data() + i * 4);
    const std::string file = testing::TempDir() + "/promotion-big.png";
    ASSERT_TRUE(big->savePng(file));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream png;
    png << in.rdbuf();

    const int kAppsPerCatalogue = 15;
    for (int c = 0; c < 4; ++c) {
        std::string body = R"({"code":0,"data":{"apps":[)";
        for (int i = 0; i < kAppsPerCatalogue; ++i) {
            const std::string name = "Big " + std::to_string(c) + "-" + std::to_string(i);
            const std::string target = "pictures/big" + std::to_string(c) + "_" + std::to_string(i) + ".png";
            const std::string url = server_->baseUrl() + "/" + target;
            server_->setAnswer(target, {200, "image/png", png.str()});
            body += (i ? "," : "") + std::string(R"({"app_id":)") + std::to_string(i + 1) + R"(,"app_name":")" + name +
                    R"(","app_link":"https://example.com/a","app_image":")" + url + R"(","ac_image1":")" + url + R"("})";
        }
        server_->setAnswer(kCatalogueTargets[c], {200, "application/json", body + "]}}"});
    }
    PromotionPictures& pictures = AppManager::getInstance()->getPictures();
    const size_t budget = 1u << 20;
    pictures.setBudget(budget);
    openExitPanel();
    const int side = AppManager::getPictureSide();
    EXPECT_LT(side, 1024);
    const int asked = 4 * kAppsPerCatalogue;
    ASSERT_TRUE(waitUntil([&] {
        int answered = 0;
        for (int c = 0; c < 4; ++c)
            for (int i = 0; i < kAppsPerCatalogue; ++i)
                answered += server_->requestCount("pictures/big" + std::to_string(c) + "_" + std::to_string(i) + ".png");
        return answered >= asked && pictures.size() > 0;
    }));
    pollFor(1);
    EXPECT_LE(pictures.bytes(), budget);
    EXPECT_LT(pictures.size(), size_t(asked));  // some went for memory
    int withPicture = 0;
    for (int c = 0; c < 4; ++c)
        for (const APP_TYPE& app : AppManager::getInstance()->getApps(static_cast<APP_CATALOGUE>(c)))
            if (app.picture) {
                ++withPicture;
                EXPECT_LE(std::max(app.picture->width(), app.picture->height()), side);
            }
    EXPECT_EQ(size_t(withPicture), pictures.size());

    // The exit panel's slots all get their pictures, the dropped ones asked for again.
    EXPECT_TRUE(waitUntil([] {
        engine::Scene* scene = engine::Director::instance().runningScene();
        int filled = 0, shown = 0;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (n->name().rfind("Big ", 0) == 0 && n->visible()) {
                ++shown;
                filled += n->childByName("app_picture") != nullptr;
            }
            for (engine::Node* child : n->children()) walk(child);
        };
        walk(scene);
        return shown > 0 && filled == shown;
    }));
    EXPECT_LE(pictures.bytes(), budget);
    pictures.setBudget(PromotionPictures::kDefaultBudgetBytes);
}

}  // namespace
