/*
 * Writes one recorded host call as a single JSON object by joining text, with quoting and number
 * formatting left to the engine's JSON helpers.
 */
#include "hosts/script/host_call.h"

#include "engine/io/json_text.h"

namespace script_host {

std::string HostCall::json() const {
    std::string out = "{\"t\":" + engine::jsonSeconds(time) + ",\"method\":" + engine::jsonQuote(method) +
                      ",\"sig\":" + engine::jsonQuote(signature) + ",\"arg\":" +
                      (arg ? engine::jsonQuote(*arg) : std::string("null"));
    if (!found) out += ",\"missing\":true";
    return out + "}";
}

}  // namespace script_host
