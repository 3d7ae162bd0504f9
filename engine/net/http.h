#pragma once
// GET requests over http and https on one worker thread.
//
// Answers, failures included, come back through the director's queue, so the call-back runs on
// the main thread at the start of a frame, never inside get(). Untrusted by design: only http and
// https (also after redirects, at most a few), TLS verified, time-outs on connecting, on the whole
// transfer and on a stalled one, and a cap on the body counted as the bytes arrive.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/http_response.h"

namespace engine {

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr size_t kCatalogueBytes = 4u << 20;
    static constexpr size_t kPictureBytes = 2u << 20;

    static Http& instance();
    ~Http();

    void get(std::string url, std::string tag, size_t maxBody, Callback callback);

    // For requests sent from now on.
    void setLimits(const HttpLimits& limits);
    HttpLimits limits() const;

    // Abandons the transfers in flight (their answers never come) and joins the worker. Runs at
    // exit; the next get() starts a new worker.
    void shutdown();

    struct Request {
        std::string url, tag;
        size_t maxBody = 0;
        HttpLimits limits;
        Callback callback;
    };

private:
    Http();
    void run();
    static void deliver(Callback callback, HttpResponse response);

    mutable std::mutex mutex_;
    std::deque<Request> queue_;
    HttpLimits limits_;
    std::thread worker_;
    bool stop_ = false;
    void* multi_ = nullptr;  // the worker's curl multi handle; woken when the queue changes
};

}  // namespace engine
