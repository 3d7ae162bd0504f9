#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <filesystem>

#include "apps/spotlight/automation/dumps.h"
#include "engine/store/store.h"

namespace {

// A damaged store, or `store int` with raw bytes, can hold keys that are no UTF-8; the dump must
// still be a document every JSON reader takes.
TEST(StoreDump, KeysThatAreNoUtf8StillDumpAsValidJson) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "store-dump-utf8";
    std::filesystem::remove_all(dir);
    engine::Store store;
    ASSERT_TRUE(store.open((dir / "spotlight.db").string()));
    store.setInt("language", 3);
    store.setInt("bad\xff\xfekey", 7);
    store.setBool("caf\xc3\xa9", true);
    const std::string dump = automation::storeDump(store);
    store.close();
    std::filesystem::remove_all(dir);

    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseValidateEncodingFlag>(dump.c_str());
    ASSERT_FALSE(doc.HasParseError()) << rapidjson::GetParseError_En(doc.GetParseError()) << "\n" << dump;
    ASSERT_TRUE(doc.IsObject());
    EXPECT_TRUE(doc.HasMember("language"));
    EXPECT_TRUE(doc.HasMember("caf\xc3\xa9"));
    EXPECT_TRUE(doc.HasMember("bad\xef\xbf\xbd\xef\xbf\xbdkey"));
}

}  // namespace
