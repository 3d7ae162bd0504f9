#include "game/promotion/app_http.h"

#include "engine/core/director.h"

// Until the engine's HTTP client is linked in, a request fails as an unreachable server does:
// on the main thread, in the next frame.
void sendAppHttp(const std::string& url, const std::string& tag, size_t maxBody, AppHttpDone done) {
    engine::Director::instance().post([tag, done = std::move(done)] {
        AppHttpAnswer answer;
        answer.tag = tag;
        answer.error = "no http client";
        done(answer);
    });
}
