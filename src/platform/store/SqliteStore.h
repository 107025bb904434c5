#pragma once
// The save file: one SQLite table (key, type, value) in WAL mode.
//
// The whole table is read into memory at open and every read is served from there. Writes change
// memory at once and are queued; Flush commits the queue in one transaction. The frame loop flushes
// at the end of every frame, so a crash or a kill loses at most the last frame and the file is never
// left half-written: a frame's writes land together or not at all.
//
// One store at a time per save file: opening takes an exclusive flock on the save file's own
// descriptor (held until the store goes, released by the system if the process dies), so a second
// copy of the game on the same file, under whatever name, symlink or hard link, is refused before
// it reads or writes anything, instead of both playing on and overwriting each other with stale
// values.

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// $XDG_DATA_HOME/brindleyard/save.sqlite, else $HOME/.local/share/brindleyard/save.sqlite.
std::string DefaultSavePath();

class SqliteStore final : public KeyValueStore {
public:
    // ":memory:" opens a database that never touches the disk (and takes no lock). Missing parent
    // folders are created. Throws std::runtime_error naming the path when the file cannot be opened,
    // is read-only, is not a database or is in use by another store (another copy of the game); the
    // file itself is left exactly as it was, since it may hold a player's progress.
    explicit SqliteStore(std::string path);
    // Commits whatever the last frame left queued.
    ~SqliteStore() override;

    const std::string& Path() const { return _path; }

    // Does nothing (and allocates nothing) when no write is queued. When the commit fails (disk full,
    // another process holding the file), the queue is kept for the next call and the failure is
    // reported once on stderr; every later call tries again, and the first commit that works says so.
    void Flush() override;
    // Writes that no commit has reached the file with yet: after the last Flush, progress lost.
    bool HasUnsavedWrites() const { return _clearPending || !_dirty.empty(); }

protected:
    const StoredValue* Find(std::string_view key) const override;
    void Put(std::string_view key, StoredValue value) override;
    void Erase(std::string_view key) override;
    void EraseAll() override;
    bool IsEmpty() const override;

private:
    // An empty value is a key that must go from the file at the next commit, or a row loaded from the
    // file that could not be read: reads see neither, but deleting or overwriting either must reach
    // the file.
    struct Entry {
        std::optional<StoredValue> value;
        bool dirty = false;
    };
    using EntryMap = std::unordered_map<std::string, Entry, StoreKeyHash, std::equal_to<>>;

    // The save file's own descriptor, flocked; closing it releases the lock. Closed only after
    // SQLite has closed the file, since closing any descriptor of a file drops the process's POSIX
    // locks on it, SQLite's among them.
    struct FileLock {
        int fd = -1;
        bool held = false;
        dev_t dev = 0;
        ino_t ino = 0;
        FileLock() = default;
        FileLock(const FileLock&) = delete;
        FileLock& operator=(const FileLock&) = delete;
        ~FileLock();
    };

    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    void Lock();
    void Open();
    void Load();
    Statement Prepare(const char* sql);
    [[noreturn]] void Fail(std::string_view what) const;
    void MarkDirty(EntryMap::value_type& entry);
    bool Commit();
    bool Write(std::string_view key, const Entry& entry);

    std::string _path;
    // What SQLite is given: the file's real name, symlinks resolved.
    std::string _sqlitePath;
    // Declared first: the lock is released only after the database has closed.
    FileLock _lock;
    // Declared before the statements so that they are finalised before the database closes.
    std::unique_ptr<sqlite3, DatabaseCloser> _db;
    Statement _begin;
    Statement _commit;
    Statement _rollback;
    Statement _upsert;
    Statement _delete;
    Statement _deleteAll;

    EntryMap _entries;
    // Keys of _entries written since the last commit. The views point into the map's nodes, which
    // stay put when the map rehashes; a dirty entry is only erased after it has been committed.
    std::vector<std::string_view> _dirty;
    bool _clearPending = false;
    bool _flushFailing = false;
};

} // namespace engine
