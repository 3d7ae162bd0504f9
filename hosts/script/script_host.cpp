/*
 * Looks a call up, records it whether or not it was found, then answers from the replies the
 * script set. Replies and removals affect later calls only, and a removed method answers none even
 * if it has a reply.
 */
#include "hosts/script/script_host.h"

#include "engine/core/director.h"
#include "hosts/script/host_methods.h"

namespace script_host {

ScriptHost::ScriptHost(Clock clock) : clock_(std::move(clock)) {
    if (!clock_) clock_ = [] { return engine::Director::instance().time(); };
}

void ScriptHost::setReply(const std::string& method, std::string text) { replies_[method] = std::move(text); }

void ScriptHost::setMissing(const std::string& method) { missing_.insert(method); }

// An unknown name yields an empty signature from the table, so an empty signature must be refused
// or the two would match.
std::optional<std::string> ScriptHost::call(std::string_view method, std::string_view signature,
                                            std::optional<std::string_view> arg) {
    // Lookups go by name and signature together, as on the phone: a right name with a wrong
    // signature finds nothing.
    const bool found = !missing_.contains(method) && signatureOf(method) == signature && !signature.empty();
    HostCall record{clock_(), std::string(method), std::string(signature), std::nullopt, found};
    if (arg) record.arg = std::string(*arg);
    calls_.push_back(std::move(record));
    if (!found) return std::nullopt;
    if (signature != kReturnsText) return std::string();
    auto reply = replies_.find(method);
    return reply == replies_.end() ? std::string() : reply->second;
}

}  // namespace script_host
