/*
 * Carries the game's requests to the host by method name and takes the host's callbacks back in.
 * Requests pass through one helper, which gives none when no host is installed. The banner rests
 * on two flags in DataManager, wanted and loaded, and its placeholders appear once both are set,
 * in either order. The reward video has a ready flag that showing a video clears and the success
 * callback sets; the background music stops for the video and resumes when it closes.
 */
#include "game/platform/sdk_manager.h"

#include <charconv>
#include <cctype>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "game/app/side_service_hooks.h"
#include "game/platform/host.h"
#include "game/platform/native_callbacks.h"
#include "game/state/data_manager.h"
#include "game/state/language_manager.h"
#include "game/state/sound_manager.h"

namespace {

constexpr std::string_view kVoid = "()V";
constexpr std::string_view kString = "()Ljava/lang/String;";
constexpr std::string_view kTakesString = "(Ljava/lang/String;)V";

std::optional<std::string> call(std::string_view method, std::string_view signature,
                                std::optional<std::string_view> arg = std::nullopt) {
    Host* host = Host::current();
    if (!host) return std::nullopt;
    return host->call(method, signature, arg);
}

// Works on the running scene only, and a scene may lack either node.
void setPlaceholdersVisible(bool visible) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    for (std::string_view name : {"banner_bg", "__ads"})
        if (engine::Node* n = scene->childByName(name)) n->setVisible(visible);
}

}  // namespace

std::optional<std::string> SDKManager::callString(std::string_view method) { return call(method, kString); }

// True means that the host found the method: an empty reply still counts as a value.
bool SDKManager::callVoid(std::string_view method) { return call(method, kVoid).has_value(); }

// Reads the digits after leading blanks and ignores what follows them: " 90px" gives 90. Empty
// text, text that starts with anything else, and a number too large for an int all give 0.
int SDKManager::parseLeadingInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // A sign is no digit: a reply of "-20" would turn the banner strip upside down above the window.
    if (i == text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    if (ec != std::errc()) return 0;
    return value;
}

float SDKManager::topUnsafeHeight() {
    auto& director = engine::Director::instance();
    engine::Rect safe = director.safeArea();
    // What is left above the safe area, with y running upwards: a window 1136 high with a safe
    // area from 34 and 1058 high leaves 44.
    return director.windowSize().height - safe.minY() - safe.size.height;
}

void SDKManager::showBanner() {
    // If the banner has not loaded yet, the flag set below lets onBannerSuccess show the
    // placeholders later.
    if (DataManager::getInstance()->getBannerSuccess()) changeBanner();
    DataManager::getInstance()->setBannerVisible(true);
    callVoid("showBanner");
}

void SDKManager::changeBanner() { setPlaceholdersVisible(true); }

void SDKManager::hideBanner() {
    setPlaceholdersVisible(false);
    // The loaded flag is left alone, so the next showBanner can show the placeholders at once.
    DataManager::getInstance()->setBannerVisible(false);
    callVoid("hideBanner");
}

float SDKManager::getBannerHeight() {
    std::optional<std::string> reply = callString("getBannerHeight");
    // In floating point: a reply as large as an int holds must not overflow when 15 is added.
    float height = float(reply ? parseLeadingInt(*reply) : 0) + 15;
    // A reply of "50" with 44 unsafe above gives 50 + 15 + 44 = 109; with no reply the height is
    // 59.
    return height + topUnsafeHeight();
}

void SDKManager::setBannerY() {
    // The host takes the offset as text in whole units, so a fraction is dropped: 44.5 is sent as
    // "44".
    call("setBannerY", kTakesString, std::to_string(int(topUnsafeHeight())));
}

void SDKManager::showInterstial() { callVoid("showInterstitial"); }

bool SDKManager::isRewardVideoLoader() { return sideRewardVideoReady(); }

void SDKManager::showRewardVideo() {
    SoundManager::getInstance()->onStopBgSoundAD();
    // Cleared before the host is called, so that a success reported during the call is not wiped
    // out.
    sideSetRewardVideoReady(false);
    callVoid("showRewardVideo");
}

void SDKManager::onExit() { callVoid("onExit"); }
void SDKManager::showCommon() { callVoid("showCommon"); }
void SDKManager::onCommon() { callVoid("onCommon"); }
void SDKManager::onMore() { callVoid("onMore"); }
void SDKManager::onYinSiZhengCe() { callVoid("onYinSiZhengCe"); }
void SDKManager::showSplash() { callVoid("showSplash"); }

void SDKManager::onApp(const std::string& link) { call("onApp", kTakesString, link); }

void SDKManager::getLanguage() {
    std::optional<std::string> reply = callString("getLanguage");
    if (!reply) return;
    // Asking again for anything but a language would ask the host without end, and saving it
    // would name a language file that does not exist on every later launch.
    // The reply reads like every number the host sends: its leading decimal digits.
    int n = parseLeadingInt(*reply);
    if (!LanguageManager::isLanguage(n)) {
        engine::logf("getLanguage: \"%s\" is no language; keeping language %d", reply->c_str(),
                     LanguageManager::getInstance()->getCurrentLanguage());
        return;
    }
    LanguageManager::getInstance()->setCurrentLanguage(n);
}

void SDKManager::onRewardVideoClose() {
    SoundManager::getInstance()->onPlayBgSoundAD();
    sideRewardVideoClose();
}

void SDKManager::onRewardVideoSuccess() { sideSetRewardVideoReady(true); }

void SDKManager::onBannerSuccess() {
    DataManager::getInstance()->setBannerSuccess(true);
    // A banner that loads after hideBanner is only noted as loaded; its placeholders wait for the
    // next showBanner.
    if (DataManager::getInstance()->getBannerVisible()) changeBanner();
}

// These plain functions are the host's way in, and they must run on the main thread because the
// handlers change game state without locks.
void onNativeRewardVideoClose() { SDKManager::onRewardVideoClose(); }
void onNativeRewardVideoSuccess() { SDKManager::onRewardVideoSuccess(); }
void onNativeBannerSuccess() { SDKManager::onBannerSuccess(); }
