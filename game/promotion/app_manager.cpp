#include "game/promotion/app_manager.h"

#include <cstdio>

#include "engine/core/director.h"
#include "engine/core/log.h"
#include "engine/media/image.h"
#include "game/promotion/app_http.h"
#include "engine/store/store.h"
#include "game/promotion/app_catalogue_parser.h"
#include "game/promotion/promotion_address.h"
#include "game/state/local_manager.h"

namespace {

// A picture bigger than this is no icon; the decoder's own side limits apply after it.
constexpr size_t kMaxPictureBytes = 2u << 20;

bool consentGiven() { return engine::Store::instance().getBool(LocalManager::kConsentKey, false); }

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
    static AppManager* instance = new AppManager();
    return instance;
}

void AppManager::reset() {
    catalogues_ = {};
    picturesRequesting_.clear();
    ++generation_;
}

void AppManager::addAppHttp(APP_CATALOGUE catalogue) {
    if (catalogue < 0 || catalogue >= APP_CATALOGUE_COUNT) return;
    Catalogue& c = catalogues_[catalogue];
    if (c.received || c.requesting) return;
    if (c.failures >= kMaxTries || engine::Director::instance().time() < c.retryAt) return;
    // The player has not accepted the privacy terms yet: nothing of the game leaves the device.
    if (!consentGiven()) return;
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
    const std::string tag = std::string(info.picturePrefix) + app.app_name;
    if (picturesRequesting_.count(tag)) return;  // two records of one name share one request
    const std::string& url = pictureUrl(info, app);
    if (url.empty()) return;
    if (!isWebUrl(url)) {
        engine::logLine("http picture skipped, not an http or https address: " + url);
        return;
    }
    picturesRequesting_.insert(tag);
    sendAppHttp(url, tag, kMaxPictureBytes, [this, generation = generation_](const AppHttpAnswer& r) {
        if (generation == generation_) onResponseCallbackApp(r);
    });
}

void AppManager::onResponseCallbackApp(const AppHttpAnswer& response) {
    picturesRequesting_.erase(response.tag);
    if (!response.succeeded || response.body.empty()) return;
    engine::Ref<engine::Image> image(engine::Image::fromMemory(
        reinterpret_cast<const unsigned char*>(response.body.data()), response.body.size(), response.tag));
    if (!image || image->empty()) return;
    for (int catalogue = 0; catalogue < APP_CATALOGUE_COUNT; ++catalogue) {
        const std::string_view prefix = kAppCatalogues[catalogue].picturePrefix;
        for (APP_TYPE& app : catalogues_[catalogue].apps)
            if (response.tag.size() == prefix.size() + app.app_name.size() &&
                response.tag.compare(0, prefix.size(), prefix) == 0 &&
                response.tag.compare(prefix.size(), std::string::npos, app.app_name) == 0)
                app.picture = image;
    }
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
