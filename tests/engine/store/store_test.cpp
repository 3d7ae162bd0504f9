/*
 * Checks a key-value store kept in an SQLite file: its typed values, its durability and how it
 * copes with files it cannot use. Most tests open the store on a path in a temporary directory,
 * write, and read back either at once or after closing and reopening. Durability is tested by
 * killing a forked child that writes, then opening its file in the parent. Damaged files are built
 * or loaded as raw bytes, put at the store's path, and expected to end up beside it under a
 * numbered name. Captured log lines serve as evidence of whether a file was moved.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using engine::Store;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { file_ = (dir_ / Store::kFileName).string(); }
    // Closes the database while its directory still exists; the members are destroyed after this.
    void TearDown() override { store_.close(); }
    void writeFile(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // Copies the raw bytes up to end of file. A file that can't be opened yields an empty
        // string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Declaration order matters here: dir_ is taken from tempDir_, and log_ is a reference into
    // capture_, so each must follow its source.
    TempDir tempDir_{"spotlight-store"};
    fs::path dir_ = tempDir_.path();
    std::string file_;
    Store store_;
    LogCapture capture_;
    std::vector<std::string>& log_ = capture_.lines();
};


class StoreIntRoundTrip : public StoreTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(StoreIntRoundTrip, IntegerSurvivesReopening) {
    ASSERT_TRUE(store_.open(file_));
    store_.setInt("achievementNum", GetParam());
    store_.close();
    ASSERT_TRUE(store_.open(file_));
    // The fallback 77 is not among the tested values, so a value lost on closing can't pass for a
    // kept one.
    EXPECT_EQ(store_.getInt("achievementNum", 77), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Edges, StoreIntRoundTrip,
                         ::testing::Values(0, 1, -1, 31, std::numeric_limits<int32_t>::max(),
                                           std::numeric_limits<int32_t>::min()));

TEST_F(StoreTest, AbsentKeysReadAsTheirFallback) {
    ASSERT_TRUE(store_.open(file_));
    EXPECT_TRUE(store_.getBool("sound_flag", true));
    EXPECT_FALSE(store_.getBool("yinsi_agree"));
    EXPECT_EQ(store_.getInt("language", 0), 0);
    EXPECT_EQ(store_.getInt("dailyTime", 9), 9);
}

TEST_F(StoreTest, BooleansRoundTripAndOverwrite) {
    ASSERT_TRUE(store_.open(file_));
    store_.setBool("yinsi_agree", true);
    store_.setBool("sound_flag", false);
    EXPECT_TRUE(store_.getBool("yinsi_agree"));
    // Here and below the fallback is the opposite of the stored value, so a missing entry would
    // fail the check.
    EXPECT_FALSE(store_.getBool("sound_flag", true));
    store_.setBool("yinsi_agree", false);
    EXPECT_FALSE(store_.getBool("yinsi_agree", true));
}

TEST_F(StoreTest, ReadingUnderTheOtherTypeConverts) {
    ASSERT_TRUE(store_.open(file_));
    store_.setBool("flag", true);
    store_.setInt("five", 5);
    store_.setInt("zero", 0);
    EXPECT_EQ(store_.getInt("flag"), 1);
    EXPECT_TRUE(store_.getBool("five"));
    // A stored zero is a value, not an absence: it reads as false even though the fallback is
    // true.
    EXPECT_FALSE(store_.getBool("zero", true));
}

TEST_F(StoreTest, ASetterReplacesTheType) {
    ASSERT_TRUE(store_.open(file_));
    store_.setInt("language", 3);
    store_.setBool("language", true);
    auto entries = store_.entries();
    // One entry is left, so the second setter replaced the row, type included, rather than adding
    // one beside it.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, Store::Entry::Type::Bool);
    EXPECT_EQ(entries[0].value, 1);
}

TEST_F(StoreTest, EntriesAreSortedByKeyWithTheirTypes) {
    ASSERT_TRUE(store_.open(file_));
    // Written in an order that is not the sorted one, so listing by insertion would fail.
    store_.setInt("trophy1_x", 40);
    store_.setBool("map2_open", true);
    store_.setInt("achievementNum", 2);
    auto entries = store_.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "achievementNum");
    EXPECT_EQ(entries[1].key, "map2_open");
    EXPECT_EQ(entries[1].type, Store::Entry::Type::Bool);
    EXPECT_EQ(entries[2].key, "trophy1_x");
    EXPECT_EQ(entries[2].type, Store::Entry::Type::Int);
    EXPECT_EQ(entries[2].value, 40);
}

TEST_F(StoreTest, KeysAreDataNeverStatements) {
    ASSERT_TRUE(store_.open(file_));
    // Pasted into the text of an SQL statement, this key would end its string early and drop the
    // kv table. The other key surviving and the count of two show that it was stored as plain
    // data.
    const std::string hostile = "x'); DROP TABLE kv; --";
    store_.setInt("kept", 4);
    store_.setInt(hostile, 9);
    EXPECT_EQ(store_.getInt(hostile), 9);
    EXPECT_EQ(store_.getInt("kept"), 4);
    EXPECT_EQ(store_.entries().size(), 2u);
}

TEST_F(StoreTest, AKeyWithANulInsideListsWholeAndReadsBack) {
    ASSERT_TRUE(store_.open(file_));
    // The explicit length keeps the whole key: 11 characters, the NUL and the x make 13. Built
    // from a plain C string it would stop at 11 and be a different key.
    const std::string key("yinsi_agree\0x", 13);
    store_.setInt(key, 5);
    auto entries = store_.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, key);
    EXPECT_EQ(store_.getInt(entries[0].key), 5);
}

TEST_F(StoreTest, AWriteIsOnDiskWhenTheSetterReturnsEvenIfTheProcessIsKilled) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The parent's store_ is still closed at this point, which matters because an SQLite
    // connection must not be carried across a fork. The child opens one of its own.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Store store;
        // _exit ends the child without running the exit handlers or flushing the buffers it
        // inherited from the test process.
        if (!store.open(file_)) _exit(3);
        store.setBool("yinsi_agree", true);
        store.setInt("language", 5);
        char done = 1;
        // The byte goes out after both setters have returned, so once the parent reads it both
        // values have to survive.
        if (write(ready[1], &done, 1) != 1) _exit(4);
        pause();  // killed here, with the database still open
        _exit(0);
    }
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    // SIGKILL can't be caught, so the child gets no chance to close the database. Waiting for it
    // makes sure that it is gone, and its file locks with it, before the parent opens the file.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);

    ASSERT_TRUE(store_.open(file_));
    EXPECT_TRUE(store_.getBool("yinsi_agree"));
    EXPECT_EQ(store_.getInt("language"), 5);
}

// Killed at any moment while it writes, the store keeps every write it acknowledged and opens
// clean. A few rounds here; scripts/soak.sh runs hundreds (SPOTLIGHT_SOAK_ROUNDS).
TEST_F(StoreTest, KilledMidWriteItKeepsEveryAcknowledgedWrite) {
    const char* soak = std::getenv("SPOTLIGHT_SOAK_ROUNDS");
    // Text that is not a number makes atoi return 0, which is raised to one round.
    const int rounds = soak ? std::max(1, std::atoi(soak)) : 4;
    // Kept across the rounds: each child goes on from the stored number plus one, so the count
    // climbs through the whole test.
    int32_t acknowledged = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        int acks[2];
        ASSERT_EQ(pipe(acks), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(acks[0]);
            Store store;
            if (!store.open(file_)) _exit(3);
            // Has no end of its own: the child writes until it is killed. A number is acknowledged
            // after both keys hold it, so an acknowledged n promises both writes.
            for (int32_t n = store.getInt("achievementNum") + 1;; ++n) {
                store.setInt("achievementNum", n);
                store.setInt("dailyNum", n);
                if (write(acks[1], &n, sizeof n) != sizeof n) _exit(4);
            }
        }
        // The parent must drop its copy of the write end. Otherwise the draining loop after the
        // kill would never see end of file and would wait for ever.
        close(acks[1]);
        // Killed after a different number of writes each round, mid-write or between two.
        const int before = 5 + round * 7 % 23;
        int32_t n = 0;
        // The count is (round * 7) % 23 plus 5, so 5, 12, 19 and 26 for the first four rounds, and
        // between 5 and 27 for any number of them.
        for (int i = 0; i < before && read(acks[0], &n, sizeof n) == sizeof n; ++i) acknowledged = n;
        kill(child, SIGKILL);
        while (read(acks[0], &n, sizeof n) == sizeof n) acknowledged = n;  // what it said before dying
        close(acks[0]);
        int status = 0;
        waitpid(child, &status, 0);

        // Emptied so that the check below sees just the lines of this opening. front() on an empty
        // log is not reached, as the message is built only when the check fails.
        log_.clear();
        ASSERT_TRUE(store_.open(file_));
        EXPECT_TRUE(log_.empty()) << log_.front();  // no wreck moved aside
        const int32_t kept = store_.getInt("achievementNum");
        // If 40 was the last number acknowledged, the file may hold 40, or 41 when the child died
        // after storing 41 but before reporting it. Less than 40 would be a lost write, more than
        // 41 an impossible one.
        EXPECT_GE(kept, acknowledged);
        EXPECT_LE(kept, acknowledged + 1);  // at most the write it was killed in
        // Writes land in the order they were made: the second key is never ahead of the first.
        const int32_t second = store_.getInt("dailyNum");
        EXPECT_TRUE(second == kept || second == kept - 1) << second << " after " << kept;
        store_.close();
    }
    EXPECT_FALSE(fs::exists(file_ + ".corrupt-1"));
}

TEST_F(StoreTest, OpeningUsesTheWriteAheadJournal) {
    ASSERT_TRUE(store_.open(file_));
    store_.setInt("k", 1);
    // Checked while the store is open, since SQLite normally removes this file when the last
    // connection closes.
    EXPECT_TRUE(fs::exists(file_ + "-wal"));
}

struct BadFile {
    const char* what;
    // Returns the bytes of the bad file. It may use path as scratch space, because the test writes
    // the result there afterwards.
    std::string (*make)(const std::string& path);
};

std::string garbage(const std::string&) { return "this is not a database, just some text\n"; }

// A real store of many pages, cut in half.
std::string truncatedStore(const std::string& path) {
    {
        Store s;
        s.open(path);
        s.setInt("first", 1);
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // One transaction around all the inserts, as each would otherwise be committed on its own,
    // 3000 times over.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 0; i < 3000; ++i) {
        // Each key is 44 to 47 bytes long, so the keys alone take over 130,000 bytes and the table
        // spreads over many pages.
        std::string sql = "INSERT INTO kv VALUES('key" + std::to_string(i) + std::string(40, 'k') + "', 1, " +
                          std::to_string(i) + ")";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Read after the last connection has closed, when SQLite has moved the journal's content into
    // the main file. Journal files left behind are removed so that they can't be matched with the
    // damaged file.
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    fs::remove(path);
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    // The first page survives, so the file still begins as an SQLite database, but pages that its
    // tables refer to are gone.
    return bytes.substr(0, bytes.size() / 2);
}

std::string otherSchema(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // A sound SQLite database without the kv table: the file itself is intact, and it is the
    // schema that makes it unusable here.
    sqlite3_exec(db, "CREATE TABLE settings(name TEXT, value TEXT); INSERT INTO settings VALUES('a','b');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    fs::remove(path);
    return bytes;
}

std::string headerOnly(const std::string& path) {
    std::string bytes = truncatedStore(path);
    // 100 bytes is exactly the SQLite file header; the schema that should follow it is cut off.
    return bytes.substr(0, 100);
}

// The bytes of a real store of one value.
std::string wholeStore(const std::string& path) {
    {
        Store s;
        s.open(path);
        s.setInt("first", 1);
    }
    // The Store above has gone out of scope by now, so the bytes are read from a file that no
    // connection is still writing.
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    fs::remove(path);
    return bytes;
}

// A real store whose header names a schema format no SQLite knows.
std::string unknownSchemaFormat(const std::string& path) {
    return wholeStore(path).replace(44, 4, "\xff\xff\xff\xff");
}

// A real store whose header names a write format newer than ours: SQLite reads it but never writes.
std::string newerWriteFormat(const std::string& path) { return wholeStore(path).replace(18, 1, "\x26"); }

// A file that can't be read gives an empty string. The store takes an empty file as a fresh one,
// so the check for a moved file would then fail rather than pass unnoticed.
std::string storeCorpus(const std::string& name) {
    std::ifstream in(std::string(SPOTLIGHT_TEST_SOURCE) + "/fuzz/corpus/store/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Files of about 600 bytes found by fuzzing on which the integrity check itself fails with "out of
// memory": a damaged record claims a length no allocation can meet.
std::string checkOutOfMemory(const std::string&) { return storeCorpus("integrity_out_of_memory.db"); }
std::string checkOutOfMemoryToo(const std::string&) { return storeCorpus("integrity_out_of_memory_2.db"); }

class StoreBadFile : public StoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StoreBadFile, IsMovedAsideLoggedAndTheStoreStartsEmpty) {
    const std::string bytes = GetParam().make(file_);
    writeFile(file_, bytes);

    ASSERT_TRUE(store_.open(file_));
    // A bad file costs its old contents but not the session: open() succeeds, the store is empty,
    // and it takes new values.
    EXPECT_TRUE(store_.entries().empty());
    EXPECT_FALSE(store_.getBool("yinsi_agree"));
    store_.setBool("yinsi_agree", true);
    EXPECT_TRUE(store_.getBool("yinsi_agree"));

    const std::string aside = file_ + ".corrupt-1";
    ASSERT_TRUE(fs::exists(aside));
    // The file is moved byte for byte, so nothing of the old data is altered on the way.
    EXPECT_EQ(readFile(aside), bytes);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(file_), std::string::npos);
    EXPECT_NE(log_[0].find(aside), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreBadFile,
                         ::testing::Values(BadFile{"garbage", garbage}, BadFile{"truncated", truncatedStore},
                                           BadFile{"header only", headerOnly},
                                           BadFile{"other schema", otherSchema},
                                           BadFile{"unknown schema format", unknownSchemaFormat},
                                           BadFile{"newer write format", newerWriteFormat},
                                           BadFile{"check out of memory", checkOutOfMemory},
                                           BadFile{"check out of memory too", checkOutOfMemoryToo}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             // Test names can't contain spaces, so "header only" becomes
                             // "header_only".
                             for (char& c : name) if (c == ' ') c = '_';
                             return name;
                         });

TEST_F(StoreTest, ASecondWreckIsKeptBesideTheFirst) {
    writeFile(file_, "garbage one");
    ASSERT_TRUE(store_.open(file_));
    store_.close();
    // After the first recovery the path holds a fresh store, which is overwritten here. The second
    // wreck takes the next free number, so the first is not lost.
    writeFile(file_, "garbage two");
    ASSERT_TRUE(store_.open(file_));
    EXPECT_EQ(readFile(file_ + ".corrupt-1"), "garbage one");
    EXPECT_EQ(readFile(file_ + ".corrupt-2"), "garbage two");
}

TEST_F(StoreTest, AnEmptyFileIsAFreshStore) {
    // SQLite treats a file of no bytes as a new database, so it is not counted as damaged and
    // nothing is moved aside.
    writeFile(file_, "");
    ASSERT_TRUE(store_.open(file_));
    store_.setInt("k", 2);
    EXPECT_EQ(store_.getInt("k"), 2);
    EXPECT_FALSE(fs::exists(file_ + ".corrupt-1"));
}

TEST_F(StoreTest, WithoutAUsableFileValuesStayInMemory) {
    // Nothing can be created under /proc, not even by root. open() reports that with false, yet
    // the setters and getters go on working without a file.
    EXPECT_FALSE(store_.open("/proc/spotlight-none/store.db"));
    store_.setInt("language", 2);
    EXPECT_EQ(store_.getInt("language"), 2);
}

TEST_F(StoreTest, UsedBeforeOpeningItKeepsValuesInMemory) {
    store_.setBool("yinsi_agree", true);
    EXPECT_TRUE(store_.getBool("yinsi_agree"));
}

// Every file the fuzzer keeps, as the store found at start-up: it opens, what it lists reads back,
// and what is set is kept.
TEST_F(StoreTest, EveryFuzzedFileOpensListsWhatReadsBackAndTakesWrites) {
    for (const auto& item : fs::directory_iterator(std::string(SPOTLIGHT_TEST_SOURCE) + "/fuzz/corpus/store")) {
        SCOPED_TRACE(item.path().filename().string());
        // Clears what the previous file left, including journals and wrecks moved aside, so each
        // file meets an empty directory.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy_file(item.path(), file_);
        ASSERT_TRUE(store_.open(file_));
        for (const auto& entry : store_.entries()) {
            SCOPED_TRACE(entry.key);
            // Flipping the lowest bit gives a fallback that differs from the listed value, so an
            // entry that is listed but can't be read back fails.
            EXPECT_EQ(store_.getInt(entry.key, entry.value ^ 1), entry.value);
        }
        store_.setInt("achievementNum", 40);
        EXPECT_EQ(store_.getInt("achievementNum"), 40);
        store_.close();
    }
}

// Root writes through any file mode, so the write-protected file is met as a player would meet it:
// in a child process that has given up root.
TEST_F(StoreTest, AFileThatRefusesWritesKeepsItsValuesAndTheSessionsOwnLoggedOnce) {
    ASSERT_TRUE(store_.open(file_));
    store_.setInt("language", 5);
    store_.close();
    // The directory is opened to everyone so that the child's new user can work in it; the refusal
    // then comes from the file's own mode.
    fs::permissions(dir_, fs::perms::all);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // One bit for each finding, 63 when all hold. That fits in the 8 bits of an exit status and
    // can't be confused with the 100 that reports a failure to give up root.
    enum : int { kOpened = 1, kOldValue = 2, kNewValues = 4, kOneLine = 8, kNotMovedAside = 16, kListed = 32 };
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change it.
        // A child that was not root to begin with carries on as it is.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        int lines = 0;
        // Set after the fork, so it replaces the sink in the child alone. Of the three writes that
        // follow, just one may produce such a line.
        engine::setLogSink([&](std::string_view line) {
            if (line.find("cannot write") != std::string_view::npos) ++lines;
        });
        int seen = 0;
        Store s;
        if (s.open(file_)) seen |= kOpened;
        if (s.getInt("language") == 5) seen |= kOldValue;
        s.setBool("yinsi_agree", true);
        s.setInt("language", 3);
        s.setInt("music", 0);
        // The fallback 9 tells a kept 0 from a missing entry.
        if (s.getBool("yinsi_agree") && s.getInt("language") == 3 && s.getInt("music", 9) == 0) seen |= kNewValues;
        if (lines == 1) seen |= kOneLine;
        if (!fs::exists(file_ + ".corrupt-1")) seen |= kNotMovedAside;
        const auto all = s.entries();
        // The listing joins the file and the session: three keys in order, with the session's 3
        // for "language" in place of the 5 on disk.
        if (all.size() == 3 && all[0].key == "language" && all[0].value == 3) seen |= kListed;
        _exit(seen);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status means something only if the child ended by itself; one killed by a signal is
    // stopped here.
    ASSERT_TRUE(WIFEXITED(status));
    const int seen = WEXITSTATUS(status);
    ASSERT_NE(seen, 100) << "could not give up root";
    EXPECT_TRUE(seen & kOpened);
    EXPECT_TRUE(seen & kOldValue);
    EXPECT_TRUE(seen & kNewValues);
    EXPECT_TRUE(seen & kOneLine);
    EXPECT_TRUE(seen & kNotMovedAside);
    EXPECT_TRUE(seen & kListed);
    // The file itself is as it was.
    ASSERT_TRUE(store_.open(file_));
    EXPECT_EQ(store_.getInt("language"), 5);
    EXPECT_FALSE(store_.getBool("yinsi_agree"));
}

TEST(StoreDirectory, FollowsXdgDataHomeThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied at once, because setenv may invalidate what getenv returned. After that the old
    // pointers serve only to tell set from unset.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    setenv("XDG_DATA_HOME", "/data/x", 1);
    setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(Store::defaultDirectory(), "/data/x/spotlight");
    // A relative path counts as if the variable were unset, so the answer is the same as after
    // unsetenv below.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(Store::defaultDirectory(), "/home/kid/.local/share/spotlight");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Store::defaultDirectory(), "/home/kid/.local/share/spotlight");

    // An unset variable is unset again rather than set to an empty string, so later tests find the
    // environment as it was.
    if (oldXdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
}

}  // namespace
