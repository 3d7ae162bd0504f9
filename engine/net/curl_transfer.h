#pragma once
// One GET on libcurl's easy interface, set up for untrusted servers, with its body counted against
// the cap as it arrives.

#include <curl/curl.h>

#include <string>

#include "engine/net/http.h"

namespace engine {

class CurlTransfer {
public:
    explicit CurlTransfer(Http::Request request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* easy() const { return easy_; }
    bool ready() const { return easy_ != nullptr; }  // false: libcurl refused to set it up
    // The answer once libcurl is done with the transfer (code is its result).
    HttpResponse finish(CURLcode code);
    Http::Callback takeCallback() { return std::move(request_.callback); }
    const Http::Request& request() const { return request_; }

private:
    static size_t onBytes(char* data, size_t size, size_t count, void* self);

    Http::Request request_;
    CURL* easy_ = nullptr;
    std::string body_;
    bool overCap_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
