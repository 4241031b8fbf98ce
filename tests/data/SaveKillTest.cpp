// A player who kills the game while it saves must find whole sections on the next start.

#include "core/Debugger.h"
#include "data/PlayerDataStore.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The child saves "PLAYER" then "COMMON" in a loop, each pass stamping both with its count n
// (PLAYER: coin n and n % 40 + 1 bikes, the last with id n; COMMON: finesTimes n and a dynamic
// level under n % 60), and reports each finished pass through a pipe.
[[noreturn]] void SaveUntilKilled(const fs::path& file, int reportFd) {
    eng::Log::SetConsoleEnabled(false);
    Debugger::logEnabled = false;
    auto prefs = eng::Preferences::Open(file);
    if (!prefs) ::_exit(2);
    eng::Preferences::SetCurrent(prefs.get());
    auto& store = PlayerDataStore::Instance();
    store.LoadAll();
    int n = store.DPlayer->coin;
    // A kill between the two saves left COMMON one pass behind: catch it up first.
    store.DCommon->finesTimes = n;
    store.Save(SaveSectionNames::COMMON);
    for (;;) {
        ++n;
        D_Player& p = *store.DPlayer;
        p.coin = n;
        p.motos.resize(size_t(n % 40 + 1));
        p.motos.back().motoID = n;
        store.Save(SaveSectionNames::PLAYER);
        D_Common& c = *store.DCommon;
        c.finesTimes = n;
        c.dynamicLevelDatas[n % 60].levelId = n;
        store.Save(SaveSectionNames::COMMON);
        if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(4);
    }
}

template <class T>
T ReadWhole(eng::Preferences& prefs, const char* key, int round) {
    T record;
    SaveJson::Issues issues;
    EXPECT_TRUE(SaveJson::FromText(prefs.GetString(key), record, issues)) << "round " << round << ": " << key;
    EXPECT_TRUE(issues.empty()) << "round " << round << ": " << key;
    return record;
}

TEST(SaveKillTest, AChildKilledWhileSavingLeavesWholeSections) {
    const fs::path dir = fs::temp_directory_path() / ("savekill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.sqlite";
    eng::Random random(20261230);
    int last = 0;
    for (int round = 0; round < 15; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);
        // The kill falls at a random moment after the child's first pass, however slowly a busy
        // machine starts it.
        int reported = 0;
        ASSERT_EQ(::read(fds[0], &reported, sizeof reported), ssize_t(sizeof reported)) << "the child never saved";
        timespec wait{0, long(random.RangeInclusive(1, 30)) * 1000000L};
        ::nanosleep(&wait, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child stopped by itself with " << WEXITSTATUS(status);
        for (int n = 0; ::read(fds[0], &n, sizeof n) == sizeof n;) reported = n;
        ::close(fds[0]);

        auto prefs = eng::Preferences::Open(file);
        ASSERT_NE(prefs, nullptr);
        // A kill during the very first load may leave later sections unwritten, never half written.
        if (prefs->HasKey("GUIDE")) ReadWhole<D_NoviceGuide>(*prefs, "GUIDE", round);
        if (!prefs->HasKey("PLAYER")) continue;
        EXPECT_TRUE(prefs->HasKey("COMMON")) << "round " << round << ": COMMON is written first";
        const auto player = ReadWhole<D_Player>(*prefs, "PLAYER", round);
        const auto common = ReadWhole<D_Common>(*prefs, "COMMON", round);
        const int n = player.coin;
        EXPECT_GE(n, reported) << "round " << round << ": a finished save is missing";
        EXPECT_GE(n, last) << "round " << round << ": the save went back";
        if (n > 0) {
            ASSERT_EQ(player.motos.size(), size_t(n % 40 + 1)) << "round " << round;
            EXPECT_EQ(player.motos.back().motoID, n) << "round " << round;
        }
        // COMMON is saved after PLAYER: the same pass or the one before.
        EXPECT_TRUE(common.finesTimes == n || common.finesTimes == n - 1) << "round " << round;
        last = n;
    }
    fs::remove_all(dir);
    EXPECT_GT(last, 15) << "the child should have saved many times";
}

}  // namespace
