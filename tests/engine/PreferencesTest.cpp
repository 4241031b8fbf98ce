/*
 * Exercises the preference store through its public calls and checks what a later Open of the same
 * path finds on disk. The fixture gives a test its own folder, so a store closed in one scope can
 * be reopened in the next. Files that are damaged, foreign, empty or paired with the wrong
 * write-ahead log are built with raw SQLite calls, file copies and overwritten bytes. Opening one
 * is expected to give a working store, log a line and keep damaged files under a .corrupt name,
 * and a MemoryLogSink has to exist before the Open to catch that line. The last test kills a
 * forked child between or during saves and compares the file with what the child reported.
 */
#include "engine/prefs/Preferences.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/system/Files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

namespace {

namespace fs = std::filesystem;
using eng::LogLevel;
using eng::MemoryLogSink;
using eng::Preferences;

class PreferencesTest : public ::testing::Test {
protected:
    // The process id and test name keep test programs running side by side out of each other's
    // files, and the removal clears what a killed run may have left. The folder is not created
    // here: tests that write files themselves create it first, the others leave that to
    // Preferences::Open.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("prefstest-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dir);
        file = dir / "prefs.db";
    }
    // Runs after the test body has returned, so stores held in its locals are already closed when
    // their files go, along with any -wal and .corrupt files.
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    fs::path file;
};

TEST_F(PreferencesTest, TypedValuesAndDefaults) {
    auto prefs = Preferences::InMemory();
    prefs->SetInt("coins", 1500);
    prefs->SetFloat("volume", 0.75f);
    prefs->SetString("name", "rider");

    EXPECT_TRUE(prefs->HasKey("coins"));
    EXPECT_FALSE(prefs->HasKey("missing"));
    EXPECT_EQ(prefs->GetInt("coins"), 1500);
    EXPECT_EQ(prefs->GetFloat("volume"), 0.75f);
    EXPECT_EQ(prefs->GetString("name"), "rider");
    // The second argument is what a missing key answers. The stored values above are read without
    // one, so a failed lookup there cannot pass as a match.
    EXPECT_EQ(prefs->GetInt("missing", 7), 7);
    EXPECT_EQ(prefs->GetString("missing", "def"), "def");

    // Another type answers the default, never a conversion.
    EXPECT_EQ(prefs->GetInt("name", -1), -1);
    EXPECT_EQ(prefs->GetInt("volume", -1), -1);
    EXPECT_EQ(prefs->GetFloat("coins", -1), -1);
    EXPECT_EQ(prefs->GetString("coins", "x"), "x");

    // Writing to an existing key replaces the type along with the value: "coins" held 1500, and
    // from here an int read gets its default.
    prefs->SetString("coins", "now text");
    EXPECT_EQ(prefs->GetInt("coins", -1), -1);
    EXPECT_EQ(prefs->GetString("coins"), "now text");
    // A store without a file still answers true to Save and drops its unsaved mark, so callers
    // need not treat it differently.
    EXPECT_TRUE(prefs->Save());
    EXPECT_FALSE(prefs->HasUnsavedChanges());
}

TEST_F(PreferencesTest, SavedValuesComeBackExactly) {
    // Pasted into SQL text, this key would close the statement and drop the table. It has to
    // travel as plain data, and the other keys read back below show that the table is still there.
    const std::string awkwardKey = "k'); DROP TABLE prefs; --";
    // The explicit length keeps the zero byte inside the string; built from the bare literal, it
    // would stop there after 14 characters. The two characters added at the end also put
    // multi-byte UTF-8 through the round trip.
    const std::string text = std::string("quote ' \" nul \0 end", 18) + " 中文";
    {
        auto prefs = Preferences::Open(file);
        ASSERT_NE(prefs, nullptr);
        prefs->SetInt("min", std::numeric_limits<int>::min());
        prefs->SetInt("max", std::numeric_limits<int>::max());
        // The smallest normal float, a fraction with no exact binary form and infinity are the
        // values a rounded decimal text form would lose. The checks after reopening use exact
        // equality for that reason.
        prefs->SetFloat("tiny", 1.17549435e-38f);
        prefs->SetFloat("third", 1.0f / 3.0f);
        prefs->SetFloat("inf", std::numeric_limits<float>::infinity());
        prefs->SetString(awkwardKey, text);
        prefs->SetString("", "empty key");
        // Saved once before it is deleted, so the second save has to remove a row that is already
        // on disk, not just forget a pending change. Deleting a key that never existed must not
        // make that save fail.
        prefs->SetInt("gone", 1);
        ASSERT_TRUE(prefs->Save());
        prefs->DeleteKey("gone");
        prefs->DeleteKey("never-there");
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Preferences::Open(file);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs->GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(prefs->GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(prefs->GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs->GetString(awkwardKey), text);
    EXPECT_EQ(prefs->GetString(""), "empty key");
    EXPECT_FALSE(prefs->HasKey("gone"));
    EXPECT_EQ(prefs->GetInt("max", 0), std::numeric_limits<int>::max()) << "table survived the key";
}

TEST_F(PreferencesTest, ChangesReadAtOnceAndReachDiskOnlyOnSave) {
    auto prefs = Preferences::Open(file);
    ASSERT_NE(prefs, nullptr);
    prefs->SetInt("level", 3);
    EXPECT_EQ(prefs->GetInt("level"), 3);
    EXPECT_TRUE(prefs->HasUnsavedChanges());
    {
        // A second store on the same file shows what is on disk while the first still holds its
        // change in memory. It is closed before the save and a new one opened after it, so the
        // test does not rely on a store noticing another one's writes.
        auto other = Preferences::Open(file);
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(other->HasKey("level"));
    }
    ASSERT_TRUE(prefs->Save());
    auto other = Preferences::Open(file);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetInt("level"), 3);
}

TEST_F(PreferencesTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
    {
        auto prefs = Preferences::Open(file);
        ASSERT_NE(prefs, nullptr);
        prefs->SetInt("a", 1);
        prefs->SetInt("b", 2);
        ASSERT_TRUE(prefs->Save());
        // The clearing and the new key go out in one save, so their order counts: clearing last
        // would lose "c", and not clearing on disk would bring "a" and "b" back after reopening.
        prefs->DeleteAll();
        EXPECT_FALSE(prefs->HasKey("a"));
        prefs->SetInt("c", 3);
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Preferences::Open(file);
    ASSERT_NE(prefs, nullptr);
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("b"));
    EXPECT_EQ(prefs->GetInt("c"), 3);
}

TEST_F(PreferencesTest, ClosingSavesWhatWasLeftUnsaved) {
    // The temporary store is destroyed at the end of this statement without a call to Save, so its
    // closing has to write the value before the next line opens the file again.
    Preferences::Open(file)->SetString("last", "kept");
    EXPECT_EQ(Preferences::Open(file)->GetString("last"), "kept");
}

TEST_F(PreferencesTest, NanIsRefused) {
    auto prefs = Preferences::InMemory();
    prefs->SetFloat("speed", 2);
    MemoryLogSink sink;
    // The refused write leaves the earlier 2 in place instead of storing something else or
    // removing the key.
    prefs->SetFloat("speed", std::nanf(""));
    EXPECT_EQ(prefs->GetFloat("speed"), 2);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "NaN"));
}

TEST_F(PreferencesTest, FailedSaveKeepsChangesForTheNextTry) {
    auto prefs = Preferences::Open(file);
    ASSERT_NE(prefs, nullptr);
    prefs->SetInt("score", 10);
    ASSERT_TRUE(prefs->Save());

    // Another connection holds the write lock, so the save cannot commit.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for its first write and
    // leave the save free to commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    // A changed value and a deletion are both pending when the save fails. Memory then reads 20
    // while the file still holds 10.
    prefs->SetInt("score", 20);
    prefs->DeleteKey("unused");
    MemoryLogSink sink;
    EXPECT_FALSE(prefs->Save());
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "cannot save preferences"));
    EXPECT_TRUE(prefs->HasUnsavedChanges());
    EXPECT_EQ(prefs->GetInt("score"), 20);

    // Ending this transaction frees the lock. The next Save has to write the pending changes
    // without their being set again.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(prefs->Save());
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    // The store is closed before the file is opened again, so the 20 is read from disk.
    prefs.reset();
    EXPECT_EQ(Preferences::Open(file)->GetInt("score"), 20);
}

TEST_F(PreferencesTest, CorruptFileIsKeptAsideAndAFreshStoreBegins) {
    fs::create_directories(dir);
    // One repeated byte gives no SQLite header, so the file cannot pass as a database. The same
    // string later proves that the file kept aside is unchanged byte for byte.
    const std::string garbage(8192, '\x5a');
    ASSERT_TRUE(eng::Files::WriteText(file, garbage));
    {
        MemoryLogSink sink;
        auto prefs = Preferences::Open(file);
        ASSERT_NE(prefs, nullptr);
        EXPECT_TRUE(sink.Contains(LogLevel::Error, "are damaged"));
        EXPECT_TRUE(sink.Contains("prefs.db.corrupt"));
        EXPECT_FALSE(prefs->HasKey("anything"));
        prefs->SetInt("fresh", 1);
        EXPECT_TRUE(prefs->Save());
    }
    auto aside = file;
    // Appending with += makes prefs.db.corrupt in the same folder; /= would have made a path below
    // prefs.db.
    aside += ".corrupt";
    EXPECT_EQ(eng::Files::ReadText(aside), garbage);
    EXPECT_EQ(Preferences::Open(file)->GetInt("fresh"), 1);

    // A second damaged file does not overwrite the first one kept aside.
    ASSERT_TRUE(eng::Files::WriteText(file, "also not a database, but longer than a header"));
    // A log left beside the file would belong to the fresh store, not to the text just written.
    // With it gone, the second damaged file is judged alone.
    fs::remove(dir / "prefs.db-wal");
    ASSERT_NE(Preferences::Open(file), nullptr);
    EXPECT_EQ(eng::Files::ReadText(aside), garbage);
    auto second = file;
    // The name .corrupt is taken by now, so the next file kept aside gets a number.
    second += ".corrupt.1";
    EXPECT_TRUE(fs::exists(second));
}

TEST_F(PreferencesTest, DamagedPageInsideAValidFileIsCaught) {
    {
        auto prefs = Preferences::Open(file);
        ASSERT_NE(prefs, nullptr);
        // 300 values of 100 bytes are 30,000 bytes, more than seven pages of 4096. The size check
        // below makes sure that the page about to be damaged lies well inside the file.
        for (int i = 0; i < 300; ++i) prefs->SetString("key." + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(prefs->Save());
    }
    ASSERT_GT(fs::file_size(file), 3 * 4096u);
    {
        // The header stays good; the second page turns to noise.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // The noise covers bytes 4112 to 6111, all within the second page. Opening the stream for
        // both reading and writing matters, since writing alone would cut the file to nothing
        // first.
        f.seekp(4096 + 16);
        const std::string noise(2000, '\xa5');
        f.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    MemoryLogSink sink;
    auto prefs = Preferences::Open(file);
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "are damaged"));
    auto aside = file;
    aside += ".corrupt";
    EXPECT_TRUE(fs::exists(aside));
    // The fresh store starts empty; the old keys are not carried over from the damaged file.
    EXPECT_FALSE(prefs->HasKey("key.0"));
}

TEST_F(PreferencesTest, ForeignDatabaseIsKeptAsideToo) {
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Nothing in this file is broken as SQLite sees it. The table has the expected name but other
    // columns, so a check of the file's integrity alone would let it through.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (id INTEGER); INSERT INTO prefs VALUES (5);", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    MemoryLogSink sink;
    auto prefs = Preferences::Open(file);
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "are damaged"));
    auto aside = file;
    aside += ".corrupt";
    EXPECT_TRUE(fs::exists(aside));
}

// A store whose newest save still sits in its -wal: `count` keys saved and checkpointed, then
// every seventh rewritten, and the files copied while the store is open.
void SnapshotWithLiveWal(const fs::path& dir, const std::string& prefix, int count, size_t length) {
    fs::create_directories(dir);
    const fs::path db = dir / "live.db";
    {
        // This store closes at the end of the block. SQLite moves the log into the main file when
        // its last connection closes, so live.db then holds the first save complete and the second
        // save starts a new log.
        auto prefs = Preferences::Open(db);
        ASSERT_NE(prefs, nullptr);
        for (int i = 0; i < count; ++i) prefs->SetString(prefix + std::to_string(i), std::string(length, 'v'));
        ASSERT_TRUE(prefs->Save());
    }
    auto prefs = Preferences::Open(db);
    ASSERT_NE(prefs, nullptr);
    // For 300 keys this rewrites 43 of them, numbers 0 to 294. Key 1 is not among them, so its
    // first value remains the current one, and the tests look for it.
    for (int i = 0; i < count; i += 7) prefs->SetString(prefix + std::to_string(i), std::string(length / 2, 'w'));
    ASSERT_TRUE(prefs->Save());
    // Both copies are made while the store is open, because closing it would move the log into
    // live.db and delete it. Nothing is written between the two copies, so they belong together.
    fs::copy_file(db, dir / "snap.db");
    fs::copy_file(fs::path(db) += "-wal", dir / "snap.db-wal");
}

// Works on a copy of the path, so the caller's path stays as it was. An empty suffix gives the
// file itself, which lets a loop treat the store like its companions.
fs::path Suffixed(const fs::path& file, const char* suffix) { return fs::path(file) += suffix; }

// Two stores of the same shape swap their -wal files: each is judged damaged, and both files it
// was found with are kept aside exactly as they were, so the store itself can still be read.
TEST_F(PreferencesTest, MismatchedWalIsKeptAsideUntouched) {
    // Prefix, number of keys and value length differ, 300 values of 100 bytes against 40 of 300,
    // so pages from one log do not fit the contents of the other store.
    SnapshotWithLiveWal(dir / "a", "alpha.", 300, 100);
    SnapshotWithLiveWal(dir / "b", "b.", 40, 300);
    const struct {
        const char* store;
        const char* wal;
        const char* key;
    } cases[] = {{"a", "b", "alpha.1"}, {"b", "a", "b.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("store ") + c.store + " with the -wal of " + c.wal);
        // copy_file throws when its target exists, and a .corrupt file from the case before would
        // push this one to a numbered name.
        fs::remove(file);
        fs::remove(Suffixed(file, ".corrupt"));
        fs::remove(Suffixed(file, ".corrupt-wal"));
        fs::copy_file(dir / c.store / "snap.db", file);
        fs::copy_file(dir / c.wal / "snap.db-wal", Suffixed(file, "-wal"));
        // Taken before Open, so the comparison below shows whether opening changed either file
        // before setting it aside.
        const auto storeBytes = eng::Files::ReadText(file);
        const auto walBytes = eng::Files::ReadText(Suffixed(file, "-wal"));
        {
            MemoryLogSink sink;
            auto prefs = Preferences::Open(file);
            ASSERT_NE(prefs, nullptr);
            EXPECT_TRUE(sink.Contains(LogLevel::Error, "kept as " + Suffixed(file, ".corrupt").string() + " with its -wal"));
        }
        EXPECT_EQ(eng::Files::ReadText(Suffixed(file, ".corrupt")), storeBytes);
        EXPECT_EQ(eng::Files::ReadText(Suffixed(file, ".corrupt-wal")), walBytes);

        // Without the foreign log the store kept aside reads as it was last checkpointed.
        const fs::path recovered = dir / "recovered.db";
        fs::remove(recovered);
        // SQLite looks for a log at the database's name plus -wal. Opened in place,
        // prefs.db.corrupt would find the mismatched log again; under another name it has none
        // beside it.
        fs::copy_file(Suffixed(file, ".corrupt"), recovered);
        auto prefs = Preferences::Open(recovered);
        ASSERT_NE(prefs, nullptr);
        EXPECT_TRUE(prefs->HasKey(c.key));
    }
}

// SQLite would start these afresh without a word and delete the orphan -wal.
TEST_F(PreferencesTest, EmptyStoreOrOrphanWalIsLogged) {
    SnapshotWithLiveWal(dir / "a", "alpha.", 50, 100);
    const auto walBytes = eng::Files::ReadText(dir / "a" / "snap.db-wal");
    const struct {
        const char* name;
        bool emptyStore;
        bool wal;
        const char* line;
    } cases[] = {
        {"zero-length store", true, false, "are empty"},
        {"-wal with no store", false, true, "are missing but a write-ahead log is there"},
        {"zero-length store with a -wal", true, true, "are empty but a write-ahead log is there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with neither store nor log. A leftover .corrupt-wal would send the next
        // log to a numbered name; removing a file that is not there does no harm.
        for (const char* suffix : {"", "-wal", "-shm", ".corrupt-wal"}) fs::remove(Suffixed(file, suffix));
        if (c.emptyStore) {
            ASSERT_TRUE(eng::Files::WriteText(file, ""));
        }
        if (c.wal) fs::copy_file(dir / "a" / "snap.db-wal", Suffixed(file, "-wal"));
        MemoryLogSink sink;
        auto prefs = Preferences::Open(file);
        ASSERT_NE(prefs, nullptr);
        EXPECT_TRUE(sink.Contains(LogLevel::Warning, c.line));
        // The log is set aside, not replayed, so nothing from it shows up in the new store.
        EXPECT_FALSE(prefs->HasKey("alpha.1"));
        if (c.wal) {
            EXPECT_TRUE(sink.Contains("prefs.db.corrupt-wal"));
            EXPECT_EQ(eng::Files::ReadText(Suffixed(file, ".corrupt-wal")), walBytes);
        }
    }

    // A second orphan does not overwrite the first one kept aside.
    fs::remove(file);
    fs::remove(Suffixed(file, "-wal"));
    ASSERT_TRUE(eng::Files::WriteText(Suffixed(file, "-wal"), "another log"));
    ASSERT_NE(Preferences::Open(file), nullptr);
    EXPECT_EQ(eng::Files::ReadText(Suffixed(file, ".corrupt-wal")), walBytes);
    // The number goes before -wal, so a kept log carries the name SQLite would expect beside a
    // store kept as prefs.db.corrupt.1.
    EXPECT_EQ(eng::Files::ReadText(Suffixed(file, ".corrupt.1-wal")), "another log");
}

TEST_F(PreferencesTest, UnopenableFileAnswersNull) {
    fs::create_directories(file);  // a folder where the file should be
    MemoryLogSink sink;
    // Unlike damaged contents, a path that cannot be opened gives no fresh store, so callers have
    // to be ready for null.
    EXPECT_EQ(Preferences::Open(file), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "cannot open preferences"));
    EXPECT_TRUE(fs::is_directory(file)) << "nothing was moved";
}

TEST_F(PreferencesTest, CurrentFallsBackToMemoryAndForgetsADestroyedStore) {
    // The current store is shared by the whole process, so the test clears it first and again at
    // its end.
    Preferences::SetCurrent(nullptr);
    {
        MemoryLogSink sink;
        Preferences::Current().SetInt("x", 1);
        EXPECT_TRUE(sink.Contains(LogLevel::Warning, "no preference store is set"));
    }
    auto prefs = Preferences::InMemory();
    Preferences::SetCurrent(prefs.get());
    EXPECT_EQ(&Preferences::Current(), prefs.get());
    // Destroying the store must also withdraw it as the current one. Otherwise Current would hand
    // out a reference to freed memory, which the HasKey call below would then read.
    prefs.reset();
    EXPECT_NE(&Preferences::Current(), nullptr);
    EXPECT_FALSE(Preferences::Current().HasKey("y"));
    Preferences::SetCurrent(nullptr);
}

// The child saves numbered transactions until it is killed at a random moment. Each transaction
// writes the save count, a key picked by the count and a blob naming the count; the child reports
// each completed save through a pipe. After every kill the store must hold every reported save,
// and its keys must all come from one and the same save.
TEST_F(PreferencesTest, KilledMidSaveKeepsEveryCompletedSave) {
    fs::create_directories(dir);
    // The fixed seed repeats the same waits on each run, though where in a save the kill lands
    // still depends on the machine's timing.
    eng::Random random(20240601);
    int lastCount = 0;
    for (int round = 0; round < 20; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit or by being killed. A normal return would run the
        // fixture's teardown in the child and delete the folder the parent is still testing.
        if (child == 0) {
            ::close(fds[0]);
            eng::Log::SetConsoleEnabled(false);
            auto prefs = Preferences::Open(file);
            if (!prefs) ::_exit(2);
            // Carries on from the count the earlier rounds left in the file, so the numbers keep
            // rising across kills.
            int n = prefs->GetInt("saves");
            const std::string blob(3000, 'b');
            for (;;) {
                ++n;
                prefs->SetInt("saves", n);
                prefs->SetInt("slot." + std::to_string(n % 7), n);
                prefs->SetString("blob", blob + std::to_string(n));
                if (!prefs->Save()) ::_exit(3);
                // The count is written only after Save returned true, so a number in the pipe
                // stands for a completed save. The exit codes 2, 3 and 4 tell which step failed,
                // and the parent prints them.
                if (::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(4);
            }
        }
        ::close(fds[1]);
        // 2 to 40 milliseconds, given in nanoseconds; the largest, 40,000,000, stays below the
        // full second that this field may not reach.
        timespec wait{0, static_cast<long>(random.RangeInclusive(2, 40)) * 1000000L};
        ::nanosleep(&wait, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself with " << WEXITSTATUS(status);

        int reported = 0;
        // Keeps the last number reported, or 0 if the child died before its first. The loop ends
        // at end of file, which needs the parent's own write end closed, as was done right after
        // the fork.
        for (int n = 0; ::read(fds[0], &n, sizeof n) == sizeof n;) reported = n;
        ::close(fds[0]);

        auto prefs = Preferences::Open(file);
        ASSERT_NE(prefs, nullptr);
        // Suppose the last round ended at 50. If the child reported 57, the file may say 57 or 58;
        // if it reported nothing, 50 or 51.
        int count = prefs->GetInt("saves");
        EXPECT_GE(count, reported) << "round " << round << ": a completed save is missing";
        EXPECT_GE(count, lastCount) << "round " << round << ": the store went back";
        // At most the one save that committed but was not yet reported (the child may not have
        // reached its first save at all).
        EXPECT_LE(count, std::max(reported, lastCount) + 1) << "round " << round;
        // With a count of 58, slot.2 must hold 58 and the blob must end in 58. A file mixed from
        // two saves would disagree in one of them.
        if (count > 0) {
            EXPECT_EQ(prefs->GetInt("slot." + std::to_string(count % 7)), count) << "round " << round;
            EXPECT_EQ(prefs->GetString("blob"), std::string(3000, 'b') + std::to_string(count)) << "round " << round;
        }
        lastCount = count;
    }
    EXPECT_GT(lastCount, 20) << "the child should have saved many times";
}

}  // namespace
