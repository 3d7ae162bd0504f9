#pragma once
// Reads one catalogue answer of the promotion server. The body comes from the network, so it is
// treated as hostile: parsed without recursion, UTF-8 checked, every member's type checked before
// it is read. A bad record is left out; a bad answer adds nothing.

#include <string_view>
#include <vector>

#include "game/promotion/app_type.h"

enum class CATALOGUE_ANSWER {
    CATALOGUE_UNREADABLE,  // not JSON, bad UTF-8, too big, or "data"/"apps" of the wrong type
    CATALOGUE_NO_APPS,     // well formed, but without "data" or "apps"
    CATALOGUE_APPS,        // an "apps" array (perhaps empty): the catalogue has arrived
};

struct ParsedCatalogue {
    CATALOGUE_ANSWER answer = CATALOGUE_ANSWER::CATALOGUE_UNREADABLE;
    std::vector<APP_TYPE> apps;  // pictures not set
    int skipped = 0;             // records left out for bad members or past the record limit
};

// Bodies past this size are refused unread; a real catalogue is a few kilobytes.
inline constexpr size_t kMaxCatalogueBytes = 256 * 1024;
// More apps than any panel can show would only turn into a flood of picture requests.
inline constexpr size_t kMaxCatalogueApps = 60;
// Names and URLs longer than this are not real ones.
inline constexpr size_t kMaxCatalogueText = 2048;

// `what` names the catalogue in the log lines of refused records and answers.
ParsedCatalogue parseAppCatalogue(std::string_view body, std::string_view what);
