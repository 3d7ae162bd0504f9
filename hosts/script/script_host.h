#pragma once
// The host of scripts and tests: answers as the script says and records every call with the
// frame-clock time. Every method of the helper class exists unless the script removed it; a
// text-returning method answers the reply the script set, else "".

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/platform/host.h"
#include "hosts/script/host_call.h"

namespace script_host {

class ScriptHost : public Host {
public:
    using Clock = std::function<double()>;
    // Without a clock the director's is used.
    explicit ScriptHost(Clock clock = {});

    std::optional<std::string> call(std::string_view method, std::string_view signature,
                                    std::optional<std::string_view> arg = std::nullopt) override;

    void setReply(const std::string& method, std::string text);
    void setMissing(const std::string& method);
    const std::vector<HostCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

private:
    Clock clock_;
    std::map<std::string, std::string, std::less<>> replies_;
    std::set<std::string, std::less<>> missing_;
    std::vector<HostCall> calls_;
};

}  // namespace script_host
