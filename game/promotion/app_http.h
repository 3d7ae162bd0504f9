#pragma once
// The promotion client's one door to the network: a GET with a tag, answered on the main thread.

#include <functional>
#include <string>

struct AppHttpAnswer {
    std::string tag;
    bool succeeded = false;
    std::string error;  // why it failed, for "http fail: %s"
    std::string body;
};

using AppHttpDone = std::function<void(const AppHttpAnswer&)>;

// Bodies longer than maxBody fail. Only http and https URLs are sent.
void sendAppHttp(const std::string& url, const std::string& tag, size_t maxBody, AppHttpDone done);
