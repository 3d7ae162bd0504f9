#include "apps/spotlight/demo_catalogue/demo_catalogue_server.h"

#include <httplib.h>

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "apps/spotlight/demo_catalogue/demo_publisher.h"

struct DemoCatalogueServer::State {
    std::string pictureDir;
    httplib::Server server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;  // the answers and counts are read by the server's threads
    std::map<std::string, Answer> answers;
    std::map<std::string, int> counts;
    int total = 0;
};

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? bytes.str() : std::string();
}

// The target as the game wrote it: path without the leading "/", then the query as sent.
std::string targetOf(const httplib::Request& req) {
    std::string target = req.target.empty() ? req.path : req.target;
    if (!target.empty() && target.front() == '/') target.erase(0, 1);
    return target;
}

}  // namespace

DemoCatalogueServer::DemoCatalogueServer(std::string pictureDir) : state_(std::make_unique<State>()) {
    state_->pictureDir = std::move(pictureDir);
    // One answer per connection: a kept-alive connection holds stop() (and the test that calls
    // it) for the whole keep-alive time-out, and on the loopback a new connection costs nothing.
    state_->server.set_keep_alive_max_count(1);
    state_->server.set_read_timeout(2, 0);
    state_->server.set_write_timeout(2, 0);
    state_->server.Get(".*", [s = state_.get()](const httplib::Request& req, httplib::Response& res) {
        const std::string target = targetOf(req);
        std::lock_guard lock(s->mutex);
        ++s->counts[target];
        ++s->total;
        auto it = s->answers.find(target);
        if (it == s->answers.end()) {
            res.status = 404;
            return;
        }
        res.status = it->second.status;
        res.set_content(it->second.body, it->second.contentType.c_str());
    });
}

DemoCatalogueServer::~DemoCatalogueServer() { stop(); }

bool DemoCatalogueServer::start() {
    if (state_->port > 0) return true;
    const int port = state_->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return false;
    state_->port = port;
    setDemoAnswers();
    state_->thread = std::thread([s = state_.get()] { s->server.listen_after_bind(); });
    return true;
}

void DemoCatalogueServer::stop() {
    if (state_->port <= 0) return;
    state_->server.stop();
    if (state_->thread.joinable()) state_->thread.join();
    state_->port = -1;
}

std::string DemoCatalogueServer::baseUrl() const {
    return state_->port > 0 ? "http://127.0.0.1:" + std::to_string(state_->port) : std::string();
}

void DemoCatalogueServer::setAnswer(const std::string& target, Answer answer) {
    std::lock_guard lock(state_->mutex);
    state_->answers[target] = std::move(answer);
}

void DemoCatalogueServer::removeAnswer(const std::string& target) {
    std::lock_guard lock(state_->mutex);
    state_->answers.erase(target);
}

void DemoCatalogueServer::setDemoAnswers() {
    const std::string base = baseUrl();
    std::lock_guard lock(state_->mutex);
    state_->answers.clear();
    for (const std::string& path : demoCataloguePaths())
        state_->answers[path] = Answer{200, "application/json", demoCatalogueBody(path, base)};
    if (state_->pictureDir.empty()) return;
    for (const DemoApp& app : demoPublisherApps()) {
        const std::string name = std::string(app.slug) + ".png";
        std::string png = readFile(state_->pictureDir + "/" + name);
        if (!png.empty()) state_->answers["pictures/" + name] = Answer{200, "image/png", std::move(png)};
    }
}

int DemoCatalogueServer::requestCount(const std::string& target) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->counts.find(target);
    return it == state_->counts.end() ? 0 : it->second;
}

int DemoCatalogueServer::totalRequests() const {
    std::lock_guard lock(state_->mutex);
    return state_->total;
}

std::string startDemoCatalogueServer(const std::string& packRoot) {
    // Lives as long as the process; the game may ask for pictures until the window closes.
    static DemoCatalogueServer* server = [&packRoot] {
        auto* s = new DemoCatalogueServer(packRoot + "/promotion_demo");
        if (!s->start()) {
            delete s;
            return static_cast<DemoCatalogueServer*>(nullptr);
        }
        return s;
    }();
    return server ? server->baseUrl() : std::string();
}
