#pragma once
// What a request gets back, on the main thread.

#include <string>

namespace engine {

struct HttpResponse {
    bool success = false;  // a 2xx answer, read whole
    int status = 0;        // the HTTP status; 0 when no answer came
    std::string error;     // why it failed; for a non-2xx answer its status ("HTTP 404")
    std::string body;      // what arrived, up to the cap
    std::string tag;       // the caller's tag, handed back
};

// Bounds on every transfer; a server that is slow or silent costs at most these.
struct HttpLimits {
    long connectMs = 10'000;
    long totalMs = 30'000;
    // Slower than this many bytes a second for this long counts as stalled.
    long lowSpeedBytes = 64;
    long lowSpeedSeconds = 10;
    long maxRedirects = 3;
};

}  // namespace engine
