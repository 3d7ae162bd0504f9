#pragma once
// Where the promotion catalogues come from. The pack names the server in kPackFile (an http or
// https base address, or kBuiltInDemo for the demo server that `play` starts itself); a command
// line address overrides it. With no address at all every request fails at once and nothing
// leaves the machine.

#include <string>
#include <string_view>

class PromotionAddress {
public:
    static constexpr std::string_view kPackFile = "promotion_server.txt";
    static constexpr std::string_view kBuiltInDemo = "demo";

    static PromotionAddress& getInstance();

    // Empty: no server. Anything but an http or https address is refused, logged and means none.
    void setBaseAddress(std::string_view base);
    const std::string& getBaseAddress() const { return base_; }

    // The request URL: base and path joined by exactly one "/". Empty with no server.
    std::string getUrl(std::string_view path) const;

    // The pack's setting, trimmed; empty when the file is missing.
    static std::string readPackSetting();

private:
    std::string base_;
};

// True for an "http://" or "https://" URL with something after the scheme (case-insensitive).
bool isWebUrl(std::string_view url);
