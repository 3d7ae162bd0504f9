// The contract checker against small packs written by each test, and the shell's rows against the
// pack the build made.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/spotlight/asset_check.h"
#include "game/app/asset_contract.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A PNG header is all the checker reads of a picture.
std::string pngHeader(int w, int h, int colourType = 6) {
    // The eight signature bytes that open every PNG file.
    std::string b = "\x89PNG\r\n\x1a\n";
    // The length is passed to the string because the field starts with zero bytes, which would
    // otherwise end it at once. 0x0d is 13, the size of the IHDR data.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    // Width and height go out as four bytes each, highest byte first: 72 becomes 00 00 00 48.
    for (int v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b += char((v >> s) & 0xff);
    b += char(8);
    b += char(colourType);
    // Three zeros for compression, filter and interlace, then four in place of the checksum, which
    // is not computed. The helper works only while the checker does not verify it.
    b += std::string(7, '\0');
    return b;
}

// An ID3 tag mark and filler, 203 bytes in all, so that the file has both the right start and a
// plausible size.
std::string mp3() { return "ID3" + std::string(200, '\x01'); }

// The children are JSON objects separated by commas, pasted into the root's array. The array and
// the root are closed before the timeline is added, so the timeline sits beside the root, and the
// last brace closes the document.
std::string layoutDoc(const std::string& children, bool timeline = false) {
    std::string doc = R"({"format": "spotlight-layout", "version": 1, "fps": 60,
        "root": {"type": "Node", "name": "root", "size": [680, 1024], "children": [)" +
                      children + "]}";
    if (timeline)
        doc += R"(, "timeline": {"duration": 60, "tracks": [{"path": "flag", "property": "rotation",
                  "keys": [{"frame": 0, "value": 0}, {"frame": 60, "value": 10}]}]})";
    return doc + "}";
}

// Holds the one id that the text row below asks for, so either language file written from it
// satisfies that row.
const char* kLanguage = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array>
  <dict><key>id</key><string>play</string><key>info</key><string>Play</string></dict>
</array></plist>)";

// Names star.png, so a pack with this file also needs that picture.
const char* kParticle = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>texture</key><string>star.png</string>
<key>maxParticles</key><integer>20</integer></dict></plist>)";

constexpr ContractRow kRows[] = {
    picture("bar.png", "the bar strip").sized(10, 10),
    picture("icons/{}.png", "the app icons").numbered(1, 3),
    sound("click.mp3", "the click of every button"),
    sound("sound/bg.mp3", "the background tune"),
    particle("burst.plist", "the burst"),
    language("language/language_yingyu.xml", "the English texts"),
    language("language/language_fayu.xml", "the French texts"),
    text("play", "the play button"),
    timeline("map.csb", "the map's loop"),
    layoutNode("map.csb", "level#{}", NodeType::Any, "the stations").numbered(1, 2),
    layoutNode("map.csb", "flag", NodeType::Sprite, "the flag"),
    layoutNode("dialog.csb", "di/agree", NodeType::Any, "the agree button"),
    layoutNode("dialog.csb", "holder/*#1", NodeType::Any, "the button shown"),
};
constexpr ContractTable kTables[] = {{"test", kRows}};

// Each test gets a new fixture, and so its own folder with a pack that passes. A test then
// overwrites or removes a few files, and what the checker reports follows from those changes
// alone.
class AssetCheck : public ::testing::Test {
protected:
    // The rows name click.mp3 and burst.plist without a folder, so they are found through the
    // search paths, while "sound/bg.mp3" is found from the pack's root.
    void SetUp() override {
        // A pack that holds the contract, spread over the search paths as a real one is.
        write("common/bar.png", pngHeader(10, 10));
        for (int i = 1; i <= 3; ++i) write("common/icons/" + std::to_string(i) + ".png", pngHeader(72, 72));
        write("common/star.png", pngHeader(20, 20));
        write("sound/click.mp3", mp3());
        write("sound/bg.mp3", mp3());
        write("particle/burst.plist", kParticle);
        write("common/language/language_yingyu.xml", kLanguage);
        write("common/language/language_fayu.xml", kLanguage);
        // The two levels differ only by tag, which is what the "level#{}" row tells them apart by.
        // The timeline is asked for here because one row requires it.
        write("common/map.csb", layoutDoc(R"({"type": "Sprite", "name": "level", "tag": 1, "picture": "star.png"},
                                            {"type": "Sprite", "name": "level", "tag": 2, "picture": "star.png"},
                                            {"type": "Sprite", "name": "flag", "picture": "star.png"})",
                                         true));
        // Gives "di/agree" its parent and child, and holder a child with tag 1 for the row that
        // accepts any name.
        write("common/dialog.csb", layoutDoc(R"({"type": "Sprite", "name": "di", "picture": "star.png",
                                               "children": [{"type": "Node", "name": "agree"}]},
                                              {"type": "Node", "name": "holder",
                                               "children": [{"type": "Node", "name": "b", "tag": 1}]})"));
    }
    void write(const std::string& path, const std::string& bytes) { dir_.put(path, bytes); }

    // Uses the shared rows; a test that needs rows of its own calls checkAssetPack directly.
    AssetCheckResult check() { return checkAssetPack(root_.string(), kTables); }

    // The messages about one file, joined, so a test can look for words in them.
    std::string about(const AssetCheckResult& r, const std::string& file) {
        // The file must equal the name the checker reports, which is the name in the row or
        // layout, without the search path: "dialog.csb", not "common/dialog.csb". Each message
        // ends in one line break, so counting line breaks counts messages.
        std::string out;
        for (const auto& p : r.problems)
            if (p.file == file) out += p.message + "\n";
        return out;
    }

    TempDir dir_{"spotlight-assets"};
    // Built from dir_, so it has to stay declared after it; members are initialised in the order
    // of declaration.
    fs::path root_ = dir_.path();
};

TEST_F(AssetCheck, AcceptsAPackThatHoldsEveryRow) {
    auto r = check();
    // Prints each problem with its file, where comparing a count would only say that there were
    // some.
    for (const auto& p : r.problems) ADD_FAILURE() << p.file << ": " << p.message;
    // The strip, three icons, two sounds, the particle file, two languages, one text, the
    // timeline, two levels, the flag and two dialog nodes make 16.
    EXPECT_EQ(r.itemsChecked, 16u);  // numbered rows count once per number
    EXPECT_TRUE(r.missingTexts.empty());
}

TEST_F(AssetCheck, SaysForEveryTextIdWhichLanguageFilesLackIt) {
    // Keeps the nodes the contract rows need and adds two texts, so that only the text ids can
    // cause messages.
    write("common/dialog.csb", layoutDoc(R"({"type": "Sprite", "name": "di", "picture": "star.png", "children": [
        {"type": "Node", "name": "agree", "children": [{"type": "Text", "textId": "agree", "text": "I agree"}]},
        {"type": "Text", "textId": "nowhere", "text": "?"}]},
        {"type": "Node", "name": "holder", "children": [{"type": "Node", "name": "b", "tag": 1}]})"));
    write("common/language/language_fayu.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array>
  <dict><key>id</key><string>agree</string><key>info</key><string>J'accepte</string></dict>
</array></plist>)");
    auto r = check();
    // French lacks "play" (the code's) and English lacks "agree" (the layout's); "nowhere" is in neither.
    std::vector<std::string> missing;
    // Cuts each message before its first " (" and compares only that part. A message without one
    // is kept whole, since substr takes everything when find fails.
    for (const auto& p : r.missingTexts) missing.push_back(p.file + " " + p.message.substr(0, p.message.find(" (")));
    // Sorted so that the test does not depend on the order in which the checker goes through ids
    // and languages.
    std::sort(missing.begin(), missing.end());
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "language/language_fayu.xml lacks the text \"nowhere\"",
                           "language/language_fayu.xml lacks the text \"play\"",
                           "language/language_yingyu.xml lacks the text \"agree\"",
                           "language/language_yingyu.xml lacks the text \"nowhere\"",
                       }));
    // "play" and "agree" are each present in one language, so they appear among the missing texts
    // only.
    ASSERT_EQ(r.problems.size(), 1u) << "only a text no language has is a problem";
    // Indexes count from 0: children[0] is "di", and children[1] is the second node inside it.
    EXPECT_NE(r.problems[0].message.find("\"nowhere\", used by \"dialog.csb\" at root.children[0].children[1]"),
              std::string::npos)
        << r.problems[0].message;
}

TEST_F(AssetCheck, ReportsAMissingChildWithItsFileAndUse) {
    // "di" loses its child, while holder keeps one with tag 1. That child has no name, which the *
    // in its row accepts, so only one problem is left.
    write("common/dialog.csb", layoutDoc(R"({"type": "Sprite", "name": "di", "picture": "star.png"},
        {"type": "Node", "name": "holder", "children": [{"type": "Node", "tag": 1}]})"));
    auto r = check();
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].file, "dialog.csb");
    EXPECT_NE(r.problems[0].message.find("has no child named \"agree\""), std::string::npos) << r.problems[0].message;
    // Besides the missing name, the message has to give the parent that was searched and the use
    // written in the row.
    EXPECT_NE(r.problems[0].message.find("under \"di\""), std::string::npos);
    EXPECT_NE(r.problems[0].message.find("the agree button"), std::string::npos);
}

TEST_F(AssetCheck, ReportsAWrongTagAndTheTagsItFound) {
    // Tag 2 has become 3. The timeline is kept, or its row would add a second problem; the
    // unexpected tag 3 is not a problem in itself.
    write("common/map.csb", layoutDoc(R"({"type": "Sprite", "name": "level", "tag": 1, "picture": "star.png"},
                                        {"type": "Sprite", "name": "level", "tag": 3, "picture": "star.png"},
                                        {"type": "Sprite", "name": "flag", "picture": "star.png"})",
                                     true));
    auto r = check();
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].message.find("with tag 2"), std::string::npos) << r.problems[0].message;
    EXPECT_NE(r.problems[0].message.find("have the tags 1 3"), std::string::npos) << r.problems[0].message;
}

TEST_F(AssetCheck, ReportsAWrongNodeTypeAndAMissingTimeline) {
    // Leaving out the last argument of layoutDoc drops the timeline, and the flag is now a Text.
    // Both messages belong to map.csb, so one joined string holds them.
    write("common/map.csb", layoutDoc(R"({"type": "Sprite", "name": "level", "tag": 1, "picture": "star.png"},
                                        {"type": "Sprite", "name": "level", "tag": 2, "picture": "star.png"},
                                        {"type": "Text", "name": "flag", "text": "F"})"));
    std::string m = about(check(), "map.csb");
    EXPECT_NE(m.find("has no timeline"), std::string::npos) << m;
    EXPECT_NE(m.find("\"flag\" is a Text; the game needs a Sprite"), std::string::npos) << m;
}

TEST_F(AssetCheck, ReportsAMalformedFileOnceAndGoesOnWithTheRest) {
    // The text ends inside the root object, so it cannot be parsed. Three contract rows name this
    // file, yet it must be reported once. Removing a sound as well shows that the other files are
    // still checked.
    write("common/map.csb", "{\"format\": \"spotlight-layout\", \"root\": {");
    fs::remove(root_ / "sound/click.mp3");
    auto r = check();
    std::string m = about(r, "map.csb");
    // The column is left out of the expected text, so the test does not fix where exactly the
    // parser gives up.
    EXPECT_NE(m.find("is not a readable layout: line 1 column"), std::string::npos) << m;
    EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 1) << "one line for the file, not one per row: " << m;
    EXPECT_NE(about(r, "click.mp3").find("is missing"), std::string::npos);
}

// The game leaves out a part it cannot read and builds the rest; the checker says which part.
TEST_F(AssetCheck, ReportsThePartsOfALayoutTheGameLeavesOut) {
    struct Case {
        const char* children;
        const char* expected;
    } cases[] = {
        {R"({"type": "Blob", "name": "di"})", "at root.children[0].type: unknown node type \"Blob\""},
        {R"({"type": "Node", "name": "x", "tag": "one"})", "at root.children[0].tag: expected an integer"},
        {R"({"type": "Node", "name": "x", "picture": "star.png"})", "at root.children[0].picture: not used by"},
        {R"({"type": "Sprite", "name": "x", "colour": [1, 2, 3]})", "at root.children[0].colour: unknown member"},
        {R"({"type": "Text", "name": "x", "text": "Hi", "font": "fonts/none.ttf"})",
         "uses the font \"fonts/none.ttf\", which is not in the pack"},
    };
    // Each case puts its node first, which is why the expected paths begin at root.children[0].
    // The nodes the contract needs follow it: in the first case the unreadable node is also called
    // "di", and a good "di" comes after it.
    for (const Case& c : cases) {
        write("common/dialog.csb", layoutDoc(std::string(c.children) + R"(, {"type": "Node", "name": "di",
            "children": [{"type": "Node", "name": "agree"}]}, {"type": "Node", "name": "holder",
            "children": [{"type": "Node", "tag": 1}]})"));
        std::string m = about(check(), "dialog.csb");
        EXPECT_NE(m.find(c.expected), std::string::npos) << c.children << "\n" << m;
    }
}

// A Layout node is built as the root of the file it places, so the code finds that file's
// children under it, and the node's own name and tag win over the placed root's.
TEST_F(AssetCheck, FollowsLayoutNodesIntoTheFilesTheyPlace) {
    // The file's root is called "card", but the node that places it is called "di", so "di/agree"
    // must be found and "card" must not.
    write("common/panel.csb", R"({"format": "spotlight-layout", "root": {"type": "Sprite", "name": "card",
        "picture": "star.png", "children": [{"type": "Node", "name": "agree"}]}})");
    write("common/holder.csb", R"({"format": "spotlight-layout", "root": {"type": "Node", "name": "holder",
        "children": [{"type": "Node", "name": "b", "tag": 1}]}})");
    write("common/dialog.csb", layoutDoc(R"({"type": "Layout", "name": "di", "file": "panel.csb"},
                                           {"type": "Layout", "file": "holder.csb"})"));
    // Only the last row is meant to fail. The row for "di" asks for a Sprite, which holds because
    // the type comes from the root of panel.csb.
    constexpr ContractRow rows[] = {
        layoutNode("dialog.csb", "di/agree", NodeType::Any, "the agree button"),
        layoutNode("dialog.csb", "di", NodeType::Sprite, "the panel"),
        layoutNode("dialog.csb", "holder/*#1", NodeType::Any, "the button shown"),
        layoutNode("dialog.csb", "card", NodeType::Any, "a name the Layout node replaced"),
    };
    ContractTable tables[] = {{"test", rows}};
    auto r = checkAssetPack(root_.string(), tables);
    ASSERT_EQ(r.problems.size(), 1u) << about(r, "dialog.csb");
    EXPECT_NE(r.problems[0].message.find("has no child named \"card\""), std::string::npos);

    // The same rows run again without the placed file; the message must name the layout that
    // places it as well as the file that is gone.
    fs::remove(root_ / "common/panel.csb");
    std::string m = about(checkAssetPack(root_.string(), tables), "dialog.csb");
    EXPECT_NE(m.find("places the layout \"panel.csb\", which is not in the pack"), std::string::npos) << m;
}

TEST_F(AssetCheck, ReportsALayoutPlacedInsideItselfAndStillFinishes) {
    // dialog.csb places loop.csb, which places dialog.csb again. A checker that followed every
    // placement would never finish.
    write("common/dialog.csb", layoutDoc(R"({"type": "Layout", "name": "di", "file": "loop.csb"})"));
    write("common/loop.csb", R"({"format": "spotlight-layout", "root": {"type": "Node", "children": [
        {"type": "Node", "name": "agree"}, {"type": "Layout", "name": "again", "file": "dialog.csb"}]}})");
    constexpr ContractRow rows[] = {
        layoutNode("dialog.csb", "di/agree", NodeType::Any, "the agree button"),
        layoutNode("dialog.csb", "di/again/di", NodeType::Any, "a path that runs round the loop"),
    };
    ContractTable tables[] = {{"test", rows}};
    auto r = checkAssetPack(root_.string(), tables);
    std::string loop = about(r, "loop.csb");
    // The message belongs to loop.csb, the file that closes the circle, and children[1] is its
    // Layout node.
    EXPECT_NE(loop.find("at root.children[1] places \"dialog.csb\", which holds this file already"),
              std::string::npos) << loop;
    EXPECT_EQ(std::count(loop.begin(), loop.end(), '\n'), 1) << loop;
    // "again" itself is found, but nothing is built below it, so the path fails at its last step.
    // This shows where the walk stops.
    EXPECT_NE(about(r, "dialog.csb").find("has no child named \"di\" under \"again\""), std::string::npos)
        << about(r, "dialog.csb");
}

// Particle files are read by key; a key the reader does not know, or a value of a type it does
// not take, silently leaves the default in place, so each is reported.
TEST_F(AssetCheck, ChecksParticleKeysAndValuesAgainstTheReader) {
    // The entries are pasted into the dictionary after a valid texture, so any message about the
    // file comes from them. The pairs of cases mark the limits: "120" is accepted as a number and
    // "fast" is not, three colour values are enough and two are not.
    struct Case {
        const char* entries;
        const char* expected;  // empty: no problem
    } cases[] = {
        {"<key>gravityY</key><real>-200</real><key>startColor</key><array><real>1</real><real>0.5</real>"
         "<real>0</real></array><key>positionType</key><string>relative</string>", ""},
        {"<key>speed</key><string>120</string>", ""},  // the reader takes numbers written as text
        {"<key>gravity</key><array><real>0</real><real>-200</real></array>",
         "\"gravity\" is not a key the game reads, so it changes nothing; the game reads gravityX, gravityY"},
        {"<key>speed</key><string>fast</string>", "\"speed\" must be a number"},
        {"<key>maxParticles</key><real>2.5</real>", "\"maxParticles\" must be a whole number"},
        {"<key>maxParticles</key><integer>20000</integer>", "asks for 20000 particles"},
        {"<key>endColor</key><array><real>1</real><real>1</real></array>", "must be an array of 3 or 4 numbers"},
        {"<key>endColor</key><array><real>2</real><real>0</real><real>0</real></array>", "outside 0 to 1"},
        {"<key>positionType</key><string>screen</string>", "\"world\" or \"relative\""},
        {"<key>life</key><real>1</real><key>life</key><real>2</real>", "\"life\" is given twice"},
    };
    for (const Case& c : cases) {
        write("particle/burst.plist", std::string("<plist><dict><key>texture</key><string>star.png</string>") +
                                          c.entries + "</dict></plist>");
        std::string m = about(check(), "burst.plist");
        // An empty expected text asks for no message at all about the file, which is stricter than
        // finding one phrase.
        if (*c.expected) EXPECT_NE(m.find(c.expected), std::string::npos) << c.entries << "\n" << m;
        else EXPECT_EQ(m, "") << c.entries;
    }
    // Kept out of the loop, which adds a texture to every case.
    write("particle/burst.plist", "<plist><dict><key>life</key><real>1</real></dict></plist>");
    EXPECT_NE(about(check(), "burst.plist").find("has no \"texture\""), std::string::npos);
}

TEST_F(AssetCheck, ReportsPicturesThatAreMissingWronglySizedOrNotRgbaPng) {
    // Four pictures are changed, each in a different way, so one run covers all four messages and
    // none hides another.
    write("common/bar.png", pngHeader(12, 10));
    // Longer than the 33 bytes pngHeader writes, so it is refused for its signature and not for
    // being short.
    write("common/icons/2.png", "GIF89a not a png at all, but long enough to be read as one");
    // Colour type 2 is RGB without alpha; pngHeader's default of 6 is RGBA.
    write("common/icons/3.png", pngHeader(72, 72, 2));
    fs::remove(root_ / "common/icons/1.png");
    auto r = check();
    EXPECT_NE(about(r, "bar.png").find("is 12 x 10 pixels; the game needs 10 x 10"), std::string::npos);
    EXPECT_NE(about(r, "icons/1.png").find("is missing"), std::string::npos);
    EXPECT_NE(about(r, "icons/2.png").find("is not a PNG"), std::string::npos);
    EXPECT_NE(about(r, "icons/3.png").find("must be RGBA"), std::string::npos);
}

TEST_F(AssetCheck, ReportsPicturesThatLayoutsAndParticlesNameButThePackLacks) {
    // No contract row names star.png. It is needed only because layouts and the particle file use
    // it, so the message is filed under the file that refers to it.
    fs::remove(root_ / "common/star.png");
    auto r = check();
    EXPECT_NE(about(r, "map.csb").find("refers to the picture \"star.png\""), std::string::npos);
    EXPECT_NE(about(r, "burst.plist").find("refers to the picture \"star.png\""), std::string::npos);
}

TEST_F(AssetCheck, ReportsSoundsAndPropertyListsThatAreNotWhatTheirNamesSay) {
    write("sound/bg.mp3", "this is a text file pretending to be a tune, long enough to pass the size test");
    // Readable as a property list but with an array at the top, whereas the unclosed text written
    // at the end of this test cannot be read at all. The two must give different messages.
    write("particle/burst.plist", "<plist><array/></plist>");
    // The entry has an id but no info string.
    write("common/language/language_yingyu.xml",
          "<plist><array><dict><key>id</key><string>play</string></dict></array></plist>");
    auto r = check();
    EXPECT_NE(about(r, "sound/bg.mp3").find("is not an MP3 file"), std::string::npos);
    EXPECT_NE(about(r, "burst.plist").find("must hold a dictionary"), std::string::npos);
    EXPECT_NE(about(r, "language/language_yingyu.xml").find("without the strings \"id\" and \"info\""),
              std::string::npos);
    write("particle/burst.plist", "<plist><dict>");
    EXPECT_NE(about(check(), "burst.plist").find("is not a readable property list"), std::string::npos);
}

TEST_F(AssetCheck, FindsNamesThroughTheRootBeforeTheSearchPaths) {
    // "sound/bg.mp3" is named with its folder; a bare "bg.mp3" at the root must not stand in for it.
    fs::remove(root_ / "sound/bg.mp3");
    // The last part of the name matches but the folder does not, so the row must still count as
    // missing.
    write("bg.mp3", mp3());
    EXPECT_NE(about(check(), "sound/bg.mp3").find("is missing"), std::string::npos);
    // A search path is put before the whole name, folder included: "common" and "sound/bg.mp3"
    // give this path.
    write("common/sound/bg.mp3", mp3());  // found through the "common" search path
    EXPECT_EQ(about(check(), "sound/bg.mp3"), "");
}

// The pack the build made holds every name the shell looks up.
TEST(ShellContract, HoldsForTheBuiltPack) {
    const char* pack = std::getenv("SPOTLIGHT_PACK");
    // Stops the test when the variable is unset or empty, before a null pointer could be passed on
    // as the pack's path.
    ASSERT_TRUE(pack && *pack) << "SPOTLIGHT_PACK names the built pack";
    ContractTable shell[] = {{"shell", shellAssets()}};
    auto r = checkAssetPack(pack, shell);
    for (const auto& p : r.problems) ADD_FAILURE() << p.file << ": " << p.message;
    // An empty or shortened table would report no problems either, so the count shows that the
    // rows were really checked.
    EXPECT_GT(r.itemsChecked, 60u);
}

}  // namespace
