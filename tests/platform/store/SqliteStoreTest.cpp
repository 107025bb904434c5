// The save file itself: what reaches the disk, when, and what survives a kill or a damaged file.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <functional>
#include <optional>

#include "StoreTestSupport.h"
#include "platform/store/SqliteStore.h"
#include "platform/testing/KillWhenReady.h"

namespace {

using engine::SqliteStore;
using store_test::Occurrences;
using store_test::RawDb;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Gives each test its own scratch folder. The folder is declared before the path because the path
// is built from it, and it is deleted with its contents when the fixture goes.
class SaveFile : public testing::Test {
protected:
    store_test::TempDir dir;
    const std::string path = dir / "save.sqlite";
};

// Reads in binary so the bytes compare exactly. A file that cannot be opened gives an empty
// string.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SaveFile, ValuesSurviveReopeningInANewFolder) {
    // Neither "profiles" nor "first" exists yet, so the store has to create both folders.
    const std::string nested = dir / "profiles/first/save.sqlite";
    {
        SqliteStore store(nested);
        for (const auto& v : store_test::EdgeValues())
            store_test::Write(store, v);
        // No Flush: closing the store must commit what is queued.
    }
    // Opened only after the block above has closed the first store, since two stores may not hold
    // the file at once.
    SqliteStore reopened(nested);
    for (const auto& v : store_test::EdgeValues())
        EXPECT_TRUE(store_test::ReadsBack(reopened, v)) << v.key;
}

TEST_F(SaveFile, DeletionsSurviveReopening) {
    {
        SqliteStore store(path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.Flush();
        // "a" is already committed, so this delete has to reach the disk, whereas "brief" below
        // never gets there.
        store.DeleteKey("a");
        // Written and deleted within one frame: the delete wins.
        store.SetInt("brief", 4);
        store.DeleteKey("brief");
    }
    {
        SqliteStore store(path);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("brief"));
        EXPECT_EQ(store.GetInt("b"), 2);
        store.DeleteAll();
        // Queued after DeleteAll, so the order must be kept: a wipe applied last would take this
        // value with it.
        store.SetInt("after", 5);
    }
    SqliteStore store(path);
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("after"), 5);
    // Counted in the file itself, so rows the store merely hides would show.
    EXPECT_EQ(RawDb(path).Scalar("SELECT count(*) FROM kv"), "1");
}

// What the file itself holds under `key`, read past the store (which would refuse a second opener).
std::string OnDisk(const std::string& path, const std::string& key) {
    // Scalar gives "" when no row matches, so an empty result here stands for a key that is not on
    // disk.
    return RawDb(path).Scalar("SELECT value FROM kv WHERE key = '" + key + "'");
}

TEST_F(SaveFile, WritesReachTheDiskOnlyAtFlush) {
    SqliteStore store(path);
    store.SetInt("coins", 10);
    EXPECT_EQ(store.GetInt("coins"), 10);
    // A separate connection sees only committed data, so the queued write is visible to the store
    // but not here.
    EXPECT_EQ(OnDisk(path, "coins"), "");
    store.Flush();
    EXPECT_EQ(OnDisk(path, "coins"), "10");

    store.DeleteKey("coins");
    EXPECT_FALSE(store.HasKey("coins"));
    // The store forgets the key at once, while the row stays on disk until the next flush.
    EXPECT_EQ(OnDisk(path, "coins"), "10");
    store.Flush();
    EXPECT_EQ(OnDisk(path, "coins"), "");
}

TEST_F(SaveFile, ACommitThatFailsIsKeptAndRetried) {
    SqliteStore store(path);
    RawDb other(path);
    // IMMEDIATE takes the write lock right away, where a plain BEGIN would wait for the first
    // write.
    other.Exec("BEGIN IMMEDIATE"); // another process holding the write lock

    CaptureStderr();
    store.Flush(); // nothing queued: must not even try, so nothing to fail
    EXPECT_EQ(GetCapturedStderr(), "");

    store.SetInt("coins", 7);
    CaptureStderr();
    store.Flush();
    // The second failure in a row must not be reported again.
    store.Flush();
    const std::string log = GetCapturedStderr();
    EXPECT_EQ(Occurrences(log, "could not save"), 1u) << log;

    other.Exec("COMMIT");
    // No new SetInt comes before this, so the 7 can only come from the queue kept after the failed
    // commits.
    store.Flush();
    EXPECT_EQ(OnDisk(path, "coins"), "7");
}

TEST_F(SaveFile, ASecondStoreOnTheFileIsRefusedAndChangesNothing) {
    // Held in an optional so the test can close the store halfway through.
    std::optional<SqliteStore> first(std::in_place, path);
    first->SetInt("coins", 10);
    first->Flush();
    first->SetInt("coins", 11); // queued, not yet committed
    // Joins all rows into one string, here "coins=10"; the queued 11 is not in it yet.
    const std::string before = RawDb(path).Scalar("SELECT group_concat(key || '=' || value) FROM kv");

    try {
        SqliteStore second(path);
        second.SetInt("coins", 99);
        FAIL() << "a second store opened the file";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("another copy of the game (process "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_EQ(RawDb(path).Scalar("SELECT group_concat(key || '=' || value) FROM kv"), before);
    EXPECT_EQ(first->GetInt("coins"), 11);

    first.reset(); // the lock goes with the store
    // Closing the first store committed the queued 11 and released the file, so the new store
    // opens and finds it.
    EXPECT_EQ(SqliteStore(path).GetInt("coins"), 11);
}

TEST_F(SaveFile, AStoreInAnotherProcessKeepsTheFileUntilItDies) {
    // The child holds the file; while it lives the parent is refused, and its death frees the file.
    int toParent[2];
    // Made before the fork so that both processes inherit the two ends.
    ASSERT_EQ(pipe(toParent), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(toParent[0]);
        SqliteStore store(path);
        store.SetInt("owner", 1);
        store.Flush();
        const char ready = 1;
        // _exit leaves without running destructors or the test framework's exit code, which belong
        // to the parent.
        if (write(toParent[1], &ready, 1) != 1) _exit(1);
        // The child must not return from here: it would go on running the tests as a second copy
        // and delete the parent's folder.
        for (;;) pause();
    }
    // With this end still open in the parent, the read below would wait forever if the child died
    // early, instead of seeing the end of the pipe.
    close(toParent[1]);
    char ready = 0;
    // Blocks until the child has opened the store and committed, so the refusal below does not
    // depend on timing.
    ASSERT_EQ(read(toParent[0], &ready, 1), 1);
    close(toParent[0]);
    // Braces are needed, as SqliteStore(path) on its own would declare a variable named path.
    EXPECT_THROW(SqliteStore{path}, std::runtime_error);
    kill(child, SIGKILL);
    int status = 0;
    // kill only sends the signal. Waiting makes sure the child is gone, and its hold on the file
    // with it.
    waitpid(child, &status, 0);
    EXPECT_EQ(SqliteStore(path).GetInt("owner"), 1);
}

// Every name of the save reaches one file, and the lock is the file's: a copy of the game started
// through a link is refused like one started through the save's own name.

// A child process holding the store at `path` until it is killed.
class HoldingChild {
public:
    explicit HoldingChild(const std::string& path) {
        int toParent[2];
        if (pipe(toParent) != 0) throw std::runtime_error("pipe failed");
        _pid = fork();
        if (_pid < 0) throw std::runtime_error("fork failed");
        if (_pid == 0) {
            close(toParent[0]);
            SqliteStore store(path);
            store.SetInt("owner", 1);
            store.Flush();
            const char ready = 1;
            if (write(toParent[1], &ready, 1) != 1) _exit(1);
            for (;;) pause();
        }
        close(toParent[1]);
        char ready = 0;
        _ready = read(toParent[0], &ready, 1) == 1;
        close(toParent[0]);
    }
    ~HoldingChild() {
        kill(_pid, SIGKILL);
        int status = 0;
        waitpid(_pid, &status, 0);
    }
    bool ready() const { return _ready; }
    pid_t pid() const { return _pid; }

private:
    pid_t _pid = -1;
    bool _ready = false;
};

std::string Refusal(const std::string& path) {
    try {
        SqliteStore store(path);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST_F(SaveFile, ASymlinkToTheSaveSharesItsLockAndItsJournal) {
    { SqliteStore create(path); }
    const std::string link = dir / "link.sqlite";
    std::filesystem::create_symlink(path, link);

    // In one process: the second open never touches the file the first one holds.
    std::optional<SqliteStore> first(std::in_place, path);
    first->SetInt("wallet", 537);
    first->Flush();
    EXPECT_NE(Refusal(link).find("another copy of the game"), std::string::npos);
    // The refusal left the first store's hold on the file intact: it still commits.
    first->SetInt("wallet", 538);
    first->Flush();
    EXPECT_EQ(OnDisk(path, "wallet"), "538");
    first.reset();

    // Across processes, with the child killed holding the file through the link: its last commit
    // sits in the journal beside the real name, where a start through that name finds it.
    {
        HoldingChild child(link);
        ASSERT_TRUE(child.ready());
        EXPECT_NE(Refusal(path).find("(process " + std::to_string(child.pid()) + ")"), std::string::npos)
            << Refusal(path);
        EXPECT_TRUE(std::filesystem::exists(path + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(link + "-wal"));
    }
    SqliteStore after(path);
    EXPECT_EQ(after.GetInt("owner"), 1);
    EXPECT_EQ(after.GetInt("wallet"), 538);
}

TEST_F(SaveFile, AHardLinkToTheSaveIsRefused) {
    std::optional<SqliteStore> first(std::in_place, path);
    first->SetInt("wallet", 537);
    first->Flush();
    const std::string link = dir / "link.sqlite";
    std::filesystem::create_hard_link(path, link);

    // While a game holds the file, whichever name it was opened by, the other name is locked out,
    // in this process or another.
    EXPECT_NE(Refusal(link).find("another copy of the game"), std::string::npos);
    first->SetInt("wallet", 538);
    first->Flush();
    first.reset();

    // Each name would keep a journal of its own, so two names are refused outright, by either name,
    // and the file is left as it was.
    const std::string before = Slurp(path);
    for (const std::string& name : {path, link}) {
        const std::string refusal = Refusal(name);
        EXPECT_NE(refusal.find("2 names (hard links)"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(name), std::string::npos) << refusal;
    }
    EXPECT_EQ(Slurp(path), before);

    std::filesystem::remove(link);
    EXPECT_EQ(SqliteStore(path).GetInt("wallet"), 538);
}

TEST_F(SaveFile, AHardLinkMadeWhileTheGameRunsIsLockedOut) {
    std::optional<SqliteStore> first(std::in_place, path);
    const std::string link = dir / "link.sqlite";
    std::filesystem::create_hard_link(path, link);
    // Another process through the new name: refused by the lock on the file, before its names count.
    const pid_t tester = fork();
    ASSERT_GE(tester, 0);
    if (tester == 0) _exit(Refusal(link).find("another copy of the game (process ") != std::string::npos ? 0 : 1);
    int status = -1;
    waitpid(tester, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The kernel refuses writes past a size, as a full disk refuses them past its space.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _signal);
    }

private:
    rlimit _saved{};
    void (*_signal)(int) = nullptr;
};

// A disk with room for the save but not for its journal to grow (about 4 MB, what the journal
// reaches before SQLite folds it into the file): commits fail until the journal is folded in and
// emptied, which SQLite itself only does after a commit that worked.
TEST_F(SaveFile, SavingGoesOnWhenTheJournalCannotGrow) {
    SqliteStore store(path);
    for (int frame = 0; frame < 64; ++frame) {
        store.SetInt("coins", frame);
        store.SetString("bulk", std::string(32 * 1024, static_cast<char>('a' + frame % 26)));
        store.Flush();
    }
    const auto journal = std::filesystem::file_size(path + "-wal");
    ASSERT_GT(journal, 4 * std::filesystem::file_size(path)) << "the journal should dwarf the file";

    CaptureStderr();
    {
        FileSizeLimit full(journal);
        store.SetInt("coins", 100);
        store.SetString("bulk", std::string(32 * 1024, 'z'));
        store.Flush();
        EXPECT_TRUE(store.HasUnsavedWrites());
        EXPECT_EQ(OnDisk(path, "coins"), "63");
        // The next frames keep trying, and one of them gets through on the same full disk.
        for (int frame = 0; frame < 3 && store.HasUnsavedWrites(); ++frame) store.Flush();
        EXPECT_FALSE(store.HasUnsavedWrites());
    }
    const std::string log = GetCapturedStderr();
    EXPECT_EQ(Occurrences(log, "could not save"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "works again"), 1u) << log;
    EXPECT_EQ(OnDisk(path, "coins"), "100");
    EXPECT_TRUE(OnDisk(path, "bulk") == std::string(32 * 1024, 'z'));
    EXPECT_EQ(RawDb(path).Scalar("PRAGMA integrity_check"), "ok");
}

TEST_F(SaveFile, SavingResumesWhenTheDiskHasRoomAgain) {
    SqliteStore store(path);
    store.SetInt("coins", 1);
    store.Flush();

    CaptureStderr();
    {
        FileSizeLimit full(std::filesystem::file_size(path + "-wal"));
        for (int frame = 0; frame < 5; ++frame) {
            store.SetInt("coins", 2 + frame);
            store.SetString("bulk", std::string(256 * 1024, static_cast<char>('a' + frame)));
            store.Flush();
            EXPECT_TRUE(store.HasUnsavedWrites());
        }
    }
    std::string log = GetCapturedStderr();
    EXPECT_EQ(Occurrences(log, "could not save"), 1u) << log;
    EXPECT_EQ(OnDisk(path, "coins"), "1");

    // Room again: the next frame saves everything the full disk held back, and says so.
    CaptureStderr();
    store.SetInt("coins", 10);
    store.Flush();
    log = GetCapturedStderr();
    EXPECT_FALSE(store.HasUnsavedWrites());
    EXPECT_EQ(Occurrences(log, "works again"), 1u) << log;
    EXPECT_EQ(OnDisk(path, "coins"), "10");
    EXPECT_TRUE(OnDisk(path, "bulk") == std::string(256 * 1024, 'e'));
    EXPECT_EQ(RawDb(path).Scalar("PRAGMA integrity_check"), "ok");
}

TEST_F(SaveFile, KeysThatLookLikeSqlAreJustKeys) {
    // Quotes end a literal, semicolons end a statement, %, _ and * are wildcards and ?1 is a
    // parameter name. The empty string is a legal key too.
    const std::string keys[] = {
        "'); DROP TABLE kv; --", "it's", "say \"hi\"", "a;b;c", "100%_*", "", "line\nbreak", "?1",
    };
    {
        SqliteStore store(path);
        for (const auto& key : keys)
            store.SetString(key, key + " value");
    }
    SqliteStore store(path);
    for (const auto& key : keys)
        EXPECT_EQ(store.GetString(key), key + " value") << key;
    // Eight keys must give eight rows, so none were merged, dropped or run as SQL.
    EXPECT_EQ(RawDb(path).Scalar("SELECT count(*) FROM kv"), std::to_string(std::size(keys)));
}

TEST_F(SaveFile, AKillMidGameLeavesOnlyWholeFrames) {
    // The child writes frames without end. ready() comes after Flush, so the first signal means
    // that at least one whole frame is on disk.
    const engine::testing::KilledChild run = engine::testing::KillWhenReady(
        [&](const std::function<void()>& ready) {
            SqliteStore store(path);
            for (int32_t frame = 1;; ++frame) {
                // "frame" first and "mirror" last, with bulk between, so a commit split anywhere shows.
                store.SetInt("frame", frame);
                store.SetString("note", "frame " + std::to_string(frame));
                for (int i = 0; i < 16; ++i)
                    store.SetString("filler" + std::to_string(i), std::string(512, 'a' + i));
                store.SetInt("mirror", frame);
                store.Flush();
                ready();
            }
        },
        std::chrono::milliseconds(300));
    ASSERT_TRUE(run.ready) << "the child never committed a frame";
    ASSERT_TRUE(run.killed);

    // SQLite answers "ok" only when it finds no damage in the file.
    EXPECT_EQ(RawDb(path).Scalar("PRAGMA integrity_check"), "ok");
    SqliteStore store(path);
    // The fallbacks -1 and -2 differ, so two missing keys cannot pass as a matching pair.
    const int32_t frame = store.GetInt("frame", -1);
    EXPECT_GT(frame, 0);
    EXPECT_EQ(store.GetInt("mirror", -2), frame);
    EXPECT_EQ(store.GetString("note"), "frame " + std::to_string(frame));
}

TEST_F(SaveFile, UnreadableRowsReadAsMissingAndCanBeReplaced) {
    { SqliteStore create(path); }
    // The store was opened and closed once above to create the table. The rows hold an unknown
    // type, text in an int, 2 to the 40th, which is too large for 32 bits, a blob in a string, and
    // one good value.
    RawDb(path).Exec("INSERT INTO kv (key, type, value) VALUES"
                     " ('odd', 'blob', 'x'),"
                     " ('notint', 'int', 'abc'),"
                     " ('huge', 'int', 1099511627776),"
                     " ('bytes', 'string', X'00FF'),"
                     " ('fine', 'int', 3)");
    // Starts before the store opens, so reports made at opening and at reading count together.
    CaptureStderr();
    std::optional<SqliteStore> store;
    store.emplace(path);
    const char* damaged[] = {"odd", "notint", "huge", "bytes"};
    for (const char* key : damaged) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_EQ(store->GetInt(key, -1), -1) << key;
        EXPECT_EQ(store->GetString(key, "d"), "d") << key;
    }
    const std::string log = GetCapturedStderr();
    for (const char* key : damaged)
        EXPECT_EQ(Occurrences(log, std::string("\"") + key + "\""), 1u) << log;
    EXPECT_EQ(store->GetInt("fine"), 3);

    // Nothing is dropped behind the player's back, but the game may overwrite or delete them.
    EXPECT_EQ(RawDb(path).Scalar("SELECT count(*) FROM kv"), "5");
    store->SetInt("odd", 1);
    store->DeleteKey("notint");
    // Commits the overwrite and the delete, and frees the file for the next store.
    store.reset();
    CaptureStderr();
    SqliteStore reopened(path);
    const std::string again = GetCapturedStderr();
    EXPECT_EQ(reopened.GetInt("odd"), 1);
    EXPECT_EQ(RawDb(path).Scalar("SELECT count(*) FROM kv WHERE key = 'notint'"), "0");
    // The rows nobody touched are still there, still unreadable.
    EXPECT_EQ(Occurrences(again, "\"huge\""), 1u) << again;
    // "odd" now holds a proper int, so it is no longer reported.
    EXPECT_EQ(Occurrences(again, "\"odd\""), 0u) << again;
}

TEST_F(SaveFile, SomethingThatIsNotASaveFileIsRefusedByName) {
    const std::string folder = dir / "folder.sqlite";
    std::filesystem::create_directory(folder);
    const std::string garbage = dir / "garbage.sqlite";
    std::string junk;
    // 200 times 27 characters is 5400 bytes, well past the 100-byte header that begins an SQLite
    // file.
    for (int i = 0; i < 200; ++i)
        junk += "not a database, just words ";
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // store looks at it.
    std::ofstream(garbage, std::ios::binary) << junk;

    for (const std::string& bad : {folder, garbage}) {
        try {
            SqliteStore store(bad);
            // Records the failure and goes on, so the other path is still tried.
            ADD_FAILURE() << "opened " << bad;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(bad), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(Slurp(garbage), junk) << "the refused file was modified";
    // SQLite creates the -wal file next to a database in write-ahead mode; none may be left beside
    // a refused file.
    EXPECT_FALSE(std::filesystem::exists(garbage + "-wal"));
}

TEST(DefaultSavePath, FollowsXdgDataHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An unset, an empty and a relative XDG_DATA_HOME all fall back to .local/share under HOME;
    // only an absolute path is used.
    const Case cases[] = {
        {"/data", "/home/p", "/data/brindleyard/save.sqlite"},
        {nullptr, "/home/p", "/home/p/.local/share/brindleyard/save.sqlite"},
        {"", "/home/p", "/home/p/.local/share/brindleyard/save.sqlite"},
        {"relative/dir", "/home/p", "/home/p/.local/share/brindleyard/save.sqlite"},
    };
    // Copies the value, because the pointer from getenv may not survive the setenv calls below.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // Null removes the variable, which is a different case from setting it to "".
    auto put = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    const auto xdg = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    for (const Case& c : cases) {
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(engine::DefaultSavePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    // Puts the environment back for later tests. The loop uses EXPECT, not ASSERT, so a mismatch
    // cannot skip this.
    put("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    put("HOME", home ? home->c_str() : nullptr);
}

} // namespace
