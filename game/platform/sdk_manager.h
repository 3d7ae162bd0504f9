#pragma once
// The one place where the game calls the host layer, and where the host's three callbacks land.
// Every request is a lookup of the host helper's method by name and signature; a failed lookup
// makes the request do nothing.

#include <optional>
#include <string>
#include <string_view>

class SDKManager {
public:
    static void showBanner();
    static void changeBanner();
    static void hideBanner();
    static float getBannerHeight();
    static void setBannerY();
    static void showInterstial();
    static bool isRewardVideoLoader();
    static void showRewardVideo();
    static void onExit();
    static void showCommon();
    static void onCommon();
    static void onMore();
    static void getLanguage();
    static void onYinSiZhengCe();
    static void onApp(const std::string& link);
    static void showSplash();

    // The host's callbacks, also reachable from inside the game.
    static void onRewardVideoClose();
    static void onRewardVideoSuccess();
    static void onBannerSuccess();

    // The reply of a "()Ljava/lang/String;" method, or none when the host lacks the method.
    static std::optional<std::string> callString(std::string_view method);
    // A "()V" method; false when the host lacks it.
    static bool callVoid(std::string_view method);

    // Leading decimal digits, as the host writes its numbers; no digits reads as 0.
    static int parseLeadingInt(std::string_view text);
    // Height of the unsafe strip at the top of the window.
    static float topUnsafeHeight();
};
