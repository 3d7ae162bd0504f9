/*
 * Answers each host call with no value through one static host, which is handed out or installed
 * on request.
 */
#include "hosts/none/none_host.h"

#include "game/platform/host.h"

namespace {
class NoneHost : public Host {
public:
    std::optional<std::string> call(std::string_view, std::string_view, std::optional<std::string_view>) override {
        return std::nullopt;
    }
};
}  // namespace

Host* noneHost() {
    static NoneHost host;
    return &host;
}

void installNoneHost() { Host::install(noneHost()); }
