/*
 * Passes a GET to the engine's HTTP client and copies the reply into an AppHttpAnswer, so that
 * callers need no engine type.
 */
#include "game/promotion/app_http.h"

#include "engine/net/http.h"

void sendAppHttp(const std::string& url, const std::string& tag, size_t maxBody, AppHttpDone done) {
    engine::Http::instance().get(url, tag, maxBody, [done = std::move(done)](const engine::HttpResponse& r) {
        AppHttpAnswer answer;
        answer.tag = r.tag;
        answer.succeeded = r.success;
        answer.error = r.error;
        answer.body = r.body;
        done(answer);
    });
}
