/*
 * Fetches URLs on one worker thread that drives several libcurl transfers together through a multi
 * handle. get() queues a request under the mutex and wakes the worker; run() turns queued requests
 * into CurlTransfer objects and passes finished ones to deliver(), which posts the call-back to
 * the director. The mutex guards the queue, the limits and the stop flag, while the running
 * transfers belong to the worker alone.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/director.h"
#include "engine/net/curl_transfer.h"

namespace engine {
namespace {

// More would only queue behind one another on a phone's link; libcurl keeps the rest waiting.
constexpr long kMaxConnections = 6;
// The worker sleeps this long at most when nothing happens; get() and shutdown() wake it at once.
constexpr int kIdleWaitMs = 1000;

bool schemeAllowed(const std::string& url) {
    auto starts = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

}  // namespace

Http& Http::instance() {
    static Http http;
    return http;
}

Http::Http() {
    // The director must outlive the worker that posts to it: built first, it is destroyed last.
    Director::instance();
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Http::~Http() {
    shutdown();
    curl_global_cleanup();
}

void Http::setLimits(const HttpLimits& limits) {
    std::lock_guard lock(mutex_);
    limits_ = limits;
}

HttpLimits Http::limits() const {
    std::lock_guard lock(mutex_);
    return limits_;
}

void Http::deliver(Callback callback, HttpResponse response) {
    if (!callback) return;
    Director::instance().post([callback = std::move(callback), response = std::move(response)] { callback(response); });
}

void Http::get(std::string url, std::string tag, size_t maxBody, Callback callback) {
    if (!schemeAllowed(url)) {
        HttpResponse refused;
        refused.tag = std::move(tag);
        refused.error = "only http and https are fetched: " + url.substr(0, 64);
        deliver(std::move(callback), std::move(refused));
        return;
    }
    std::lock_guard lock(mutex_);
    // The limits are copied into the request, so a later setLimits() does not change transfers
    // already queued or running.
    queue_.push_back({std::move(url), std::move(tag), maxBody, limits_, std::move(callback)});
    if (!worker_.joinable()) {
        // shutdown() leaves stop_ true, so it is cleared before a new worker starts. The multi
        // handle is also set first, because run() reads it without the lock.
        stop_ = false;
        multi_ = curl_multi_init();
        curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
        worker_ = std::thread([this] { run(); });
    } else {
        // libcurl remembers a wake-up sent while the worker is not polling and ends its next poll
        // at once, so a request queued just after the drain does not wait out the idle second.
        curl_multi_wakeup(multi_);
    }
}

void Http::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (!worker_.joinable()) return;
        stop_ = true;
        queue_.clear();
        curl_multi_wakeup(multi_);
    }
    // Joined with the lock released, since run() needs the lock to see stop_ and would otherwise
    // never end. The worker detaches its easy handles before it returns, so the multi handle can
    // then be cleaned up.
    worker_.join();
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
}

void Http::run() {
    CURLM* multi = multi_;
    std::unordered_map<CURL*, std::unique_ptr<CurlTransfer>> running;
    for (;;) {
        std::vector<Request> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stop_) break;
            while (!queue_.empty()) {
                fresh.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        for (Request& request : fresh) {
            auto transfer = std::make_unique<CurlTransfer>(std::move(request));
            if (!transfer->ready() || curl_multi_add_handle(multi, transfer->easy()) != CURLM_OK) {
                HttpResponse failed;
                failed.tag = transfer->request().tag;
                failed.error = "the transfer could not be set up";
                deliver(transfer->takeCallback(), std::move(failed));
                continue;
            }
            // libcurl reports a finished transfer by its easy handle, hence the key. The transfer
            // itself must keep its heap address, because libcurl holds pointers into it.
            running.emplace(transfer->easy(), std::move(transfer));
        }

        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto found = running.find(msg->easy_handle);
            if (found == running.end()) continue;
            std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
            running.erase(found);
            curl_multi_remove_handle(multi, transfer->easy());
            HttpResponse response = transfer->finish(msg->data.result);
            deliver(transfer->takeCallback(), std::move(response));
        }
        curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
    }
    // Abandoned: no answer is posted for what was still running.
    for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
}

}  // namespace engine
