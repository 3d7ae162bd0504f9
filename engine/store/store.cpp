#include "engine/store/store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
constexpr int kTypeBool = 0;
constexpr int kTypeInt = 1;

constexpr const char* kCreate =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK(type IN (0, 1)),"
    " value INTEGER NOT NULL) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";
constexpr const char* kSelect = "SELECT type, value FROM kv WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kAll = "SELECT key, type, value FROM kv ORDER BY key";

// Our statements are fixed and valid, so on a file that already holds bytes any failure to read
// it through them comes from those bytes: a plain error (a schema that does not parse), "out of
// memory" or "string or blob too big" (a damaged record claiming a huge length), a read error.
// Taking only some codes as damage left such a file in place, so the game fell back to memory on
// every launch and never saved again. What says nothing about the bytes is not damage: a lock held
// by another process, a file or folder we may not write, a full disk. The wreck is moved aside,
// never deleted, so a wrong call loses nothing.
bool isDamage(int rc) {
    switch (rc & 0xff) {
    case SQLITE_OK: case SQLITE_BUSY: case SQLITE_LOCKED: case SQLITE_READONLY: case SQLITE_PERM:
    case SQLITE_CANTOPEN: case SQLITE_FULL: case SQLITE_AUTH:
        return false;
    default:
        return true;
    }
}

// A file we may write that SQLite still will not (its header names a newer write format) would
// lose every value set from now on: a wreck like any other. A file the system forbids us to write
// is not one. Known once the first page has been read.
bool refusesWrites(sqlite3* db, const std::string& path) {
    return sqlite3_db_readonly(db, "main") == 1 && ::access(path.c_str(), W_OK) == 0;
}

// Runs a statement that yields at most one row and returns its first column as text.
// rc receives the failing code, or SQLITE_OK.
std::optional<std::string> singleText(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return std::nullopt;
    std::optional<std::string> result;
    int step = sqlite3_step(stmt);
    if (step == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (step == SQLITE_DONE) {
        result = "";
        rc = SQLITE_OK;
    } else {
        rc = step;
    }
    sqlite3_finalize(stmt);
    return result;
}

// The first free "<name>.corrupt-<n>".
std::string asideName(const std::string& path) {
    for (int n = 1;; ++n) {
        std::string candidate = path + ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec) return candidate;
        if (n > 10000) return candidate;  // a directory full of wrecks: overwrite the last
    }
}

}  // namespace

Store& Store::instance() {
    static Store store;
    return store;
}

Store::~Store() { close(); }

std::string Store::defaultDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return (fs::path(xdg) / "spotlight").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "spotlight").string();
    return "spotlight";
}

const std::string& Store::path() const { return path_; }

void Store::close() {
    for (sqlite3_stmt** stmt : {&select_, &upsert_, &all_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) {
        if (sqlite3_close(db_) != SQLITE_OK)
            logLine("store: " + path_ + ": close failed: " + sqlite3_errmsg(db_));
        db_ = nullptr;
    }
    path_.clear();
    unsaved_.clear();
    toldUnsaved_ = false;
}

void Store::fail(const char* what) const {
    logLine("store: " + (path_.empty() ? std::string("(memory)") : path_) + ": " + what + ": " +
            (db_ ? sqlite3_errmsg(db_) : "no database"));
}

Store::Opened Store::openFile(const std::string& path) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    // Only bytes that were there before can be damaged; a failure on a file we just made is ours.
    const auto size = fs::file_size(path, ec);
    const bool held = !ec && size > 0;
    auto broken = [&](int rc, const char* what) {
        if (held && isDamage(rc)) return Opened::NotAStore;
        fail(what);
        return Opened::Failed;
    };

    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        logLine("store: " + path + ": cannot open: " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
        return Opened::Failed;
    }
    path_ = path;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);

    // The check reads every page, so garbage and truncation show here rather than mid-game.
    auto check = singleText(db_, "PRAGMA integrity_check", rc);
    if (!check) return broken(rc, "integrity check");
    if (*check != "ok" || refusesWrites(db_, path)) return Opened::NotAStore;

    auto version = singleText(db_, "PRAGMA user_version", rc);
    auto objects = singleText(db_, "SELECT count(*) FROM sqlite_master", rc);
    if (!version || !objects) return broken(rc, "reading the schema");
    const bool fresh = *objects == "0" && *version == "0";
    if (!fresh && *version != std::to_string(kSchemaVersion)) return Opened::NotAStore;

    auto mode = singleText(db_, "PRAGMA journal_mode = WAL", rc);
    if (!mode) return broken(rc, "setting the journal");
    if (*mode != "wal" && path != ":memory:") logLine("store: " + path + ": journal mode is " + *mode + ", not wal");
    if (sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail("setting full sync");
        return Opened::Failed;
    }
    if (fresh && sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail("creating the table");
        return Opened::Failed;
    }
    // A table of another shape makes these fail: not our store.
    if (sqlite3_prepare_v2(db_, kSelect, -1, &select_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kAll, -1, &all_, nullptr) != SQLITE_OK)
        return Opened::NotAStore;
    return Opened::Ok;
}

bool Store::openMemory() {
    close();
    return openFile(":memory:") == Opened::Ok;
}

bool Store::open(const std::string& path) {
    close();
    Opened result = openFile(path);
    if (result == Opened::NotAStore) {
        close();
        const std::string aside = asideName(path);
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (!ec) {
            // The journal belongs to the wreck; the shared-memory index is rebuilt from nothing.
            std::error_code ignored;
            if (fs::exists(path + "-wal", ignored)) fs::rename(path + "-wal", aside + "-wal", ignored);
            fs::remove(path + "-shm", ignored);
            logLine("store: " + path + " is not a readable store; kept as " + aside +
                    ", starting from defaults");
            result = openFile(path);
        } else {
            logLine("store: " + path + " is not a readable store and cannot be moved aside (" +
                    ec.message() + "); starting from defaults in memory");
        }
    }
    if (result == Opened::Ok) return true;
    openMemory();
    return false;
}

bool Store::ensureOpen() const {
    if (db_) return true;
    logLine("store: used before it was opened; values are kept in memory only");
    return const_cast<Store*>(this)->openMemory();
}

std::optional<Store::Entry> Store::find(std::string_view key) const {
    if (!ensureOpen()) return std::nullopt;
    if (auto kept = unsaved_.find(key); kept != unsaved_.end()) return kept->second;
    std::optional<Entry> entry;
    if (sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) != SQLITE_OK) {
        fail("binding a key");
    } else {
        int rc = sqlite3_step(select_);
        if (rc == SQLITE_ROW) {
            const bool integer = sqlite3_column_type(select_, 1) == SQLITE_INTEGER;  // before reading converts it
            const int type = sqlite3_column_int(select_, 0);
            const sqlite3_int64 value = sqlite3_column_int64(select_, 1);
            if (integer && (type == kTypeBool || type == kTypeInt) &&
                value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
                entry = Entry{std::string(key), type == kTypeBool ? Entry::Type::Bool : Entry::Type::Int,
                              static_cast<int32_t>(value)};
        } else if (rc != SQLITE_DONE) {
            fail("reading a key");
        }
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return entry;
}

bool Store::getBool(std::string_view key, bool fallback) const {
    auto entry = find(key);
    return entry ? entry->value != 0 : fallback;
}

int32_t Store::getInt(std::string_view key, int32_t fallback) const {
    auto entry = find(key);
    return entry ? entry->value : fallback;
}

void Store::set(std::string_view key, Entry::Type type, int32_t value) {
    if (!ensureOpen()) return;
    if (sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) != SQLITE_OK ||
        sqlite3_bind_int(upsert_, 2, type == Entry::Type::Bool ? kTypeBool : kTypeInt) != SQLITE_OK ||
        sqlite3_bind_int(upsert_, 3, value) != SQLITE_OK) {
        fail("binding a write");
    } else if (sqlite3_step(upsert_) != SQLITE_DONE) {
        if (!std::exchange(toldUnsaved_, true))
            logLine("store: " + path_ + ": cannot write (" + sqlite3_errmsg(db_) +
                    "); values set from now on are kept only until the game closes");
        unsaved_.insert_or_assign(std::string(key), Entry{std::string(key), type, value});
    } else {
        unsaved_.erase(std::string(key));
    }
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
}

void Store::setBool(std::string_view key, bool value) { set(key, Entry::Type::Bool, value ? 1 : 0); }

void Store::setInt(std::string_view key, int32_t value) { set(key, Entry::Type::Int, value); }

std::vector<Store::Entry> Store::entries() const {
    std::vector<Entry> result;
    if (!ensureOpen()) return result;
    int rc;
    while ((rc = sqlite3_step(all_)) == SQLITE_ROW) {
        // A damaged file can hold rows our writes never make (a key stored as bytes, a value as
        // text); listing one would name a key that no read finds, so both skip them alike. The
        // storage classes are read first: reading a column converts it.
        const bool ours = sqlite3_column_type(all_, 0) == SQLITE_TEXT && sqlite3_column_type(all_, 2) == SQLITE_INTEGER;
        const unsigned char* key = sqlite3_column_text(all_, 0);
        const int type = sqlite3_column_int(all_, 1);
        const sqlite3_int64 value = sqlite3_column_int64(all_, 2);
        if (!ours || !key || (type != kTypeBool && type != kTypeInt) || value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max())
            continue;
        // Sized, not NUL-ended: a key with a NUL inside must list as the key it reads back under.
        std::string name(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(all_, 0)));
        result.push_back({std::move(name), type == kTypeBool ? Entry::Type::Bool : Entry::Type::Int,
                          static_cast<int32_t>(value)});
    }
    if (rc != SQLITE_DONE) fail("listing the keys");
    sqlite3_reset(all_);
    if (!unsaved_.empty()) {
        std::map<std::string, Entry, std::less<>> merged;
        for (Entry& entry : result) merged.insert_or_assign(entry.key, std::move(entry));
        for (const auto& [key, entry] : unsaved_) merged.insert_or_assign(key, entry);
        result.clear();
        for (auto& [key, entry] : merged) result.push_back(std::move(entry));
    }
    return result;
}

}  // namespace engine
