/*
 * Runs the HTTP client against a real server on the loopback address and checks what its callbacks
 * receive. A request is queued with get(), and its answer is delivered by a later Director tick on
 * the thread that ticks, so the tests must keep ticking until it comes. The client and the
 * director are process-wide singletons; the fixture therefore sets their state before a test and
 * puts it back after. Failures are a table of paths and limits, each expected to end in an
 * ordinary answer with success false, a status and an error text.
 */
#include "engine/net/http.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "engine/core/director.h"
#include "engine/net/loopback_server.h"

using engine::Director;
using engine::Http;
using engine::HttpLimits;
using engine::HttpResponse;

namespace {

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.listening());
        Director::instance().reset();
        HttpLimits limits;
        // The total of 4 seconds is shorter than the 5 seconds for which the server may hold
        // /slow, so the client is the one to give up first.
        limits.connectMs = 2000;
        limits.totalMs = 4000;
        Http::instance().setLimits(limits);
    }
    // The client is shut down first, while the server and the fixture still exist, so transfers
    // left over from a test are abandoned. The default limits then go back for whichever test uses
    // the singleton next.
    void TearDown() override {
        Http::instance().shutdown();
        Http::instance().setLimits(HttpLimits());
        Director::instance().reset();
    }

    // Ticks frames until every answer asked for came. Bounded, so that a fault fails the test
    // instead of hanging it.
    void tickUntil(const std::function<bool()>& done) {
        // 2000 rounds of 5 ms allow at least 10 seconds, well past the 4 second transfer limit, so
        // a request that times out still gets its answer delivered here.
        for (int i = 0; i < 2000 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Director::instance().tick(Director::kFixedStep);
        }
    }
    // Turns the callback into a return value: the callback fills a local while tickUntil runs the
    // frames. An empty optional means that the rounds ran out with no answer.
    std::optional<HttpResponse> fetch(const std::string& url, size_t maxBody = 1u << 20) {
        std::optional<HttpResponse> answer;
        Http::instance().get(url, "tag-1", maxBody, [&](const HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread_);
            answer = r;
        });
        tickUntil([&] { return answer.has_value(); });
        return answer;
    }

    LoopbackServer server_;
    // Taken when the fixture is built, on the thread that also runs the test body and its ticks.
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(HttpTest, A2xxAnswerSucceedsWithItsBodyAndTag) {
    auto r = fetch(server_.url("/ok"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->success);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "hello");
    EXPECT_EQ(r->tag, "tag-1");
    EXPECT_EQ(r->error, "");
}

TEST_F(HttpTest, RedirectsBetweenHttpPagesAreFollowed) {
    auto r = fetch(server_.url("/to-ok"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->success);
    EXPECT_EQ(r->body, "hello");
}

TEST_F(HttpTest, AnswersWaitForTheStartOfTheNextFrame) {
    bool answered = false;
    // A refused scheme is answered without any network, yet not from inside get().
    Http::instance().get("file:///etc/hostname", "t", 100, [&](const HttpResponse&) { answered = true; });
    EXPECT_FALSE(answered);
    Director::instance().tick(Director::kFixedStep);
    EXPECT_TRUE(answered);
}

TEST_F(HttpTest, RequestsInFlightTogetherEachGetTheirOwnAnswer) {
    // Keyed by tag because the answers may come in any order. The wait ends at four different
    // tags, so two answers under one tag would not satisfy it; the one 404 shows that a failure
    // stays with its own request.
    std::map<std::string, HttpResponse> answers;
    const char* tags[] = {"http_tuichu_app", "http_xin_app", "http_huobao_app", "http_chapin_app"};
    for (const char* tag : tags) {
        Http::instance().get(server_.url(std::string(tag) == "http_xin_app" ? "/missing" : "/ok"), tag, 1000,
                             [&](const HttpResponse& r) { answers[r.tag] = r; });
    }
    tickUntil([&] { return answers.size() == 4; });
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers["http_tuichu_app"].success);
    EXPECT_FALSE(answers["http_xin_app"].success);
    EXPECT_EQ(answers["http_xin_app"].status, 404);
    EXPECT_TRUE(answers["http_chapin_app"].success);
}

TEST_F(HttpTest, ShutdownAbandonsTransfersInFlight) {
    bool answered = false;
    Http::instance().get(server_.url("/slow"), "t", 100, [&](const HttpResponse&) { answered = true; });
    // A few frames let the transfer get going while the server holds the answer. The same number
    // after shutdown() would deliver any answer still queued.
    for (int i = 0; i < 5; ++i) Director::instance().tick(Director::kFixedStep);
    Http::instance().shutdown();
    for (int i = 0; i < 5; ++i) Director::instance().tick(Director::kFixedStep);
    EXPECT_FALSE(answered);
    // And the client works again afterwards.
    auto r = fetch(server_.url("/ok"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->success);
}

struct Failure {
    const char* what;
    std::string path;    // below the server, or a whole URL
    size_t maxBody;
    long totalMs;
    int status;          // expected status
    const char* error;   // part of the expected error text
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.what; }

class HttpFailure : public HttpTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(HttpFailure, IsAnAnswerWithSuccessFalseAndTheReason) {
    const Failure& f = GetParam();
    // Starting from the current limits keeps the fixture's connect limit; only the total changes.
    // It has to be set before fetch() starts the transfer, as with the 300 ms of the slow case.
    HttpLimits limits = Http::instance().limits();
    limits.totalMs = f.totalMs;
    Http::instance().setLimits(limits);
    // Paths beginning with a slash go to the loopback server; anything else is already a whole
    // URL. The path must not be empty, since front() reads its first character.
    std::string url = f.path.front() == '/' ? server_.url(f.path) : f.path;
    auto r = fetch(url, f.maxBody);
    ASSERT_TRUE(r) << "no answer";
    EXPECT_FALSE(r->success);
    EXPECT_EQ(r->status, f.status);
    EXPECT_NE(r->error.find(f.error), std::string::npos) << r->error;
    EXPECT_EQ(r->tag, "tag-1");
    EXPECT_LE(r->body.size(), f.maxBody);
}

// Status 0 stands for cases where no HTTP answer arrived. A refused redirect keeps the 302 that
// asked for it, and a body over the cap keeps its 200. "onnect" matches the word with either a
// capital or a small first letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpFailure,
    ::testing::Values(
        Failure{"not found", "/missing", 1000, 4000, 404, "HTTP 404"},
        Failure{"slow server", "/slow", 1000, 300, 0, "timed out"},
        Failure{"endless body without a length", "/endless", 100 * 1024, 4000, 200, "body over 102400 bytes"},
        Failure{"announced body over the cap", "/announced-big", 100 * 1024, 4000, 200, "body over 102400 bytes"},
        Failure{"file scheme", "file:///etc/hostname", 1000, 4000, 0, "only http and https"},
        Failure{"ftp scheme", "ftp://127.0.0.1/x", 1000, 4000, 0, "only http and https"},
        Failure{"redirect to a file", "/to-file", 1000, 4000, 302, "file"},
        Failure{"redirect to ftp", "/to-ftp", 1000, 4000, 302, "ftp"},
        Failure{"endless redirects", "/loop", 1000, 4000, 302, "redirects"},
        Failure{"refused connection", "http://127.0.0.1:1/", 1000, 4000, 0, "onnect"}),
    [](const ::testing::TestParamInfo<Failure>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "not found" becomes
        // "not_found". The cast matters because isalnum is undefined for negative char values.
        for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
