/*
 * Feeds hand-written answers to parseAppCatalogue and checks its verdict, the apps it keeps and
 * the number it skips. A table drives one parameterised test, and two single tests cover the
 * mapping of fields and the cap on apps. The rule behind the table is that a bad record costs only
 * itself, while a wrong shape around the records, or text that is not valid JSON, makes the whole
 * answer unreadable. No server or running game is needed, and the tests share no changing state.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/promotion/app_catalogue_parser.h"

namespace {

// One row: the text printed on failure, the body to parse, then the expected verdict, kept apps
// and skipped records.
struct ParserCase {
    const char* what;
    std::string body;
    CATALOGUE_ANSWER answer;
    size_t apps;
    int skipped;
};

// deepNesting(3) gives [[[]]]. The depth must not be negative, as it becomes an unsigned length.
std::string deepNesting(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A missing member means no apps, a member of the wrong type means unreadable, and an empty array
// is a good answer with 0 apps. 4294967296 is 2 to the power 32, one more than 32 unsigned bits
// hold. The NUL is written as an escape, so it appears only once the JSON is decoded. In the UTF-8
// row, C3 opens a two-byte character that 28 cannot continue. The padding alone fills
// kMaxCatalogueBytes, so the text around it takes the body past the cap.
const ParserCase kCases[] = {
    {"two good apps",
     R"({"data":{"apps":[{"app_id":1,"app_name":"A","app_link":"l","app_image":"http://x/a.png"},{"app_name":"B"}]}})",
     CATALOGUE_ANSWER::CATALOGUE_APPS, 2, 0},
    {"an empty list is an answer", R"({"data":{"apps":[]}})", CATALOGUE_ANSWER::CATALOGUE_APPS, 0, 0},
    {"no data", R"({"code":0})", CATALOGUE_ANSWER::CATALOGUE_NO_APPS, 0, 0},
    {"no apps", R"({"data":{}})", CATALOGUE_ANSWER::CATALOGUE_NO_APPS, 0, 0},
    {"data of the wrong type", R"({"data":[1]})", CATALOGUE_ANSWER::CATALOGUE_UNREADABLE, 0, 0},
    {"an object where the array goes", R"({"data":{"apps":{"app_name":"A"}}})",
     CATALOGUE_ANSWER::CATALOGUE_UNREADABLE, 0, 0},
    {"a root that is not an object", R"([{"data":{"apps":[]}}])", CATALOGUE_ANSWER::CATALOGUE_UNREADABLE, 0, 0},
    {"not JSON", "<html>busy</html>", CATALOGUE_ANSWER::CATALOGUE_UNREADABLE, 0, 0},
    {"a number for a name skips that record",
     R"({"data":{"apps":[{"app_name":7},{"app_name":"B"}]}})", CATALOGUE_ANSWER::CATALOGUE_APPS, 1, 1},
    {"an id past 32 bits skips that record",
     R"({"data":{"apps":[{"app_id":4294967296,"app_name":"A"}]}})", CATALOGUE_ANSWER::CATALOGUE_APPS, 0, 1},
    {"a fractional id skips that record", R"({"data":{"apps":[{"app_id":1.5}]}})",
     CATALOGUE_ANSWER::CATALOGUE_APPS, 0, 1},
    {"a string id skips that record", R"({"data":{"apps":[{"app_id":"3"}]}})", CATALOGUE_ANSWER::CATALOGUE_APPS, 0, 1},
    {"a record that is not an object", R"({"data":{"apps":[3,"x",{"app_name":"C"}]}})",
     CATALOGUE_ANSWER::CATALOGUE_APPS, 1, 2},
    {"an embedded NUL skips that record", std::string(R"({"data":{"apps":[{"app_link":"a\u0000b"}]}})"),
     CATALOGUE_ANSWER::CATALOGUE_APPS, 0, 1},
    {"invalid UTF-8", std::string("{\"data\":{\"apps\":[{\"app_name\":\"\xC3\x28\"}]}}"),
     CATALOGUE_ANSWER::CATALOGUE_UNREADABLE, 0, 0},
    {"nesting a hundred thousand deep", "{\"data\":" + deepNesting(100000) + "}",
     CATALOGUE_ANSWER::CATALOGUE_UNREADABLE, 0, 0},
    {"a body past the cap", R"({"data":{"apps":[]},"pad":")" + std::string(kMaxCatalogueBytes, 'x') + "\"}",
     CATALOGUE_ANSWER::CATALOGUE_UNREADABLE, 0, 0},
};

class CatalogueParserTest : public testing::TestWithParam<ParserCase> {};

TEST_P(CatalogueParserTest, KeepsOnlyWellFormedRecordsOfAWellFormedAnswer) {
    const ParserCase& c = GetParam();
    const ParsedCatalogue parsed = parseAppCatalogue(c.body, "test_app");
    EXPECT_EQ(parsed.answer, c.answer) << c.what;
    EXPECT_EQ(parsed.apps.size(), c.apps) << c.what;
    EXPECT_EQ(parsed.skipped, c.skipped) << c.what;
}

// Each row becomes a test of its own, so a new case needs only a new row.
INSTANTIATE_TEST_SUITE_P(Answers, CatalogueParserTest, testing::ValuesIn(kCases));

// The values all differ, so two fields swapped by mistake would show.
TEST(CatalogueParser, ReadsEveryMemberIntoItsField) {
    const ParsedCatalogue parsed = parseAppCatalogue(
        R"({"data":{"apps":[{"app_id":12,"app_name":"Pony","app_link":"market://p","app_image":"http://h/p.png",)"
        R"("ac_image1":"http://h/a1.png","ac_image2":"http://h/a2.png"}]}})",
        "test_app");
    // Stops here on a wrong count, since the next line reads the first app.
    ASSERT_EQ(parsed.apps.size(), 1u);
    const APP_TYPE& app = parsed.apps[0];
    EXPECT_EQ(app.app_id, 12);
    EXPECT_EQ(app.app_name, "Pony");
    EXPECT_EQ(app.app_link, "market://p");  // links go to the host exactly as sent
    EXPECT_EQ(app.app_image, "http://h/p.png");
    EXPECT_EQ(app.ac_image1, "http://h/a1.png");
    EXPECT_EQ(app.ac_image2, "http://h/a2.png");
    // Parsing yields only the picture's address; the picture itself stays unset.
    EXPECT_FALSE(app.picture);
}

TEST(CatalogueParser, KeepsNoMoreAppsThanThePanelsCouldEverAskPicturesFor) {
    std::string body = R"({"data":{"apps":[)";
    // All these records are well formed, so the 5 skipped ones are purely those over the cap:
    // skipped counts surplus records as well as bad ones.
    for (size_t i = 0; i < kMaxCatalogueApps + 5; ++i) body += std::string(i ? "," : "") + R"({"app_name":"a"})";
    body += "]}}";
    const ParsedCatalogue parsed = parseAppCatalogue(body, "test_app");
    EXPECT_EQ(parsed.apps.size(), kMaxCatalogueApps);
    EXPECT_EQ(parsed.skipped, 5);
}

}  // namespace
