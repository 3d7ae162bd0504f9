#include "engine/net/curl_transfer.h"

#include <utility>

namespace engine {

CurlTransfer::CurlTransfer(Http::Request request) : request_(std::move(request)) {
    easy_ = curl_easy_init();
    if (!easy_) return;
    const HttpLimits& l = request_.limits;
    bool ok = curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str()) == CURLE_OK &&
              // Also after a redirect: a server must not send the client to file:// or anything else.
              curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, l.maxRedirects) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, l.connectMs) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, l.totalMs) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, l.lowSpeedBytes) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, l.lowSpeedSeconds) == CURLE_OK &&
              // The resolver must not use signals: they would land on whatever thread the game runs.
              curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
              // Refuses an announced length over the cap before any byte of the body is read; the
              // write call-back catches the rest (chunked answers, lying lengths, compression).
              curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxBody)) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_USERAGENT, "spotlight/1") == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBytes) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_) == CURLE_OK &&
              curl_easy_setopt(easy_, CURLOPT_PRIVATE, this) == CURLE_OK;
    if (!ok) {
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }
}

CurlTransfer::~CurlTransfer() {
    if (easy_) curl_easy_cleanup(easy_);
}

size_t CurlTransfer::onBytes(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    size_t bytes = size * count;
    if (bytes > t->request_.maxBody - t->body_.size()) {
        t->overCap_ = true;
        return 0;  // anything but `bytes` aborts the transfer
    }
    t->body_.append(data, bytes);
    return bytes;
}

HttpResponse CurlTransfer::finish(CURLcode code) {
    HttpResponse r;
    r.tag = request_.tag;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    r.status = static_cast<int>(status);
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
        r.error = "body over " + std::to_string(request_.maxBody) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = errorText_[0] ? errorText_ : curl_easy_strerror(code);
    } else if (status < 200 || status > 299) {
        r.error = "HTTP " + std::to_string(status);
    } else {
        r.success = true;
    }
    // A failed transfer's partial body is no use to anyone and may be large.
    if (r.success || code == CURLE_OK) r.body = std::move(body_);
    return r;
}

}  // namespace engine
