/*
 * Checks the script parser on text alone, with no harness or scene. parseScript gives back either
 * a list of commands, with their names, arguments and source lines, or an error with the line it
 * was found on, and ok() tells which. A table drives most of the refusals, separate tests cover
 * file names and accepted scripts, and parseNumber is tried on single words.
 */
#include "apps/spotlight/automation/script.h"

#include <gtest/gtest.h>

namespace automation {
namespace {

// One refused script, the line to blame, counted from 1, and a fragment to look for in the error.
struct Fault {
    const char* script;
    int line;
    const char* says;  // part of the message
};

class ScriptFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(ScriptFaults, AreReportedWithTheirLine) {
    ParsedScript parsed = parseScript(GetParam().script);
    // Fatal, since the line and message below mean something only when parsing failed.
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.errorLine, GetParam().line);
    // A substring search, so the wording around the fragment can change without touching the
    // table.
    EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << parsed.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptFaults,
    ::testing::Values(Fault{"launch\njump 3\n", 2, "unknown command \"jump\""},
                      Fault{"# comment\n\nlaunch\nwait soon\n", 4, "bad number \"soon\""},
                      Fault{"launch\nwait -1\n", 2, "out of range"},
                      Fault{"launch\nwait 1 2\n", 2, "takes 1 argument"},
                      Fault{"launch\nwait 40000000\n", 2, "out of range"},
                      Fault{"launch\ndrag a b 1e9\n", 2, "out of range"},
                      Fault{"size 720\n", 1, "takes 2 arguments"},
                      Fault{"size 0 1280\n", 1, "out of range"},
                      Fault{"launch\nsize 720 1280\n", 2, "must come before launch"},
                      Fault{"launch\nlaunch\n", 2, "launch comes once"},
                      Fault{"tap home\n", 1, "needs launch first"},
                      Fault{"store bool yinsi_agree yes\n", 1, "not one of true, false"},
                      Fault{"store int language 1.5\n", 1, "bad number"},
                      Fault{"store int language 99999999999\n", 1, "out of range"},
                      Fault{"store text k v\n", 1, "not one of bool, int"},
                      Fault{"host reply getLanguage\n", 1, "takes 3"},
                      Fault{"day 32\n", 1, "out of range"},
                      Fault{"launch\ntap 10\n", 2, "needs a Y"},
                      Fault{"launch\ntap a//b\n", 2, "empty segment"},
                      Fault{"launch\ntap a#x\n", 2, "bad tag"},
                      Fault{"launch\ntap @\n", 2, "without a class name"},
                      Fault{"launch\ndrag 1 2 by 3\n", 2, "by takes DX DY"},
                      Fault{"launch\ndrag a b 1 2\n", 2, "too many"},
                      Fault{"launch\ndown 1 2 x\n", 2, "bad number"},
                      Fault{"launch\ncallback banner-closed\n", 2, "not one of"},
                      Fault{"launch\nexpect a colour red\n", 2, "unknown field \"colour\""},
                      Fault{"launch\ntap \"open\n", 2, "quote is not closed"},
                      Fault{"launch\nmove by 3\n", 2, "by takes DX DY"},
                      Fault{"launch\nmove by 3 4%x\n", 2, "bad distance \"4%x\""},
                      Fault{"launch\ndrag a by % 1\n", 2, "bad distance \"%\""},
                      Fault{"launch\ndown a 10\n", 2, "out of range"},
                      Fault{"launch\nup 1 2 0 0\n", 2, "too many"},
                      Fault{"wait-for a\n", 1, "needs launch first"},
                      Fault{"launch\nwait-for a colour red\n", 2, "unknown field \"colour\""},
                      Fault{"launch\nwait-for a visible\n", 2, "takes 3"},
                      Fault{"launch\nwait-for a over\n", 2, "over takes one PATH"},
                      Fault{"launch\nwait-for a over b c\n", 2, "over takes one PATH"},
                      Fault{"launch\nwait-gone a b\n", 2, "takes 1 argument"},
                      Fault{"launch\nscrub a b\n", 2, "takes 3 to 4"},
                      Fault{"launch\nscrub a onto b\n", 2, "PATH over PATH"},
                      Fault{"launch\nscrub a over b soon\n", 2, "bad number"}));

TEST(ScriptParse, AFileNameHoldingANulIsRefusedWithItsLine) {
    for (const char* command : {"dump", "calls", "sounds", "storedump", "shot"}) {
        // The NUL is added as a one-character std::string because a plain literal would end at it
        // when appended, and the parser would then see an ordinary file name, a.
        const std::string script = std::string("launch\nwait 1\n") + command + " a" + std::string(1, '\0') + "b.json\n";
        ParsedScript parsed = parseScript(script);
        ASSERT_FALSE(parsed.ok()) << command;
        EXPECT_EQ(parsed.errorLine, 3) << command;
        EXPECT_NE(parsed.error.find("NUL"), std::string::npos) << parsed.error;
    }
    // Quoting an empty file name does not get it through either.
    EXPECT_FALSE(parseScript("launch\ndump \"\"\n").ok());
}

TEST(ScriptParse, ASoundScriptKeepsItsCommandsInOrderWithLines) {
    ParsedScript parsed = parseScript(
        "# seed the store\n"
        "store bool yinsi_agree true\n"
        "host reply getLanguage 3   # the system's language\n"
        "launch\n"
        "\n"
        "wait 0.5\n"
        "tap home#2/**/@Sprite\n"
        "drag 10 20 by 5 -5 0.25\n"
        "expect \"a b\" text hello world\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 7u);
    EXPECT_EQ(parsed.commands[0].line, 2);
    // The trailing comment leaves no argument behind.
    EXPECT_EQ(parsed.commands[1].args, (std::vector<std::string>{"reply", "getLanguage", "3"}));
    EXPECT_EQ(parsed.commands[2].name, "launch");
    EXPECT_EQ(parsed.commands[3].line, 6);
    EXPECT_EQ(parsed.commands[4].args[0], "home#2/**/@Sprite");
    // The word by is an argument of its own: 10, 20, by, 5, -5 and 0.25 make six.
    EXPECT_EQ(parsed.commands[5].args.size(), 6u);
    // Quotes join a b into one argument and are themselves dropped, while the unquoted hello world
    // stays two.
    EXPECT_EQ(parsed.commands[6].args, (std::vector<std::string>{"a b", "text", "hello", "world"}));
}

// A # that begins a word opens a comment, as on the host line of the script above. Inside a word
// it must stay, or tap map#4 would lose its tag and match on the name alone.
TEST(ScriptParse, AHashInsideAWordIsATagNotAComment) {
    ParsedScript parsed = parseScript("launch\ntap map#4\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(parsed.commands[1].args[0], "map#4");
}

struct NumberCase {
    const char* word;
    bool valid;
};

class ScriptNumbers : public ::testing::TestWithParam<NumberCase> {};

// The whole word has to be a number, so 1.5s fails despite its valid start. The standard strtod
// accepts nan, inf and 0x10, so a parser built on it would need its own checks for them.
TEST_P(ScriptNumbers, AreWholeFiniteWords) {
    EXPECT_EQ(parseNumber(GetParam().word).has_value(), GetParam().valid) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(Words, ScriptNumbers,
                         ::testing::Values(NumberCase{"0.5", true}, NumberCase{"-3", true}, NumberCase{"+2", true},
                                           NumberCase{"1e2", true}, NumberCase{"", false}, NumberCase{"1.5s", false},
                                           NumberCase{"nan", false}, NumberCase{"inf", false},
                                           NumberCase{"0x10", false}));

}  // namespace
}  // namespace automation
