// The promotion client against a loopback server in trouble: it must neither hammer the server
// nor flood the log, and must still take the catalogues once the server is well again.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/promotion/app_manager.h"
#include "promotion_server_fixture.h"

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

}  // namespace
