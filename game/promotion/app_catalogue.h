#pragma once
// The four catalogues of promoted apps, one row each: what is asked for, how the answer is tagged,
// and how the pictures of its records are tagged and found.

#include <array>
#include <string_view>

enum APP_CATALOGUE {
    APP_CATALOGUE_TUICHU = 0,  // the exit panel's apps
    APP_CATALOGUE_XIN,         // new apps, the top of the wall
    APP_CATALOGUE_HUOBAO,      // popular apps: the you-may-like panel and the wall's rows
    APP_CATALOGUE_CHAPIN,      // activity (interstitial) pictures
    APP_CATALOGUE_COUNT
};

struct AppCatalogueInfo {
    std::string_view path;           // on the promotion server
    std::string_view requestTag;
    std::string_view picturePrefix;  // picture requests are tagged prefix + app_name
    std::string_view logName;        // "http tuichu_app name:..."
    bool activityPicture;            // the picture URL is ac_image1, not app_image
};

inline constexpr std::array<AppCatalogueInfo, APP_CATALOGUE_COUNT> kAppCatalogues = {{
    {"port/api/appList?type=1", "http_tuichu_app", "tuichu_", "tuichu_app", false},
    {"port/api/appList?type=2", "http_xin_app", "xin_", "xin_app", false},
    {"port/api/appList?type=5", "http_huobao_app", "huobao_", "huobao_app", false},
    {"port/api/activityList", "http_chapin_app", "chapin_", "chapin_app", true},
}};
