#include "game/promotion/app_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/media/image.h"
#include "game/app/screen_manager.h"
#include "game/promotion/app_http.h"
#include "engine/store/store.h"
#include "game/promotion/app_catalogue_parser.h"
#include "game/promotion/promotion_address.h"
#include "game/state/local_manager.h"
#include "game/state/relaunch.h"

namespace {

// A picture bigger than this is no icon; the decoder's own side limits apply after it.
constexpr size_t kMaxPictureBytes = 2u << 20;

const std::string& pictureUrl(const AppCatalogueInfo& info, const APP_TYPE& app) {
    return info.activityPicture ? app.ac_image1 : app.app_image;
}

int catalogueOfTag(std::string_view tag) {
    for (int c = 0; c < APP_CATALOGUE_COUNT; ++c)
        if (kAppCatalogues[c].requestTag == tag) return c;
    return -1;
}


}  // namespace

AppManager* AppManager::getInstance() {
    static AppManager* instance = resetOnRelaunch(new AppManager());
    return instance;
}

void AppManager::reset() {
    catalogues_ = {};
    picturesRequesting_.clear();
    picturesDropped_.clear();
    pictures_.clear();
    ++generation_;
}

bool AppManager::mayAsk() const { return engine::Store::instance().getBool(LocalManager::kConsentKey, false); }

void AppManager::addAppHttp(APP_CATALOGUE catalogue) {
    if (catalogue < 0 || catalogue >= APP_CATALOGUE_COUNT) return;
    Catalogue& c = catalogues_[catalogue];
    if (c.received || c.requesting) return;
    if (c.failures >= kMaxTries || engine::Director::instance().time() < c.retryAt) return;
    // The player has not accepted the privacy terms yet: nothing of the game leaves the device.
    if (!mayAsk()) return;
    const AppCatalogueInfo& info = kAppCatalogues[catalogue];
    const std::string url = PromotionAddress::getInstance().getUrl(info.path);
    if (url.empty()) {
        onCatalogueFailed(catalogue, "no promotion server");
        return;
    }
    c.requesting = true;
    sendAppHttp(url, std::string(info.requestTag), kMaxCatalogueBytes,
        [this, generation = generation_](const AppHttpAnswer& r) {
            if (generation == generation_) onResponseCallback(r);
        });
}

void AppManager::onCatalogueFailed(APP_CATALOGUE catalogue, const std::string& error) {
    // Four catalogues failing the same way for the same reason is one piece of news.
    engine::logOncePerName("http fail", error, "http fail: " + error);
    holdBack(catalogue);
}

void AppManager::holdBack(APP_CATALOGUE catalogue) {
    Catalogue& c = catalogues_[catalogue];
    ++c.failures;
    double wait = kFirstRetrySeconds;
    for (int i = 1; i < c.failures; ++i) wait *= kRetryFactor;
    c.retryAt = engine::Director::instance().time() + wait;
}

void AppManager::onResponseCallback(const AppHttpAnswer& response) {
    const int catalogue = catalogueOfTag(response.tag);
    if (catalogue < 0) return;
    catalogues_[catalogue].requesting = false;
    // Polling panels may have asked twice; only the first answer that arrives counts.
    if (catalogues_[catalogue].received) return;
    if (!response.succeeded) {
        onCatalogueFailed(static_cast<APP_CATALOGUE>(catalogue), response.error);
        return;
    }
    addCatalogueAnswer(static_cast<APP_CATALOGUE>(catalogue), response.body);
    addPngHttp();
}

void AppManager::addCatalogueAnswer(APP_CATALOGUE catalogue, const std::string& body) {
    const AppCatalogueInfo& info = kAppCatalogues[catalogue];
    ParsedCatalogue parsed = parseAppCatalogue(body, info.logName);
    // An answer that is no catalogue (the reader has said why) will not become one if asked for
    // again at once.
    if (parsed.answer != CATALOGUE_ANSWER::CATALOGUE_APPS) {
        holdBack(catalogue);
        return;
    }
    Catalogue& c = catalogues_[catalogue];
    // An empty list is an answer too: the panels must stop waiting for it.
    c.received = true;
    const std::string format =
        "http " + std::string(info.logName) + " name:%s\niamge:%s\nimage1:%s\nimage2:%s";
    for (APP_TYPE& app : parsed.apps) {
        engine::logf(format.c_str(), app.app_name.c_str(), app.app_image.c_str(), app.ac_image1.c_str(),
                     app.ac_image2.c_str());
        c.apps.push_back(std::move(app));
    }
}

void AppManager::addPngHttp() {
    for (int catalogue = 0; catalogue < APP_CATALOGUE_COUNT; ++catalogue)
        for (const APP_TYPE& app : catalogues_[catalogue].apps)
            if (!app.picture) sendPicture(kAppCatalogues[catalogue], app);
}

void AppManager::sendPicture(const AppCatalogueInfo& info, const APP_TYPE& app) {
    const std::string& url = pictureUrl(info, app);
    if (url.empty()) return;
    // Records of one address share one request and one decoded picture.
    if (engine::Image* kept = pictures_.find(url)) {
        setPicture(url, kept);
        return;
    }
    if (picturesRequesting_.count(url)) return;
    if (!isWebUrl(url)) {
        engine::logOncePerName("http picture skipped", url, "http picture skipped, not an http or https address: " + url);
        return;
    }
    picturesRequesting_.insert(url);
    const std::string tag = std::string(info.picturePrefix) + app.app_name;
    sendAppHttp(url, tag, kMaxPictureBytes, [this, generation = generation_, url](const AppHttpAnswer& r) {
        if (generation != generation_) return;
        picturesRequesting_.erase(url);
        onResponseCallbackApp(r);
    });
}

int AppManager::getPictureSide() {
    const float scale = ScreenManager::getScreenBigScale680_1024();
    return std::clamp(int(std::ceil(kSlotSideUnits * scale)), 16, engine::Image::kMaxSide);
}

void AppManager::onResponseCallbackApp(const AppHttpAnswer& response) {
    if (!response.succeeded || response.body.empty()) return;
    // The answer's tag names the record that asked; its address names every record it serves.
    std::string url;
    for (int catalogue = 0; catalogue < APP_CATALOGUE_COUNT && url.empty(); ++catalogue) {
        const std::string_view prefix = kAppCatalogues[catalogue].picturePrefix;
        for (const APP_TYPE& app : catalogues_[catalogue].apps)
            if (response.tag.size() == prefix.size() + app.app_name.size() &&
                response.tag.compare(0, prefix.size(), prefix) == 0 &&
                response.tag.compare(prefix.size(), std::string::npos, app.app_name) == 0) {
                url = pictureUrl(kAppCatalogues[catalogue], app);
                break;
            }
    }
    if (url.empty()) return;
    engine::Ref<engine::Image> image(engine::Image::fromMemory(
        reinterpret_cast<const unsigned char*>(response.body.data()), response.body.size(), response.tag));
    if (!image || image->empty()) return;
    std::vector<std::string> dropped;
    engine::Image* kept = pictures_.keep(url, image.get(), getPictureSide(), dropped);
    // Many answers can come in one frame; each full-size decode must go before the next.
    if (kept != image.get()) image->resize(0, 0);
    picturesDropped_.erase(url);
    for (const std::string& gone : dropped) {
        setPicture(gone, nullptr);
        picturesDropped_.insert(gone);
    }
    setPicture(url, kept);
}

void AppManager::setPicture(const std::string& url, engine::Image* image) {
    for (int catalogue = 0; catalogue < APP_CATALOGUE_COUNT; ++catalogue)
        for (APP_TYPE& app : catalogues_[catalogue].apps)
            if (pictureUrl(kAppCatalogues[catalogue], app) == url) app.picture = image;
}

void AppManager::onPictureWanted(APP_CATALOGUE catalogue, size_t index) {
    if (catalogue < 0 || catalogue >= APP_CATALOGUE_COUNT) return;
    const auto& apps = catalogues_[catalogue].apps;
    if (index >= apps.size()) return;
    const std::string& url = pictureUrl(kAppCatalogues[catalogue], apps[index]);
    if (pictures_.find(url)) return;
    // Only what memory took is asked for again: a picture that failed to come stays failed for
    // the launch, as it would hammer the server at the panels' retry pace.
    if (picturesDropped_.erase(url)) sendPicture(kAppCatalogues[catalogue], apps[index]);
}

const std::vector<APP_TYPE>& AppManager::getApps(APP_CATALOGUE catalogue) const {
    static const std::vector<APP_TYPE> kNone;
    if (catalogue < 0 || catalogue >= APP_CATALOGUE_COUNT) return kNone;
    return catalogues_[catalogue].apps;
}

bool AppManager::getIsReceived(APP_CATALOGUE catalogue) const {
    return catalogue >= 0 && catalogue < APP_CATALOGUE_COUNT && catalogues_[catalogue].received;
}

bool AppManager::getIsAllReceived() const {
    for (const Catalogue& c : catalogues_)
        if (!c.received) return false;
    return true;
}

bool AppManager::getIsRequesting(APP_CATALOGUE catalogue) const {
    return catalogue >= 0 && catalogue < APP_CATALOGUE_COUNT && catalogues_[catalogue].requesting;
}

const APP_TYPE* AppManager::findApp(APP_CATALOGUE catalogue, const std::string& appName) const {
    for (const APP_TYPE& app : getApps(catalogue))
        if (app.app_name == appName) return &app;
    return nullptr;
}
