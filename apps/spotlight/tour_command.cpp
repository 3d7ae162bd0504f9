// spotlight tour --out DIR [--sizes WxH,...] [--languages 1,3,...] [--screens NAME,...] [--pack DIR]
//
// Plays the route of tour_route.cpp once for every window size and language, headless on the fixed
// clock, and writes one PNG per screen, size and language, with an index.html that shows them side
// by side: how artists, translators and store listings see every screen without a phone.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "apps/spotlight/automation/harness.h"
#include "apps/spotlight/commands.h"
#include "apps/spotlight/demo_catalogue/demo_catalogue_server.h"
#include "apps/spotlight/tour_route.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "game/promotion/promotion_address.h"
#include "game/state/language_table.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: spotlight tour --out DIR [--sizes WxH,...] [--languages 1,3,...] [--screens NAME,...] [--pack DIR]\n";

// The languages' own names, in LANGUAGE_TYPE order, for the index's headings.
constexpr std::string_view kLanguageNames[LanguageManager::kLanguageCount] = {
    "中文", "English", "العربية", "Português", "Español", "Tiếng Việt",
    "Bahasa Indonesia", "Русский", "Français", "한국어", "日本語", "ไทย",
};

// Goes to both setDay and the stored "dailyTime" in runTour; the two being equal is what keeps the
// daily reward away on Agreed stops.
constexpr int kTourDay = 12;

// The precision in %.*s bounds the print, as a string_view need not end in a null. Returns 2,
// which sets a bad command line apart from the 1 of a failed run.
int usage(std::string_view problem) {
    std::fprintf(stderr, "tour: %.*s\n%s", int(problem.size()), problem.data(), kUsage);
    return 2;
}

// The items are views into the list, so the text behind it must outlive them; here that is argv. A
// comma at the end adds no item, while two in a row give an empty one, which the caller's own
// check then sees.
std::vector<std::string_view> split(std::string_view list) {
    std::vector<std::string_view> items;
    while (!list.empty()) {
        size_t comma = list.find(',');
        items.push_back(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return items;
}

bool parseSize(std::string_view text, engine::Size& out) {
    int w = 0, h = 0;
    char tail = 0;
    // sscanf needs a terminated string. Reading the view's data directly would run on into the
    // next item of the list.
    std::string s(text);
    // The %c catches anything after the height: "720x1280" converts two fields and passes,
    // "720x1280px" converts three and is refused. Each side must be 64 to 4096.
    if (std::sscanf(s.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 4096 || h > 4096) return false;
    out = {float(w), float(h)};
    return true;
}

bool parseLanguage(std::string_view text, int& out) {
    std::string s(text);
    char* end = nullptr;
    long n = std::strtol(s.c_str(), &end, 10);
    // Empty text needs its own test, because strtol would stop at once on the terminator and leave
    // nothing over to refuse. "3x" fails on the x that is left.
    if (s.empty() || *end || !LanguageManager::isLanguage(int(n))) return false;
    out = int(n);
    return true;
}

// The sizes were parsed as whole numbers, so the casts only drop the float form: 720 by 1280
// becomes "720x1280".
std::string sizeName(engine::Size s) { return std::to_string(int(s.width)) + "x" + std::to_string(int(s.height)); }

// Languages count from 1 and the suffix table from 0. Both the shot and the index's link take
// their name from here, so a change to the pattern keeps them together.
std::string fileName(const TourStop& stop, engine::Size size, int language) {
    return std::string(stop.name) + "_" + sizeName(size) + "_" + std::string(kLanguageSuffixes[language - 1]) + ".png";
}

// Works in one pass over the input, so the ampersands it writes are not escaped again: "a&b"
// becomes "a&amp;b". Quotes are covered because the results also go inside double-quoted
// attributes.
std::string escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// One column of the index. Its position in the columns vector is also the second subscript of the
// written grid.
struct Column {
    engine::Size size;
    int language;
};

// Needs written to have a row for each stop of the route and an entry for each column. The links
// are bare file names, so the page works only beside its pictures, and the folder can be moved as
// a whole.
void writeIndex(const fs::path& dir, const std::vector<Column>& columns, const std::vector<const TourStop*>& route,
                const std::vector<std::vector<bool>>& written) {
    std::ofstream html(dir / "index.html", std::ios::binary);
    html << "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Spotlight: every screen</title>\n"
            "<style>body{font-family:sans-serif;background:#fbf6ff;color:#4a2b4d}"
            "table{border-collapse:collapse}td,th{padding:6px;vertical-align:top;text-align:center}"
            "th{position:sticky;top:0;background:#efe3f7}td.name{text-align:left;max-width:12em}"
            "img{width:160px;border:1px solid #d9c6e4}.missing{color:#b0456a;font-size:small}</style>\n"
            "</head><body>\n<h1>Spotlight: every screen</h1>\n<table>\n<tr><th>Screen</th>";
    for (const Column& c : columns)
        html << "<th>" << escape(kLanguageNames[c.language - 1]) << "<br>" << sizeName(c.size) << "</th>";
    html << "</tr>\n";
    for (size_t r = 0; r < route.size(); ++r) {
        html << "<tr><td class=\"name\">" << escape(route[r]->shows) << "</td>";
        for (size_t c = 0; c < columns.size(); ++c) {
            std::string file = fileName(*route[r], columns[c].size, columns[c].language);
            if (written[r][c])
                html << "<td><a href=\"" << escape(file) << "\"><img src=\"" << escape(file) << "\" alt=\""
                     << escape(route[r]->name) << "\"></a></td>";
            else
                html << "<td class=\"missing\">not reached</td>";
        }
        html << "</tr>\n";
    }
    html << "</table>\n</body></html>\n";
}

}  // namespace

// Checks the whole command line before touching the disk, then plays each stop in each column with
// a new game, and writes the index last, when it is known which shots exist. A stop that fails
// does not end the tour; it turns the exit code to 1.
int runTour(int argc, char** argv) {
    std::string out, pack;
    std::vector<engine::Size> sizes;
    std::vector<int> languages;
    std::vector<const TourStop*> route;
    // Options come strictly in pairs, name then value, hence the step of two. Giving a list option
    // twice adds to the list.
    for (int i = 0; i < argc; i += 2) {
        std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage("\"" + std::string(arg) + "\" needs a value");
        std::string_view value = argv[i + 1];
        if (arg == "--out") {
            out = value;
        } else if (arg == "--pack") {
            pack = value;
        } else if (arg == "--sizes") {
            for (std::string_view item : split(value)) {
                engine::Size s;
                if (!parseSize(item, s)) return usage("\"" + std::string(item) + "\" is not a window size like 720x1280");
                sizes.push_back(s);
            }
        } else if (arg == "--languages") {
            for (std::string_view item : split(value)) {
                int n = 0;
                if (!parseLanguage(item, n)) return usage("\"" + std::string(item) + "\" is not a language from 1 to 12");
                languages.push_back(n);
            }
        } else if (arg == "--screens") {
            for (std::string_view item : split(value)) {
                auto all = tourRoute();
                auto stop = std::find_if(all.begin(), all.end(), [&](const TourStop& s) { return s.name == item; });
                if (stop == all.end()) return usage("\"" + std::string(item) + "\" is no screen of the tour");
                // The pointer outlives the local span, because the span only views the route's
                // static array.
                route.push_back(&*stop);
            }
        } else {
            return usage("unknown option \"" + std::string(arg) + "\"");
        }
    }
    if (out.empty()) return usage("--out DIR is needed");
    if (sizes.empty()) sizes.push_back({720, 1280});
    if (route.empty())
        for (const TourStop& stop : tourRoute()) route.push_back(&stop);
    if (languages.empty())
        for (int n = 1; n <= LanguageManager::kLanguageCount; ++n) languages.push_back(n);
    std::error_code ec;
    fs::create_directories(out, ec);
    // create_directories also returns false for a folder that already exists, so the test is
    // whether a folder is there now. The error_code overloads keep a failure from throwing.
    if (!fs::is_directory(out, ec)) {
        std::fprintf(stderr, "tour: cannot make the folder %s\n", out.c_str());
        return 1;
    }

    // Every run says the same things: each line once, at the end, without the promotion client's
    // lines about the catalogues it took, which every run says at length.
    std::set<std::string> said;
    engine::LogSink previous = engine::setLogSink([&said](std::string_view line) {
        if (line.rfind("http ", 0) != 0 && line.rfind("iamge:", 0) != 0 && line.rfind("image", 0) != 0) said.emplace(line);
    });
    std::vector<Column> columns;
    // All languages of the first size come before the second size: two sizes and three languages
    // make six columns, the first three of one size.
    for (engine::Size size : sizes)
        for (int language : languages) columns.push_back({size, language});
    // The promotion panels show the demo publisher's apps, as on a PC, from our own loopback server.
    DemoCatalogueServer catalogue(engine::Files::locatePack(pack) + "/promotion_demo");
    if (catalogue.start()) PromotionAddress::getInstance().setBaseAddress(catalogue.baseUrl());
    else std::fputs("tour: the demo catalogue server could not start; the promotion panels stay empty\n", stderr);
    // Starts all false; an entry turns true only once its picture is written, and the index shows
    // the others as not reached.
    std::vector<std::vector<bool>> written(route.size(), std::vector<bool>(columns.size(), false));
    int missed = 0;
    for (size_t r = 0; r < route.size(); ++r) {
        for (size_t c = 0; c < columns.size(); ++c) {
            automation::HarnessOptions options;
            options.window = columns[c].size;
            options.pack = pack;
            automation::Harness game(options);
            game.setWindowSize(columns[c].size);
            // The language, the day and the stop's start state are all put in before launch, so
            // the game starts up with them.
            game.storeInt("language", columns[c].language);
            // Every run is on the same day of the month, so whether the daily reward shows is the
            // stop's choice and not the calendar's.
            game.setDay(kTourDay);
            // FirstLaunch stores no consent, so the consent panel comes up. DailyDue stores
            // consent but no "dailyTime", which leaves the reward due. Agreed stores both and goes
            // straight to the home screen.
            if (route[r]->start != TourStop::Start::FirstLaunch) game.storeBool("yinsi_agree", true);
            if (route[r]->start == TourStop::Start::Agreed) game.storeInt("dailyTime", kTourDay);
            game.launch();
            std::string file = fileName(*route[r], columns[c].size, columns[c].language);
            std::string error;
            if (!route[r]->reach(game)) {
                // Set by hand, as reach only answers yes or no; a failed shot fills in its own
                // text.
                error = "the game did not get there";
            } else if (game.shot((fs::path(out) / file).string(), &error)) {
                written[r][c] = true;
                std::printf("%s\n", (fs::path(out) / file).c_str());
                // Skips the count and the message below, which both kinds of failure share.
                continue;
            }
            ++missed;
            std::fprintf(stderr, "tour: %s: %s\n", file.c_str(), error.c_str());
        }
    }
    // The demo server is a local and goes when this function returns, so its address must not stay
    // behind in the singleton.
    PromotionAddress::getInstance().setBaseAddress("");
    // The tour's sink holds a reference to the local set, so the earlier one has to be back before
    // the function returns.
    engine::setLogSink(std::move(previous));
    // The set keeps its lines sorted, so they come out in alphabetical order and not in the order
    // they were logged.
    for (const std::string& line : said) std::fprintf(stderr, "tour: the game said: %s\n", line.c_str());
    writeIndex(out, columns, route, written);
    std::printf("%s\n", (fs::path(out) / "index.html").c_str());
    return missed == 0 ? 0 : 1;
}
