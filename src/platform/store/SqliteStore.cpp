#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kMemoryPath = ":memory:";

// The type column holds names rather than codes so that a save file reads plainly in the sqlite3 shell.
constexpr const char* kIntType = "int";
constexpr const char* kFloatType = "float";
constexpr const char* kStringType = "string";

struct Decoded {
    std::optional<StoredValue> value;
    std::string problem;
};

Decoded DecodeRow(sqlite3_stmt* row) {
    const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    const std::string_view type = typeText ? std::string_view(typeText) : std::string_view();
    const int storage = sqlite3_column_type(row, 2);

    if (type == kIntType) {
        if (storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
                return {StoredValue(static_cast<int32_t>(v)), {}};
        }
        return {std::nullopt, "is not a valid integer"};
    }
    if (type == kFloatType) {
        if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
            return {StoredValue(static_cast<float>(sqlite3_column_double(row, 2))), {}};
        // SQLite stores a bound NaN as NULL, so that is what a saved NaN comes back as.
        if (storage == SQLITE_NULL) return {StoredValue(std::numeric_limits<float>::quiet_NaN()), {}};
        return {std::nullopt, "is not a valid number"};
    }
    if (type == kStringType) {
        if (storage == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            const int size = sqlite3_column_bytes(row, 2);
            return {StoredValue(std::string(text, static_cast<size_t>(size))), {}};
        }
        return {std::nullopt, "is not a valid string"};
    }
    return {std::nullopt, "has a type this game does not know"};
}

} // namespace

std::string DefaultSavePath() {
    namespace fs = std::filesystem;
    fs::path base;
    // A relative XDG_DATA_HOME is to be ignored, as every XDG-aware program does.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && home[0] ? home : ".") / ".local" / "share";
    }
    return (base / "brindleyard" / "save.sqlite").string();
}

void SqliteStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStore::SqliteStore(std::string path) : _path(std::move(path)) {
    Open();
    Load();
}

SqliteStore::~SqliteStore() {
    Flush();
}

namespace {

// The files stores of this process have open. A second store on one of them must be refused
// before it opens a descriptor of its own: closing that descriptor after the refusal would drop
// every POSIX lock the process holds on the file, SQLite's locks for the first store included.
struct OpenFiles {
    std::mutex mutex;
    std::vector<std::pair<dev_t, ino_t>> files;

    bool Has(dev_t dev, ino_t ino) {
        std::lock_guard<std::mutex> hold(mutex);
        return std::find(files.begin(), files.end(), std::pair(dev, ino)) != files.end();
    }
    void Add(dev_t dev, ino_t ino) {
        std::lock_guard<std::mutex> hold(mutex);
        files.emplace_back(dev, ino);
    }
    void Remove(dev_t dev, ino_t ino) {
        std::lock_guard<std::mutex> hold(mutex);
        auto it = std::find(files.begin(), files.end(), std::pair(dev, ino));
        if (it != files.end()) files.erase(it);
    }
};

OpenFiles& OpenHere() {
    static OpenFiles files;
    return files;
}

// Who holds the flock on a file, from the kernel's own table ("1: FLOCK ADVISORY WRITE <pid>
// <major>:<minor>:<inode> 0 EOF"), for the message a refused copy shows. 0 when it cannot tell.
pid_t FlockHolder(dev_t dev, ino_t ino) {
    char id[64];
    std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(dev), minor(dev), static_cast<unsigned long long>(ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, file;
        long pid = 0;
        if (!(fields >> number >> kind) || kind != "FLOCK") continue; // "->" lines are waiters
        if (fields >> mode >> access >> pid >> file && file == id) return static_cast<pid_t>(pid);
    }
    return 0;
}

std::string Holder(pid_t pid) {
    std::string who = "another copy of the game";
    if (pid > 0) who += " (process " + std::to_string(pid) + ")";
    return who;
}

} // namespace

SqliteStore::FileLock::~FileLock() {
    if (fd < 0) return;
    ::close(fd);
    if (held) OpenHere().Remove(dev, ino);
}

void SqliteStore::Lock() {
    // The lock is taken on the file itself, not on a name beside it: a symlink or a hard link to the
    // save reaches the same file and so the same lock.
    struct stat named {};
    if (::stat(_path.c_str(), &named) == 0 && OpenHere().Has(named.st_dev, named.st_ino))
        Fail(Holder(::getpid()) + " is using it; close that one first");

    // Without O_TRUNC and with nothing written, a file that turns out not to be a save stays as it was.
    _lock.fd = ::open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (_lock.fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EROFS) Fail("the file is read-only");
        Fail(std::string("cannot open it (") + std::strerror(error) + ")");
    }
    struct stat file {};
    if (::fstat(_lock.fd, &file) != 0 || !S_ISREG(file.st_mode)) Fail("it is not a regular file");
    if (OpenHere().Has(file.st_dev, file.st_ino)) {
        // Made or swapped in by this process between the two looks: leave the descriptor open
        // rather than drop the other store's locks by closing it.
        _lock.fd = -1;
        Fail(Holder(::getpid()) + " is using it; close that one first");
    }
    if (::flock(_lock.fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK) Fail(std::string("cannot lock it (") + std::strerror(error) + ")");
        Fail(Holder(FlockHolder(file.st_dev, file.st_ino)) + " is using it; close that one first");
    }
    _lock.dev = file.st_dev;
    _lock.ino = file.st_ino;
    _lock.held = true;
    OpenHere().Add(file.st_dev, file.st_ino);

    // SQLite names its journal after the path it is given. Through a symlink that would be a
    // journal beside the link, which a start through the real name never sees; the real name keeps
    // one journal for every way of reaching the file.
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(_path, error);
    if (!error) _sqlitePath = real.string();
    // A hard link has no real name to prefer: each name would get its own journal, and a start
    // through one name after a crash under another would miss the last commits, then a start
    // through the first name would lay its stale journal over everything since (a save rolled
    // back). Refused before SQLite reads anything; a copy of the file is fine.
    if (file.st_nlink > 1)
        Fail("it has " + std::to_string(file.st_nlink) +
             " names (hard links), and the save's journal follows the name; keep one name (copy the file "
             "rather than link it)");
}

void SqliteStore::Fail(std::string_view what) const {
    std::string message = "store: cannot open save file \"" + _path + "\": ";
    message += what;
    throw std::runtime_error(message);
}

void SqliteStore::Open() {
    if (_path != kMemoryPath) {
        const std::filesystem::path parent = std::filesystem::path(_path).parent_path();
        std::error_code error;
        if (!parent.empty()) std::filesystem::create_directories(parent, error);
        if (error) Fail("cannot create its folder (" + error.message() + ")");
        // SQLite would open a folder read-only and only fail later, with a vaguer message.
        if (std::filesystem::is_directory(_path, error)) Fail("it is a folder, not a file");
        // Before SQLite touches the file: a refused copy must leave it exactly as it was.
        Lock();
    }

    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(_sqlitePath.empty() ? _path.c_str() : _sqlitePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands back a handle even when opening fails; it carries the message and must be closed.
    _db.reset(db);
    if (rc != SQLITE_OK) Fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db, 1);
    // Opening quietly falls back to read-only on a write-protected file; saving would then fail every
    // frame, so refuse up front instead.
    if (sqlite3_db_readonly(db, "main") == 1) Fail("the file is read-only");

    // The first statements are the first to read the file, so they are what notices a non-database.
    // WAL keeps the file whole when the process dies mid-commit; NORMAL sync is safe with it (only a
    // power cut can lose the last commits, never corrupt the file).
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sqlite3_errmsg(db));
    // Another copy of the game holding the write lock gets a moment, not a frame-long stall: a commit
    // that still finds the file busy is retried at the next Flush.
    sqlite3_busy_timeout(db, 100);

    _begin = Prepare("BEGIN IMMEDIATE");
    _commit = Prepare("COMMIT");
    _rollback = Prepare("ROLLBACK");
    _upsert = Prepare("INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)");
    _delete = Prepare("DELETE FROM kv WHERE key = ?1");
    _deleteAll = Prepare("DELETE FROM kv");
}

SqliteStore::Statement SqliteStore::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail(sqlite3_errmsg(_db.get()));
    return Statement(statement);
}

void SqliteStore::Load() {
    Statement select = Prepare("SELECT key, type, value FROM kv");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        if (!keyText) continue;
        std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
        Decoded decoded = DecodeRow(select.get());
        if (!decoded.value) ReportUnreadable(key, decoded.problem);
        // An unreadable row stays in the map, empty, so that a later delete or overwrite reaches it.
        _entries.insert_or_assign(std::move(key), Entry{std::move(decoded.value), false});
    }
    if (rc != SQLITE_DONE) Fail(sqlite3_errmsg(_db.get()));
}

const StoredValue* SqliteStore::Find(std::string_view key) const {
    auto it = _entries.find(key);
    if (it == _entries.end() || !it->second.value) return nullptr;
    return &*it->second.value;
}

void SqliteStore::MarkDirty(EntryMap::value_type& entry) {
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    _dirty.push_back(entry.first);
}

void SqliteStore::Put(std::string_view key, StoredValue value) {
    auto it = _entries.find(key);
    if (it == _entries.end()) it = _entries.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
    MarkDirty(*it);
}

void SqliteStore::Erase(std::string_view key) {
    // Every row of the file has an entry, so a key without one has nothing to delete.
    auto it = _entries.find(key);
    if (it == _entries.end()) return;
    it->second.value.reset();
    MarkDirty(*it);
}

bool SqliteStore::IsEmpty() const {
    // An unreadable row from the file is data; a key deleted but not yet committed is not.
    for (const auto& [key, entry] : _entries)
        if (entry.value || !entry.dirty) return false;
    return true;
}

void SqliteStore::EraseAll() {
    _entries.clear();
    _dirty.clear();
    _clearPending = true;
}

void SqliteStore::Flush() {
    if (!_clearPending && _dirty.empty()) return;
    if (!Commit()) return;
    for (std::string_view key : _dirty) {
        auto it = _entries.find(key);
        it->second.dirty = false;
        if (!it->second.value) _entries.erase(it);
    }
    _dirty.clear();
    _clearPending = false;
}

namespace {
bool Run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC: the text outlives the statement's single step.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
} // namespace

bool SqliteStore::Write(std::string_view key, const Entry& entry) {
    if (!entry.value) {
        BindText(_delete.get(), 1, key);
        return Run(_delete.get());
    }
    sqlite3_stmt* upsert = _upsert.get();
    BindText(upsert, 1, key);
    if (const auto* i = std::get_if<int32_t>(&*entry.value)) {
        sqlite3_bind_text(upsert, 2, kIntType, -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&*entry.value)) {
        sqlite3_bind_text(upsert, 2, kFloatType, -1, SQLITE_STATIC);
        sqlite3_bind_double(upsert, 3, *f);
    } else {
        sqlite3_bind_text(upsert, 2, kStringType, -1, SQLITE_STATIC);
        BindText(upsert, 3, std::get<std::string>(*entry.value));
    }
    return Run(upsert);
}

bool SqliteStore::Commit() {
    bool ok = Run(_begin.get());
    if (ok && _clearPending) ok = Run(_deleteAll.get());
    for (size_t i = 0; ok && i < _dirty.size(); ++i)
        ok = Write(_dirty[i], _entries.find(_dirty[i])->second);
    if (ok) ok = Run(_commit.get());
    if (ok) {
        if (_flushFailing) std::cerr << "store: saving to \"" << _path << "\" works again\n";
        _flushFailing = false;
        return true;
    }
    if (!_flushFailing)
        std::cerr << "store: could not save to \"" << _path << "\" (" << sqlite3_errstr(sqlite3_errcode(_db.get()))
                  << "); will keep trying\n";
    _flushFailing = true;
    if (!sqlite3_get_autocommit(_db.get())) Run(_rollback.get());
    // With the disk full the journal cannot grow; moving what it holds into the file and emptying
    // it gives the next commit room, in the journal's own space, once the file can take the pages.
    // SQLite checkpoints only after a commit that worked, so a run of failures never does.
    sqlite3_wal_checkpoint_v2(_db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return false;
}

} // namespace engine
