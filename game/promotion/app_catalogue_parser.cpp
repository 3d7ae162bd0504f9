/*
 * Turns the bytes of a catalogue answer into app records in two stages. The answer as a whole is
 * checked first, from its size through the JSON to the shape of "data" and "apps", and a failure
 * there gives the unreadable result and one log line. Each record is then read by itself into a
 * fresh APP_TYPE, so a bad one is counted and dropped while its neighbours stay.
 */
#include "game/promotion/app_catalogue_parser.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <string>

#include "engine/core/log.h"

namespace {

using rapidjson::Value;

// Copies a string member into out. A missing member leaves out empty; one of another type, with an
// embedded NUL (which would cut the text short at the host) or absurdly long makes the record bad.
bool readText(const Value& record, const char* member, std::string& out) {
    // FindMember is used because operator[] asserts when the member is absent.
    auto it = record.FindMember(member);
    if (it == record.MemberEnd()) return true;
    if (!it->value.IsString()) return false;
    // The stored length is taken, not strlen, which would stop at an embedded NUL and hide it from
    // the check below.
    std::string_view text(it->value.GetString(), it->value.GetStringLength());
    if (text.size() > kMaxCatalogueText || text.find('\0') != std::string_view::npos) return false;
    out.assign(text);
    return true;
}

// A missing id is accepted and leaves out unchanged; 7 is read, while "7", 7.5 and 3000000000 make
// the record bad.
bool readId(const Value& record, int32_t& out) {
    auto it = record.FindMember("app_id");
    if (it == record.MemberEnd()) return true;
    if (!it->value.IsInt()) return false;  // strings, fractions and numbers outside 32 bits
    out = it->value.GetInt();
    return true;
}

// The object test must come first, since FindMember asserts on any other type. On false the app
// may be half filled, so the caller must drop it.
bool readRecord(const Value& record, APP_TYPE& app) {
    return record.IsObject() && readId(record, app.app_id) &&
           readText(record, "app_name", app.app_name) && readText(record, "app_link", app.app_link) &&
           readText(record, "app_image", app.app_image) && readText(record, "ac_image2", app.ac_image2) &&
           readText(record, "ac_image1", app.ac_image1);
}

// The empty braces carry the default answer, CATALOGUE_UNREADABLE, with no apps.
ParsedCatalogue unreadable(std::string_view what, const std::string& why) {
    engine::logLine("http " + std::string(what) + " skipped: " + why);
    return {};
}

}  // namespace

ParsedCatalogue parseAppCatalogue(std::string_view body, std::string_view what) {
    if (body.size() > kMaxCatalogueBytes)
        return unreadable(what, "answer of " + std::to_string(body.size()) + " bytes");

    rapidjson::Document doc;
    // A body within the size limit could still open some 262144 nested arrays; the iterative
    // parser keeps that depth off the call stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    doc.Parse<kFlags>(body.data(), body.size());
    if (doc.HasParseError())
        return unreadable(what, std::string(rapidjson::GetParseError_En(doc.GetParseError())) +
                                    " at " + std::to_string(doc.GetErrorOffset()));
    if (!doc.IsObject()) return unreadable(what, "the answer is not an object");

    ParsedCatalogue parsed;
    // Set before the lookups so that both early returns for a missing member report it. AppManager
    // retries such an answer later, whereas an empty "apps" array counts as received.
    parsed.answer = CATALOGUE_ANSWER::CATALOGUE_NO_APPS;
    auto data = doc.FindMember("data");
    if (data == doc.MemberEnd()) return parsed;
    if (!data->value.IsObject()) return unreadable(what, "\"data\" is not an object");
    auto apps = data->value.FindMember("apps");
    if (apps == data->value.MemberEnd()) return parsed;
    if (!apps->value.IsArray()) return unreadable(what, "\"apps\" is not an array");

    parsed.answer = CATALOGUE_ANSWER::CATALOGUE_APPS;
    rapidjson::SizeType index = 0;
    for (const Value& record : apps->value.GetArray()) {
        APP_TYPE app;
        // The limit counts kept records, not positions: with 2 bad ones among the first 62, all 60
        // good ones stay. Records after that are counted without being read or logged one by one.
        if (parsed.apps.size() >= kMaxCatalogueApps) {
            ++parsed.skipped;
        } else if (readRecord(record, app)) {
            parsed.apps.push_back(std::move(app));
        } else {
            ++parsed.skipped;
            engine::logLine("http " + std::string(what) + " record " + std::to_string(index) +
                            " skipped: a member of the wrong type");
        }
        // Counts skipped records too, so the logged number is the record's position in the array.
        ++index;
    }
    if (parsed.skipped > 0 && parsed.apps.size() >= kMaxCatalogueApps)
        engine::logLine("http " + std::string(what) + ": only the first " +
                        std::to_string(kMaxCatalogueApps) + " apps are kept");
    return parsed;
}
