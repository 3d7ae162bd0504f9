/*
 * Checks how a Harness keeps saved values and how a script run reports failure. The store tests
 * write typed keys through a Harness and read them back, as dump text or through store(). The
 * parameterised test feeds short scripts to runScript and compares both the return value and the
 * text left in the error stream.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/spotlight/automation/harness.h"
#include "apps/spotlight/automation/script_runner.h"
#include "engine/store/store.h"
#include "tests/support/temp_dir.h"

namespace automation {
namespace {

TEST(HarnessStore, SeededKeysDumpSortedWithTheirTypes) {
    Harness harness;
    harness.storeBool("yinsi_agree", true);
    harness.storeInt("language", 5);
    harness.storeBool("sound_flag", false);
    // The keys went in as yinsi_agree, language, sound_flag, so this exact match also fixes the
    // order: language first, yinsi_agree last.
    EXPECT_EQ(harness.storeDump(),
              "{\n"
              "  \"language\":{\"type\":\"int\",\"value\":5},\n"
              "  \"sound_flag\":{\"type\":\"bool\",\"value\":false},\n"
              "  \"yinsi_agree\":{\"type\":\"bool\",\"value\":true}\n"
              "}\n");
}

TEST(HarnessStore, EachHarnessStartsWithAnEmptyStoreOfItsOwn) {
    std::string firstDir;
    {
        Harness first;
        first.storeInt("achievementNum", 3);
        // Copied out because first is gone by the time the two directories are compared.
        firstDir = first.dataDir();
    }
    Harness second;
    EXPECT_NE(second.dataDir(), firstDir);
    EXPECT_EQ(second.storeDump(), "{}\n");
}

TEST(HarnessStore, AGivenDataDirectoryKeepsItsProgressAcrossRuns) {
    TempDir dir("spotlight-keep");
    std::string pattern = dir.str();
    {
        // The inner scope destroys this harness before the next one opens the same directory, so
        // the value read later has to come from what was kept there, not from a live object.
        Harness first({.dataDir = pattern});
        first.storeBool("yinsi_agree", true);
    }
    {
        Harness second({.dataDir = pattern});
        EXPECT_TRUE(second.store().getBool("yinsi_agree"));
    }
}

struct RunFault {
    const char* script;
    const char* message;
};

class ScriptRunFaults : public ::testing::TestWithParam<RunFault> {};

// The text is compared whole, newline included: script name, line, then message.
TEST_P(ScriptRunFaults, EndTheRunWithTheLineAndStatusOne) {
    std::ostringstream err;
    RunOptions options{.scriptName = "case.txt", .seed = 1, .outDir = ::testing::TempDir()};
    EXPECT_EQ(runScript(GetParam().script, options, err), 1);
    EXPECT_EQ(err.str(), GetParam().message);
}

// The number in each message is the failing line: the bad tap gives case.txt:3 because launch and
// wait passed before it. Commands that name no finger use finger 0, so after down 10 10 3 has
// pressed finger 3, up by 0 0 still finds finger 0 not down.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptRunFaults,
    ::testing::Values(RunFault{"launch\nwait 0.1\ntap nowhere/at/all\n",
                               "case.txt:3: tap: no node matches \"nowhere/at/all\"\n"},
                      RunFault{"launch\nexpect **/nothing visible true\n",
                               "case.txt:2: expect: no node matches \"**/nothing\"\n"},
                      RunFault{"launch\ndump ../escape.json\n",
                               "case.txt:2: \"../escape.json\": output files stay inside --out\n"},
                      RunFault{"launch\nfly\n", "case.txt:2: unknown command \"fly\"\n"},
                      RunFault{"launch\nwait-for **/nothing_here\n",
                               "case.txt:2: wait-for: **/nothing_here shown did not come within 60 s\n"},
                      RunFault{"launch\nwait-for **/@YinSiView children 99\n",
                               "case.txt:2: wait-for: **/@YinSiView children 99 did not come within 60 s\n"},
                      RunFault{"launch\nwait-gone @MainLayer\n",
                               "case.txt:2: wait-gone: @MainLayer gone did not come within 60 s\n"},
                      RunFault{"launch\nmove by 0 10%\n", "case.txt:2: move: finger 0 is not down\n"},
                      RunFault{"launch\ndown 10 10 3\nup by 0 0\n", "case.txt:3: up: finger 0 is not down\n"},
                      RunFault{"launch\nscrub **/a over **/b\n", "case.txt:2: scrub: finger 0 is not down\n"},
                      // A hidden node follows no finger: a scrub by it would rub nothing.
                      RunFault{"launch\ndown 10 10\nscrub @ButtonLayer over banner_bg\n",
                               "case.txt:3: scrub: \"@ButtonLayer\" is not shown\n"}));

}  // namespace
}  // namespace automation
