#pragma once
// The static methods of the host's helper class, by exact name and signature.

#include <string_view>

namespace script_host {

struct HostMethod {
    std::string_view name;
    std::string_view signature;
};

inline constexpr std::string_view kVoid = "()V";
inline constexpr std::string_view kReturnsText = "()Ljava/lang/String;";
inline constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";

inline constexpr HostMethod kHostMethods[] = {
    {"showBanner", kVoid},           {"hideBanner", kVoid},
    {"getBannerHeight", kReturnsText}, {"setBannerY", kTakesText},
    {"showInterstitial", kVoid},     {"showRewardVideo", kVoid},
    {"onExit", kVoid},               {"showCommon", kVoid},
    {"onCommon", kVoid},             {"onMore", kVoid},
    {"getLanguage", kReturnsText},   {"onYinSiZhengCe", kVoid},
    {"onApp", kTakesText},           {"showSplash", kVoid},
    {"getSDPictures", kReturnsText}, {"savePrintScreen", kVoid},
    {"sendEmailPrintScreen", kVoid},
};

// The signature the helper class declares for a method, or empty when it has no such method.
constexpr std::string_view signatureOf(std::string_view name) {
    for (const auto& m : kHostMethods)
        if (m.name == name) return m.signature;
    return {};
}

}  // namespace script_host
