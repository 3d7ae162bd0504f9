#include "hosts/desktop/desktop_host.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "engine/actions/action.h"
#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/input/touch.h"
#include "engine/media/sprite.h"
#include "engine/media/text.h"
#include "engine/media/audio.h"
#include "engine/render/overlay.h"
#include "game/platform/host.h"
#include "game/platform/native_callbacks.h"
#include "hosts/desktop/card_look.h"
#include "hosts/desktop/host_words.h"
#include "hosts/desktop/link_opener.h"
#include "hosts/desktop/notice_board.h"
#include "hosts/desktop/overlay_card.h"
#include "hosts/script/host_methods.h"

using namespace engine;

namespace {

constexpr float kBannerLoadsAfter = 1.0f;  // seconds after start-up, as a phone's first banner
constexpr int kBannerHeight = 50;          // design units, what a phone's banner takes
constexpr float kSamePageWithin = 1.0f;     // seconds in which the same page asked again is one wish

struct LocaleLanguage {
    const char* prefix;
    int language;
};
constexpr LocaleLanguage kLocales[] = {
    {"zh", 1}, {"en", 2}, {"ar", 3}, {"pt", 4}, {"es", 5},  {"vi", 6},
    {"id", 7}, {"ru", 8}, {"fr", 9}, {"ko", 10}, {"ja", 11}, {"th", 12},
};

// A new file for each picture in the user's pictures folder, named by the time it was taken, so
// that a second photo never replaces the first. Empty, with the folder in why, when the folder
// cannot be made or written: the game then writes nothing.
std::string newPicturePath(std::string& why) {
    namespace fs = std::filesystem;
    fs::path dir;
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) {
        dir = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = fs::path(home) / "Pictures";
    } else {
        dir = ".";
    }
    std::error_code error;
    fs::create_directories(dir, error);
    if (!fs::is_directory(dir, error) || access(dir.c_str(), W_OK) != 0) {
        logf("desktop host: the pictures folder %s cannot be written", dir.string().c_str());
        why = dir.string();
        return {};
    }
    char stamp[32] = "picture";
    const std::time_t now = std::time(nullptr);
    if (std::tm local{}; localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path file = dir / ("spotlight-" + std::string(stamp) + ".png");
    for (int n = 2; fs::exists(file, error) && n < 1000; ++n)
        file = dir / ("spotlight-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file.string();
}

// A path as a person reads it: the home folder as "~".
std::string shortPath(const std::string& path) {
    const char* home = std::getenv("HOME");
    if (home && *home && path.rfind(home, 0) == 0 && (path.size() == std::strlen(home) || path[std::strlen(home)] == '/'))
        return "~" + path.substr(std::strlen(home));
    return path;
}

// A file of the pack as an address a browser opens; spaces and the like escaped.
std::string fileAddress(const std::string& path) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            address += char(c);
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 15];
        }
    }
    return address;
}

constexpr char kPolicyPage[] = "desktop/privacy.html";

class DesktopHost : public Host {
public:
    DesktopHost() : card_([this](OverlayCard::Kind kind) { cardClosed(kind); }) {}

    std::optional<std::string> call(std::string_view method, std::string_view signature,
                                    std::optional<std::string_view> arg) override {
        if (script_host::signatureOf(method) != signature || signature.empty()) return std::nullopt;
        std::string name(method);
        std::string text = arg ? std::string(*arg) : std::string();
        if (name == "showBanner") {
            bannerWanted_ = true;
        } else if (name == "hideBanner") {
            bannerWanted_ = false;
        } else if (name == "getBannerHeight") {
            return std::to_string(kBannerHeight);
        } else if (name == "setBannerY") {
            bannerY_ = std::atoi(text.c_str());
        } else if (name == "showInterstitial") {
            openCard(OverlayCard::Kind::Interstitial);
        } else if (name == "showRewardVideo") {
            openCard(OverlayCard::Kind::Video);
        } else if (name == "showSplash") {
            openCard(OverlayCard::Kind::Splash);
        } else if (name == "getLanguage") {
            const char* locale = std::getenv("LC_ALL");
            if (!locale || !*locale) locale = std::getenv("LC_MESSAGES");
            if (!locale || !*locale) locale = std::getenv("LANG");
            return std::to_string(desktopLanguageOf(locale));
        } else if (name == "onExit") {
            std::printf("desktop host: exit\n");
            std::fflush(stdout);
            std::exit(0);
        } else if (name == "showCommon" || name == "onCommon") {
            board_.rating();
        } else if (name == "onYinSiZhengCe") {
            std::string page = Files::instance().fullPath(kPolicyPage);
            openPage(hostWords("desktop_privacy_policy"), hostWords("desktop_opening_policy"), page.empty() ? kPolicyPage : fileAddress(page));
        } else if (name == "onApp") {
            std::printf("desktop host: open app link %s\n", text.c_str());
            // A catalogue's link is the outside world's: only a web address goes to the browser.
            if (isWebAddress(text)) openPage(hostWords("desktop_app_page"), hostWords("desktop_opening_app"), text);
            else board_.address(hostWords("desktop_app_page"), text);
        } else if (name == "getSDPictures") {
            std::string folder;
            picture_ = newPicturePath(folder);
            if (picture_.empty())
                board_.notice(hostWords("desktop_not_saved"), hostWords("desktop_cannot_write", {{"path", shortPath(folder)}}));
            return picture_;
        } else if (name == "savePrintScreen") {
            std::printf("desktop host: picture saved to %s\n", picture_.c_str());
            if (written()) board_.notice(hostWords("desktop_saved_to", {{"path", shortPath(picture_)}}));
            else board_.notice(hostWords("desktop_not_saved"), hostWords("desktop_not_written", {{"path", shortPath(picture_)}}));
        } else if (name == "sendEmailPrintScreen") {
            std::printf("desktop host: picture to send by mail: %s\n", picture_.c_str());
            if (written()) board_.notice(hostWords("desktop_shared"), hostWords("desktop_picture_is", {{"path", shortPath(picture_)}}));
            else board_.notice(hostWords("desktop_not_shared"), hostWords("desktop_not_written", {{"path", shortPath(picture_)}}));
        } else {
            std::printf("desktop host: %s\n", name.c_str());
        }
        std::fflush(stdout);
        return std::string();
    }

    void openCard(OverlayCard::Kind kind) {
        card_.open(kind);
        updatePause();
        updateBanner();
    }

    void frame(float dt) {
        elapsed_ += dt;
        if (!bannerLoaded_ && elapsed_ >= kBannerLoadsAfter) {
            bannerLoaded_ = true;
            onNativeBannerSuccess();
            onNativeRewardVideoSuccess();
        }
        card_.frame(dt);
        updatePause();
        updateBanner();
        board_.frame(dt);
        for (const std::string& address : opener_.poll()) board_.address(titleOf(address), address);
    }

    void setOpener(std::string program) { opener_.setProgram(std::move(program)); }
    engine::Node* shownNotice() const { return board_.shown(); }

    void setWindowVisible(bool visible) {
        minimised_ = !visible;
        updatePause();
    }
    bool paused() const { return paused_; }

    void reset() {
        card_.reset();
        board_.reset();
        opener_.setProgram("xdg-open");
        titles_.clear();
        lastPage_.clear();
        lastPageAt_ = 0;
        if (paused_) {
            Director::instance().startLoop();
            Audio::instance().resume();
        }
        paused_ = minimised_ = false;
        if (banner_) banner_->removeFromParent();
        banner_.reset();
        bannerWanted_ = bannerLoaded_ = false;
        elapsed_ = 0;
    }

private:
    // A phone sends the app to the background while an advert or the splash covers it: the frame
    // loop stops and the sound holds, so nothing of the game runs on unseen (a dance wave that
    // times out behind an advert). A minimised window is the same background.
    void updatePause() {
        bool pause = minimised_ || card_.showing();
        if (pause == paused_) return;
        paused_ = pause;
        if (pause) {
            Director::instance().stopLoop();
            Audio::instance().pause();
        } else {
            Director::instance().startLoop();
            Audio::instance().resume();
        }
    }

    // A page opens in the browser when there is one; otherwise its address is shown to copy.
    void openPage(const std::string& title, const std::string& opening, const std::string& address) {
        // A child's double tap on a link is one wish: the browser opens the page once.
        if (address == lastPage_ && elapsed_ - lastPageAt_ < kSamePageWithin) return;
        if (opener_.open(address)) {
            lastPage_ = address;
            lastPageAt_ = elapsed_;
            titles_[address] = title;
            board_.notice(opening);
        } else {
            board_.address(title, address);
        }
    }
    std::string titleOf(const std::string& address) const {
        auto it = titles_.find(address);
        return it == titles_.end() ? hostWords("desktop_a_page") : it->second;
    }
    bool written() const {
        std::error_code error;
        return !picture_.empty() && std::filesystem::is_regular_file(picture_, error);
    }

    void cardClosed(OverlayCard::Kind kind) {
        updatePause();
        if (kind != OverlayCard::Kind::Video) return;
        // The same path as on a phone: the callbacks arrive posted to the main thread, once the
        // game runs again.
        Director::instance().post([] {
            onNativeRewardVideoClose();
            onNativeRewardVideoSuccess();  // the next video is ready
        });
    }

    // The phone's banner sits in the strip the game darkens: the top of the window, below the
    // unsafe strip, as high as the height this host reports.
    void updateBanner() {
        // A card covers the whole window, the banner with it, as a phone's advert does.
        bool show = bannerWanted_ && bannerLoaded_ && !card_.showing();
        if (show && !banner_) {
            Size win = Director::instance().windowSize();
            const float scale = card_look::designScale();
            banner_ = Sprite::create("desktop/banner.png");
            if (!banner_) banner_ = Node::create();
            banner_->setScale(scale);
            banner_->setPosition(win.width * 0.5f, win.height - bannerY_ - kBannerHeight * scale * 0.5f);
            Size strip = banner_->contentSize();
            card_look::addText(banner_.get(), hostWords("desktop_banner"), 22, card_look::kPlum,
                               {strip.width / 2, strip.height / 2}, {strip.width - 70, strip.height - 8});
            // The banner shows without taking touches, so the game below it stays playable; only a
            // full-window card takes them.
            banner_->setTag(Overlay::kPassesTouches);
            Overlay::instance().root()->addChild(banner_.get());
        }
        if (!show && banner_) {
            banner_->removeFromParent();
            banner_.reset();
        }
    }

    OverlayCard card_;
    NoticeBoard board_;
    LinkOpener opener_;
    std::map<std::string, std::string> titles_;  // the title of each page being opened
    std::string lastPage_;                       // the page last handed to the browser, and when
    float lastPageAt_ = 0;
    Ref<Node> banner_;
    std::string picture_;  // where the game was told to write the last picture
    bool bannerWanted_ = false, bannerLoaded_ = false;
    bool minimised_ = false, paused_ = false;
    int bannerY_ = 0;
    float elapsed_ = 0;
};

DesktopHost& host() {
    static DesktopHost* h = new DesktopHost();
    return *h;
}

}  // namespace

int desktopLanguageOf(const char* locale) {
    if (!locale) return 2;
    for (const LocaleLanguage& l : kLocales)
        if (std::strncmp(locale, l.prefix, 2) == 0 && !std::isalpha(static_cast<unsigned char>(locale[2])))
            return l.language;
    return 2;
}

Host* desktopHost() { return &host(); }

void installDesktopHost() {
    host().reset();
    Host::install(&host());
}

void desktopHostFrame(float dt) { host().frame(dt); }

void desktopHostWindowVisible(bool visible) { host().setWindowVisible(visible); }

bool desktopHostPausesGame() { return host().paused(); }

void desktopHostSetOpener(const char* program) { host().setOpener(program ? program : ""); }

engine::Node* desktopHostNotice() { return host().shownNotice(); }
