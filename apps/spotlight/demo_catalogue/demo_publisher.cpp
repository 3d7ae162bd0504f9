#include "apps/spotlight/demo_catalogue/demo_publisher.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// Twelve apps; the flags say in which catalogues each appears. More exit-panel apps than the exit
// panel has slots, so that every opening draws a different subset; more popular apps than one row
// of the wall, so that the wall scrolls.
const std::vector<DemoApp> kApps = {
    {101, "Pony Parade",     "pony_parade",     true,  false, true,  true},
    {102, "Cupcake Kitchen", "cupcake_kitchen", true,  true,  true,  false},
    {103, "Ocean Friends",   "ocean_friends",   true,  false, true,  false},
    {104, "Tiny Vet",        "tiny_vet",        true,  true,  true,  true},
    {105, "Space Bakery",    "space_bakery",    true,  false, true,  false},
    {106, "Garden Fairies",  "garden_fairies",  true,  true,  true,  false},
    {107, "Puppy Salon",     "puppy_salon",     true,  false, true,  true},
    {108, "Rainbow Piano",   "rainbow_piano",   true,  true,  true,  false},
    {109, "Dino Dig",        "dino_dig",        false, false, true,  false},
    {110, "Ballet Star",     "ballet_star",     false, true,  true,  false},
    {111, "Pirate Puzzle",   "pirate_puzzle",   false, false, true,  false},
    {112, "Snow Castle",     "snow_castle",     false, true,  true,  false},
};

const std::vector<std::string> kPaths = {
    "port/api/appList?type=1", "port/api/appList?type=2", "port/api/appList?type=5",
    "port/api/activityList"};

bool inCatalogue(const DemoApp& app, size_t catalogue) {
    switch (catalogue) {
        case 0: return app.exitPanel;
        case 1: return app.fresh;
        case 2: return app.popular;
        default: return app.activity;
    }
}

}  // namespace

const std::vector<DemoApp>& demoPublisherApps() { return kApps; }
const std::vector<std::string>& demoCataloguePaths() { return kPaths; }

std::string demoCatalogueBody(std::string_view path, std::string_view pictureBase) {
    size_t catalogue = 0;
    while (catalogue < kPaths.size() && kPaths[catalogue] != path) ++catalogue;
    if (catalogue == kPaths.size()) return {};

    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> w(out);
    auto text = [&w](std::string_view key, const std::string& value) {
        w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        w.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    w.StartObject();
    w.Key("code");
    w.Int(0);
    w.Key("data");
    w.StartObject();
    w.Key("apps");
    w.StartArray();
    for (const DemoApp& app : kApps) {
        if (!inCatalogue(app, catalogue)) continue;
        const std::string slug(app.slug);
        const std::string picture = std::string(pictureBase) + "/pictures/" + slug + ".png";
        w.StartObject();
        w.Key("app_id");
        w.Int(app.id);
        text("app_name", std::string(app.name));
        text("app_link", "https://apps.example.com/starlight-kids/" + slug);
        // The activity catalogue's banners sit in ac_image1; the app catalogues use app_image.
        text("app_image", catalogue == 3 ? std::string() : picture);
        text("ac_image1", catalogue == 3 ? picture : std::string());
        text("ac_image2", std::string());
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    w.EndObject();
    return out.GetString();
}
