#pragma once
// The publisher's catalogues of promoted apps, fetched once per run from the promotion server,
// with one picture per app. Everything arrives on the main thread; the panels poll the received
// flags and read the records.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/promotion/app_catalogue.h"
#include "game/promotion/app_type.h"
#include "game/promotion/promotion_pictures.h"

struct AppHttpAnswer;

class AppManager {
public:
    static AppManager* getInstance();
    virtual ~AppManager() = default;

    // Whether catalogues may be asked for at all: only once the privacy terms are accepted.
    bool mayAsk() const;

    void addTuiChuAppHttp() { addAppHttp(APP_CATALOGUE_TUICHU); }
    void addXinAppHttp() { addAppHttp(APP_CATALOGUE_XIN); }
    void addHuoBaoAppHttp() { addAppHttp(APP_CATALOGUE_HUOBAO); }
    void addChaPinAppHttp() { addAppHttp(APP_CATALOGUE_CHAPIN); }
    // Sends the catalogue's request unless it has arrived or a request for it is still out, so a
    // panel polling a dead server never piles up requests. Nothing leaves before consent.
    // After a failure (no answer, an error status, an answer that does not read as a catalogue)
    // the next request waits kFirstRetrySeconds, four times longer after each further failure,
    // and a launch asks at most kMaxTries times: a server in trouble is not hammered at the
    // panels' poll pace.
    void addAppHttp(APP_CATALOGUE catalogue);
    static constexpr int kMaxTries = 5;
    static constexpr double kFirstRetrySeconds = 0.1;
    static constexpr double kRetryFactor = 4;

    void onResponseCallback(const AppHttpAnswer& response);
    // Asks for every picture that no record has yet and that is not already on its way.
    void addPngHttp();
    void onResponseCallbackApp(const AppHttpAnswer& response);
    // A slot is showing the record's picture: it is the last to go when memory runs short. A
    // record whose picture was dropped for memory asks for it again here.
    void onPictureWanted(APP_CATALOGUE catalogue, size_t index);
    PromotionPictures& getPictures() { return pictures_; }
    // The side, in pixels, a picture is kept at: the panels' icon slot at the window's scale.
    static int getPictureSide();
    static constexpr float kSlotSideUnits = 110;

    const std::vector<APP_TYPE>& getApps(APP_CATALOGUE catalogue) const;
    bool getIsReceived(APP_CATALOGUE catalogue) const;
    bool getIsAllReceived() const;
    bool getIsRequesting(APP_CATALOGUE catalogue) const;
    // The record a slot named by its app; none when no record has that name.
    const APP_TYPE* findApp(APP_CATALOGUE catalogue, const std::string& appName) const;

    // A fresh run in the same process (tests, scripts).
    void reset();

private:
    AppManager() = default;
    void onCatalogueFailed(APP_CATALOGUE catalogue, const std::string& error);
    void holdBack(APP_CATALOGUE catalogue);  // the wait before the catalogue is asked for again
    void addCatalogueAnswer(APP_CATALOGUE catalogue, const std::string& body);
    void sendPicture(const AppCatalogueInfo& info, const APP_TYPE& app);
    void setPicture(const std::string& url, engine::Image* image);  // on every record of that address

    struct Catalogue {
        std::vector<APP_TYPE> apps;
        bool received = false;
        bool requesting = false;
        int failures = 0;
        double retryAt = 0;  // game clock
    };
    std::array<Catalogue, APP_CATALOGUE_COUNT> catalogues_;
    std::set<std::string> picturesRequesting_;  // addresses of picture requests still out
    std::set<std::string> picturesDropped_;     // addresses whose picture went for memory
    PromotionPictures pictures_;
    // Answers of a previous run still in the air must not fill this run's catalogues.
    unsigned generation_ = 0;
};
