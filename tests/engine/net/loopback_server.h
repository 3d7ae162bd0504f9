#pragma once
// An HTTP server on 127.0.0.1 for the tests, on a port the system picks, with the answers the
// client must cope with.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
public:
    static constexpr size_t kChunk = 64 * 1024;
    static constexpr size_t kMostStreamed = 16u << 20;  // the endless body ends here at the latest

    LoopbackServer() {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer until the test is over, or a few seconds at most.
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // Chunked, so no length is announced: only counting the bytes catches it.
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= kMostStreamed) {
                    sink.done();
                    return true;
                }
                std::string chunk(kChunk, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server_.Get("/announced-big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(256 * 1024, 'y'), "application/octet-stream");
        });
        redirect("/to-ok", "/ok");
        redirect("/to-file", "file:///etc/hostname");
        redirect("/to-ftp", "ftp://127.0.0.1/x");
        redirect("/loop", "/loop");
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the loop runs would be lost, and the join would wait for ever.
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    bool listening() const { return port_ > 0; }

private:
    void redirect(const std::string& from, const std::string& to) {
        server_.Get(from, [this, to](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(to.front() == '/' ? url(to) : to);
        });
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
};
