/*
 * Runs the demo catalogue server on its own, asks it over real HTTP and reads the answers with the
 * game's parser, so server and game are held to the same format. Each server test starts its own
 * server before using its address, so request counts begin afresh. The last test needs no server:
 * it checks how PromotionAddress joins a base and a path, and clears that shared object
 * afterwards.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "apps/spotlight/demo_catalogue/demo_catalogue_server.h"
#include "apps/spotlight/demo_catalogue/demo_publisher.h"
#include "game/promotion/app_catalogue.h"
#include "game/promotion/app_catalogue_parser.h"
#include "game/promotion/promotion_address.h"

namespace {

std::string hostPort(const std::string& base) { return base.substr(std::string("http://").size()); }

TEST(DemoCatalogueServer, ServesTheFourCataloguesTheGameAsksFor) {
    DemoCatalogueServer server;
    ASSERT_TRUE(server.start());
    httplib::Client client("http://" + hostPort(server.baseUrl()));
    // The time limits turn a server that does not answer into a failed test, not a hanging one.
    client.set_connection_timeout(2);
    client.set_read_timeout(2);
    // Indexed like kAppCatalogues, so the order here must follow that table.
    const size_t expected[] = {8, 6, 12, 3};  // exit panel, new, popular, activity
    for (int c = 0; c < APP_CATALOGUE_COUNT; ++c) {
        auto res = client.Get(("/" + std::string(kAppCatalogues[c].path)).c_str());
        ASSERT_TRUE(res) << kAppCatalogues[c].path;
        EXPECT_EQ(res->status, 200);
        const ParsedCatalogue parsed = parseAppCatalogue(res->body, kAppCatalogues[c].logName);
        EXPECT_EQ(parsed.answer, CATALOGUE_ANSWER::CATALOGUE_APPS);
        EXPECT_EQ(parsed.apps.size(), expected[c]) << kAppCatalogues[c].path;
        for (const APP_TYPE& app : parsed.apps) {
            const std::string& picture = kAppCatalogues[c].activityPicture ? app.ac_image1 : app.app_image;
            // Finding the text at position 0 means the picture's address begins with this server's
            // own.
            EXPECT_EQ(picture.rfind(server.baseUrl() + "/pictures/", 0), 0u) << app.app_name;
            EXPECT_TRUE(isWebUrl(app.app_link));
        }
    }
    // The key is the target with its query but without the leading slash.
    EXPECT_EQ(server.requestCount("port/api/appList?type=1"), 1);
}

TEST(DemoCatalogueServer, AnswersWhatATestSetsAndCountsTheRequests) {
    DemoCatalogueServer server;
    ASSERT_TRUE(server.start());
    server.setAnswer("port/api/activityList", {500, "text/plain", "down"});
    httplib::Client client("http://" + hostPort(server.baseUrl()));
    auto failed = client.Get("/port/api/activityList");
    // The result is false only when no HTTP answer came at all; a 500 or 404 still counts as a
    // result.
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
    auto missing = client.Get("/pictures/none.png");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(server.totalRequests(), 2);
}

TEST(DemoCatalogueServer, EveryAnswerClosesItsConnectionSoStoppingWaitsOnNoIdleOne) {
    DemoCatalogueServer server;
    ASSERT_TRUE(server.start());
    httplib::Client client("http://" + hostPort(server.baseUrl()));
    client.set_keep_alive(true);  // a client asking to keep it is still told it closes
    // One target that is served and one that is missing, so the error answer is held to the same
    // rule.
    for (const char* target : {"/port/api/appList?type=1", "/pictures/none.png"}) {
        auto res = client.Get(target);
        ASSERT_TRUE(res) << target;
        EXPECT_EQ(res->get_header_value("Connection"), "close") << target;
    }
    server.stop();
    EXPECT_EQ(server.baseUrl(), "");
}

struct JoinCase {
    const char* base;
    const char* path;
    const char* url;
};

// Slashes are trimmed on both sides of the join, and a base that is empty or not a web address
// gives an empty URL.
TEST(PromotionAddress, JoinsBaseAndPathWithExactlyOneSlash) {
    const JoinCase cases[] = {
        {"http://h:1", "port/api/activityList", "http://h:1/port/api/activityList"},
        {"http://h:1/", "port/api/activityList", "http://h:1/port/api/activityList"},
        {"https://h/base//", "/port/api/appList?type=1", "https://h/base/port/api/appList?type=1"},
        {"", "port/api/activityList", ""},
        {"file:///etc", "port/api/activityList", ""},  // refused: no server
        {"ftp://h", "x", ""},
    };
    for (const JoinCase& c : cases) {
        PromotionAddress::getInstance().setBaseAddress(c.base);
        EXPECT_EQ(PromotionAddress::getInstance().getUrl(c.path), c.url) << c.base;
    }
    // The address object is shared by the whole process, so the last case's base must not stay
    // behind for other tests.
    PromotionAddress::getInstance().setBaseAddress("");
}

}  // namespace
