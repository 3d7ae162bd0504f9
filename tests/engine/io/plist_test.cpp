/*
 * Parses property lists from strings and checks the value tree that comes back and the lines
 * logged on the way. Good input is read by index, key and typed getter, where something absent
 * gives a none value instead of an error. Input that cannot be read gives none for the whole
 * document, with one log line that carries the name passed to parse. That name is only a label
 * here, since the text itself is handed over and no file is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/plist.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

class PlistTest : public ::testing::Test {
protected:
    // Must stay above logs_, which refers to the lines it holds.
    LogCapture capture_;
    std::vector<std::string>& logs_ = capture_.lines();
};

TEST_F(PlistTest, ALanguageFileIsAnArrayOfDictionariesWithIdAndInfo) {
    Plist table = Plist::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<array>
  <dict><key>id</key><string>start</string><key>info</key><string>开始</string></dict>
  <dict><key>id</key><string>ok</string><key>info</key><string>حسنا</string></dict>
  <dict><key>id</key><string>start</string><key>info</key><string>second</string></dict>
</array>
</plist>)",
                               "language/language_zhongwen.xml");
    ASSERT_TRUE(table.isArray());
    // The id "start" occurs twice and both entries stay, since the array does not merge them.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0]["id"].text(), "start");
    EXPECT_EQ(table[0]["info"].text(), "开始");
    EXPECT_EQ(table[1]["info"].text(), "حسنا");
    // Index 3 is one past the end and reads as none, so callers may probe without checking the
    // size first.
    EXPECT_TRUE(table[3].isNone());
    EXPECT_TRUE(table[0]["missing"].isNone());
    EXPECT_TRUE(logs_.empty());
}

TEST_F(PlistTest, EveryValueTypeReads) {
    Plist d = Plist::parse(R"(<plist><dict>
      <key>s</key><string>text</string>
      <key>i</key><integer>-42</integer>
      <key>r</key><real>2.5</real>
      <key>t</key><true/>
      <key>f</key><false/>
      <key>a</key><array><integer>1</integer><array/></array>
      <key>d</key><dict/>
      <key>e</key><string></string>
    </dict></plist>)",
                           "types");
    ASSERT_TRUE(d.isDict());
    EXPECT_EQ(d["s"].type(), Plist::Type::String);
    EXPECT_EQ(d["i"].integerValue(), -42);
    EXPECT_DOUBLE_EQ(d["r"].number(), 2.5);
    EXPECT_TRUE(d["t"].flag());
    // The fallback is true, so a false result can only come from the file's own value.
    EXPECT_FALSE(d["f"].flag(true));
    EXPECT_EQ(d["a"].size(), 2u);
    EXPECT_TRUE(d["a"][1].isArray());
    EXPECT_TRUE(d["d"].isDict());
    // An empty string element counts as present, so the fallback is not used.
    EXPECT_EQ(d["e"].text("fallback"), "");
    EXPECT_EQ(d.entries()[0].first, "s");  // file order
}

TEST_F(PlistTest, AFileThatIsNotAPropertyListGivesNoneAndOneLogLineNamingIt) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"empty.plist", ""},
        {"text.plist", "just some words"},
        {"unclosed.plist", "<plist><array><string>a</string></plist>"},
        {"key-alone.plist", "<plist><dict><key>a</key></dict></plist>"},
        {"value-alone.plist", "<plist><dict><string>a</string></dict></plist>"},
        {"bad-int.plist", "<plist><integer>12x</integer></plist>"},
        {"bad-real.plist", "<plist><real>nan</real></plist>"},
        {"strange.plist", "<plist><colour>red</colour></plist>"},
        {"nothing.plist", "<plist></plist>"},
    };
    for (const auto& [name, text] : cases) {
        // The capture collects across the whole loop; without clearing it, the count of one would
        // fail from the second case on.
        logs_.clear();
        EXPECT_TRUE(Plist::parse(text, name).isNone()) << name;
        ASSERT_EQ(logs_.size(), 1u) << name;
        EXPECT_NE(logs_[0].find(name), std::string::npos) << logs_[0];
    }
}

TEST_F(PlistTest, HostileNestingIsRefusedRatherThanRecursedIntoTheGround) {
    std::string deep = "<plist>";
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    deep += "</plist>";
    EXPECT_TRUE(Plist::parse(deep, "deep.plist").isNone());
}

}  // namespace
}  // namespace engine
