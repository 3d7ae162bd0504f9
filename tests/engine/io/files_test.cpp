/*
 * Checks how the shared Files object turns a name into a path, reads files and picks the pack
 * directory. The fixture's tests put real files into a temporary directory, point the root at its
 * "pack" folder, add search paths where needed and then look names up. They all work on one
 * Files::instance(), so it is reset before and after each test and no root or search path carries
 * over. The environment and the current directory also belong to the whole process, so the tests
 * that change them put them back.
 */
#include "engine/io/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using engine::Files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        files().reset();
        // The root lies one level below the temporary directory, so a test can place files that
        // exist but are outside the pack.
        files().setRoot((root_ / "pack").string());
    }
    void TearDown() override { files().reset(); }
    static Files& files() { return Files::instance(); }
    std::string put(const std::string& relative, const std::string& bytes) { return dir_.put(relative, bytes).string(); }

    // Members are initialised in declaration order: root_ reads dir_, and log_ refers to lines
    // held by capture_, so neither pair can be swapped.
    TempDir dir_{"spotlight-files"};
    fs::path root_ = dir_.path();
    LogCapture capture_;
    std::vector<std::string>& log_ = capture_.lines();
};

struct Lookup {
    const char* name;
    const char* expected;  // relative to the temporary directory; empty: not found
};

class FilesLookup : public FilesTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(FilesLookup, TheRootComesFirstThenTheAppendedPathsInOrder) {
    put("pack/hei.png", "root");
    put("pack/common/hei.png", "common");
    put("pack/common/ads.png", "common");
    put("pack/sound/ads.png", "sound");
    put("pack/sound/bg.mp3", "sound");
    put("pack/particle/star.plist", "particle");
    put("pack/sound/sub/click.mp3", "sound");
    put("outside.png", "outside");
    files().appendSearchPath("common");
    files().appendSearchPath("sound");
    files().appendSearchPath("particle");

    // An empty expectation stays empty. Joining it to root_ would give the directory's own path
    // instead.
    const std::string expected = *GetParam().expected ? (root_ / GetParam().expected).string() : "";
    EXPECT_EQ(files().fullPath(GetParam().name), expected);
    EXPECT_EQ(files().exists(GetParam().name), !expected.empty());
}

// hei.png is in the root and in common, and the root wins; ads.png is in common and sound, and
// common was appended first. Both names with ".." lead to outside.png, which put has written, so
// their empty result means leaving the root is refused, not that the file is absent.
INSTANTIATE_TEST_SUITE_P(
    Names, FilesLookup,
    ::testing::Values(Lookup{"hei.png", "pack/hei.png"}, Lookup{"ads.png", "pack/common/ads.png"},
                      Lookup{"bg.mp3", "pack/sound/bg.mp3"}, Lookup{"sound/bg.mp3", "pack/sound/bg.mp3"},
                      Lookup{"star.plist", "pack/particle/star.plist"},
                      Lookup{"sub/click.mp3", "pack/sound/sub/click.mp3"}, Lookup{"missing.png", ""},
                      Lookup{"", ""}, Lookup{"common", ""}, Lookup{"../outside.png", ""},
                      Lookup{"common/../../outside.png", ""}));

TEST_F(FilesTest, AnAbsoluteSearchPathIsUsedAsItIs) {
    const std::string elsewhere = put("elsewhere/font.ttf", "x");
    files().appendSearchPath((root_ / "elsewhere").string());
    EXPECT_EQ(files().fullPath("font.ttf"), elsewhere);
}

TEST_F(FilesTest, AnAbsoluteNameIsTakenAsItIsWhenItExists) {
    const std::string path = put("anywhere/shot.png", "x");
    EXPECT_EQ(files().fullPath(path), path);
    EXPECT_EQ(files().fullPath((root_ / "anywhere/none.png").string()), "");
}

TEST_F(FilesTest, ReadsTextAndBytesExactly) {
    // The length is given because the text holds a zero byte; without it the string would end
    // after "a".
    const std::string bytes("a\0b\nc", 5);
    put("pack/data.bin", bytes);
    auto read = files().readBytes("data.bin");
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
    EXPECT_EQ(files().readText("data.bin"), bytes);
}

TEST_F(FilesTest, AFileOverTheCapIsRefusedAndLogged) {
    put("pack/big.bin", std::string(100, 'x'));
    // The cap is inclusive: 100 bytes pass a cap of 100 and fail one of 99.
    EXPECT_TRUE(files().readBytes("big.bin", 100));
    EXPECT_FALSE(files().readBytes("big.bin", 99));
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("big.bin"), std::string::npos);
}

TEST_F(FilesTest, AMissingFileReadsAsNone) {
    EXPECT_FALSE(files().readText("layout/none.csb"));
    EXPECT_FALSE(files().readBytes("layout/none.csb"));
}

TEST_F(FilesTest, ADirectoryIsNotAFile) {
    fs::create_directories(root_ / "pack" / "loader");
    EXPECT_FALSE(files().exists("loader"));
    EXPECT_FALSE(files().readBytes("loader"));
}

TEST(FilesPack, TheOptionThenTheEnvironmentThenBesideTheExecutable) {
    const char* old = getenv("SPOTLIGHT_PACK");
    // The value is copied before setenv, which may invalidate the text behind old. From here on
    // old only tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("SPOTLIGHT_PACK", "/env/pack", 1);
    EXPECT_EQ(Files::locatePack("/opt/pack"), "/opt/pack");
    EXPECT_EQ(Files::locatePack(), "/env/pack");
    unsetenv("SPOTLIGHT_PACK");
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(Files::locatePack(), (exe.parent_path() / "pack").string());
    if (old) setenv("SPOTLIGHT_PACK", saved.c_str(), 1);
}

// A found path looked up again (the layout cache reads what fullPath found) must be the same
// file, not the root joined to itself.
TEST_F(FilesTest, ARelativePackIsResolvedOnceAndFoundPathsFindThemselves) {
    put("pack/common/loader/hei.csb", "layout");
    const fs::path before = fs::current_path();
    fs::current_path(root_);
    setenv("SPOTLIGHT_PACK", "pack", 1);
    const std::string located = Files::locatePack();
    unsetenv("SPOTLIGHT_PACK");
    EXPECT_EQ(located, (root_ / "pack").string());
    // The leading "./" is resolved away, but the trailing slash is kept.
    EXPECT_EQ(Files::locatePack("./pack/"), (root_ / "pack").string() + "/");

    files().setRoot("pack");
    files().appendSearchPath("common");
    const std::string found = files().fullPath("loader/hei.csb");
    // Going back before the second lookup shows that found does not depend on the directory in
    // which the root was set.
    fs::current_path(before);
    EXPECT_EQ(found, (root_ / "pack" / "common" / "loader" / "hei.csb").string());
    auto bytes = files().readText(found);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, "layout");
}

}  // namespace
