#pragma once
// The made-up publisher whose apps the demo server promotes: one table, four catalogues.

#include <string>
#include <string_view>
#include <vector>

struct DemoApp {
    int id;
    std::string_view name;
    std::string_view slug;  // link and picture name
    bool exitPanel, fresh, popular, activity;
};

const std::vector<DemoApp>& demoPublisherApps();

// The server's answer for one catalogue path ("port/api/appList?type=1" ...); picture URLs start
// with pictureBase. Empty for a path that is not a catalogue.
std::string demoCatalogueBody(std::string_view path, std::string_view pictureBase);

// The four catalogue paths in the order the game asks for them.
const std::vector<std::string>& demoCataloguePaths();
