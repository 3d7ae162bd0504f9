#pragma once
// A small HTTP server on the loopback interface that answers the game's promotion requests: the
// demo publisher's four catalogues and their pictures. Tests replace single answers with their own
// (failures, hostile bodies) and count what the game asked for.

#include <memory>
#include <string>

class DemoCatalogueServer {
public:
    struct Answer {
        int status = 200;
        std::string contentType = "application/json";
        std::string body;
    };

    // pictureDir: where the demo pictures ("<slug>.png") are; empty serves none.
    explicit DemoCatalogueServer(std::string pictureDir = {});
    ~DemoCatalogueServer();  // stops and joins
    DemoCatalogueServer(const DemoCatalogueServer&) = delete;
    DemoCatalogueServer& operator=(const DemoCatalogueServer&) = delete;

    // Binds 127.0.0.1 on a free port and serves from a thread of its own. False when it cannot.
    bool start();
    void stop();
    // "http://127.0.0.1:PORT", empty before start.
    std::string baseUrl() const;

    // target: the request path without its leading "/", with its query ("port/api/appList?type=1",
    // "pictures/pony_parade.png"). A target with no answer gets 404.
    void setAnswer(const std::string& target, Answer answer);
    void removeAnswer(const std::string& target);
    // Back to the demo publisher's catalogues and pictures.
    void setDemoAnswers();
    int requestCount(const std::string& target) const;
    int totalRequests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The server `play` uses when the pack names the built-in demo server: started once, on first
// call, and kept for the life of the process. Returns its base address, or empty when it could not
// be started (the panels then stay empty, as without network).
std::string startDemoCatalogueServer(const std::string& packRoot);
