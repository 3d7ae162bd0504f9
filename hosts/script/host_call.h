#pragma once
// One request the game made of the host, as the script host saw it.

#include <optional>
#include <string>

namespace script_host {

struct HostCall {
    double time = 0;                 // frame clock, seconds
    std::string method;
    std::string signature;
    std::optional<std::string> arg;  // for the methods that take text
    bool found = true;               // false: the lookup failed, the host did nothing

    // {"t":0.5,"method":"showBanner","sig":"()V","arg":null}, plus "missing":true on a failed lookup.
    std::string json() const;
};

}  // namespace script_host
