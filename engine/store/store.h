#pragma once
// The persistent key-value store: typed booleans and 32-bit integers under string keys.
//
// One SQLite row per key with its type. A setter returns once the value is durable (WAL journal,
// full sync), so a consent given a moment before a crash or a power cut is still there.
// A file that is not a readable store (garbage, truncated, another schema) is moved aside as
// "<name>.corrupt-<n>", logged in one line, and the store starts empty.
//
// Reading a key under the other type converts: a boolean reads as the integer 0 or 1, an integer
// reads as true when it is not 0. A setter replaces both the value and the type.
// Used before open(), or when no file can be made at all, the store keeps its values in memory.
// A file that can be read but not written (write-protected, a full disk) keeps what it holds; a
// value it refuses is kept in memory for the rest of the session, logged once, so a consent just
// given is not forgotten at the next read.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Store {
public:
    static Store& instance();
    static constexpr const char* kFileName = "spotlight.db";
    // $XDG_DATA_HOME/spotlight, else ~/.local/share/spotlight.
    static std::string defaultDirectory();

    bool open(const std::string& path);   // false only when no store can be made at all
    void close();
    const std::string& path() const;

    bool getBool(std::string_view key, bool fallback = false) const;
    int32_t getInt(std::string_view key, int32_t fallback = 0) const;
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int32_t value);

    struct Entry {
        std::string key;
        enum class Type { Bool, Int } type;
        int32_t value;
    };
    std::vector<Entry> entries() const;  // sorted by key

    Store() = default;
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

private:
    enum class Opened { Ok, NotAStore, Failed };
    Opened openFile(const std::string& path);
    bool openMemory();
    bool ensureOpen() const;
    void set(std::string_view key, Entry::Type type, int32_t value);
    std::optional<Entry> find(std::string_view key) const;
    void fail(const char* what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    std::string path_;
    // Values the file refused, by key; they win over what the file holds.
    std::map<std::string, Entry, std::less<>> unsaved_;
    bool toldUnsaved_ = false;
};

}  // namespace engine
