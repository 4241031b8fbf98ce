/*
 * Runs the player record's own operations and checks each in up to three places: the value in
 * memory, the PLAYER text read back from preferences, and the asset event sent out. The fixture
 * loads the records first, because the operations act on the loaded record and save it themselves.
 * Refused or ineffective calls must leave the stored text as it was, and the currency ones must
 * send nothing.
 */
#include "DataFixture.h"

#include "core/EventNames.h"

#include <limits>

namespace {

class PlayerOperationsTest : public DataFixture {
protected:
    void SetUp() override {
        store().LoadAll();
        // The template types must match the arguments of the event, which is recorded as text such
        // as "updateAsset_Event(30, true, 2)".
        engine.RecordEvent<float, bool, int>(Events::UpdateAsset);
        player().coin = 100;
        player().gem = 10;
    }
    D_Player& player() { return *store().DPlayer; }
    // The stored PLAYER text read back.
    D_Player StoredPlayer() {
        // Parsing into a separate record keeps the check independent of the one in memory, so a
        // change that was not saved shows up.
        D_Player p;
        SaveJson::Issues issues;
        EXPECT_TRUE(SaveJson::FromText(Stored("PLAYER"), p, issues));
        return p;
    }
};

TEST_F(PlayerOperationsTest, CurrenciesMoveSaveAndAnnounce) {
    struct Case {
        const char* name;
        std::function<void(D_Player&)> op;
        int coin, gem, addCoinAll, cutCoinAll;
        const char* event;  // nullptr: none
    };
    // The last event argument is 2 for coins and 1 for gems. Cutting 130 from 100 leaves 0, yet
    // cutCoinAll and the event carry the full 130 asked for, not the 100 taken. Negative amounts
    // are refused outright: a cut of -40 must not add coins.
    const Case cases[] = {
        {"AddCoin", [](D_Player& p) { p.AddCoin(50, true, true); }, 150, 10, 50, 0, "updateAsset_Event(150, true, 2)"},
        {"CutCoin", [](D_Player& p) { p.CutCoin(30); }, 70, 10, 0, 30, "updateAsset_Event(30, true, 2)"},
        {"CutCoin beyond the balance", [](D_Player& p) { p.CutCoin(130); }, 0, 10, 0, 130, "updateAsset_Event(130, true, 2)"},
        {"AddGem", [](D_Player& p) { p.AddGem(5, false); }, 100, 15, 0, 0, "updateAsset_Event(5, false, 1)"},
        {"CutGem beyond the balance", [](D_Player& p) { p.CutGem(25); }, 100, 0, 0, 0, "updateAsset_Event(25, true, 1)"},
        {"AddCoin of a -1 price", [](D_Player& p) { p.AddCoin(-1); }, 100, 10, 0, 0, nullptr},
        {"CutCoin negative", [](D_Player& p) { p.CutCoin(-40); }, 100, 10, 0, 0, nullptr},
        {"AddGem negative", [](D_Player& p) { p.AddGem(-2); }, 100, 10, 0, 0, nullptr},
        {"CutGem negative", [](D_Player& p) { p.CutGem(-2); }, 100, 10, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().coin = 100;
        player().gem = 10;
        player().addCoinAll = player().cutCoinAll = 0;
        // Saves the starting balances so that a refused operation is compared with 100 and 10 and
        // not with what the previous row stored.
        store().Save("PLAYER");
        engine.ClearEvents();
        c.op(player());
        EXPECT_EQ(player().coin, c.coin);
        EXPECT_EQ(player().gem, c.gem);
        EXPECT_EQ(player().addCoinAll, c.addCoinAll);
        EXPECT_EQ(player().cutCoinAll, c.cutCoinAll);
        EXPECT_EQ(StoredPlayer().coin, c.coin);
        EXPECT_EQ(StoredPlayer().gem, c.gem);
        if (c.event)
            EXPECT_EQ(engine.events(), std::vector<std::string>{c.event});
        else
            EXPECT_TRUE(engine.events().empty());
    }
    // The log is not cleared between rows, so the line from the refused -1 row can be checked
    // here.
    EXPECT_TRUE(engine.logs().Contains("AddCoin(-1) refused"));
}

TEST_F(PlayerOperationsTest, BalancesStopAtTheLargestIntInsteadOfWrapping) {
    const int most = std::numeric_limits<int>::max();
    // Five short of the limit, adding 10 would overflow; the balance has to stop at the limit.
    player().coin = most - 5;
    player().AddCoin(10, false, true);
    EXPECT_EQ(player().coin, most);
    // The lowest int minus the largest is -4294967295, which wraps to 1 in 32 bits. Expecting 0
    // shows that the subtraction does not wrap before the floor is applied.
    player().coin = std::numeric_limits<int>::min();
    player().CutCoin(most);
    EXPECT_EQ(player().coin, 0);
    player().gem = most;
    player().AddGem(1);
    EXPECT_EQ(player().gem, most);
}

TEST_F(PlayerOperationsTest, BestsTakeOnlyStrictlyHigherValuesInTheirModes) {
    player().endlessHighestScore = 500;
    store().Save("PLAYER");
    const std::string before = Stored("PLAYER");
    // Mode 1 is endless and mode 2 time trial; 0 and 3 keep no best. An equal score, or distance 0
    // against a best of 0, is not higher, so the call returns false and skips the save.
    EXPECT_FALSE(player().SetHighestScore(1, 500));
    EXPECT_FALSE(player().SetHighestScore(0, 900)) << "career keeps no best";
    EXPECT_FALSE(player().SetHighestScore(3, 900));
    EXPECT_FALSE(player().SetHighestDistance(1, 0.0f));
    EXPECT_EQ(Stored("PLAYER"), before) << "nothing saved";

    EXPECT_TRUE(player().SetHighestScore(1, 501));
    EXPECT_TRUE(player().SetHighestScore(2, 40));
    EXPECT_TRUE(player().SetHighestDistance(2, 3.5f));
    EXPECT_FALSE(player().SetHighestDistance(2, 3.5f));
    const D_Player stored = StoredPlayer();
    EXPECT_EQ(stored.endlessHighestScore, 501);
    EXPECT_EQ(stored.timeTrailHighestScore, 40);
    EXPECT_FLOAT_EQ(stored.timeTrailHighestDistance, 3.5f);
    // The time-trial distance must not leak into the endless one.
    EXPECT_FLOAT_EQ(stored.endlessHighestDistance, 0);
}

TEST_F(PlayerOperationsTest, EscapeCountsAndWinsKeepTheirRules) {
    // Two calls in mode 2 count as two runs, and the lower 1 does not replace the best of 3. The 9
    // from mode 1 changes neither number.
    player().SetHighestEscapeTimes(2, 3);
    player().SetHighestEscapeTimes(2, 1);
    player().SetHighestEscapeTimes(1, 9);
    EXPECT_EQ(player().timeTrailEscapeTimes, 2) << "every time-trial run counts";
    EXPECT_EQ(player().timeTrailHighestEscapeTimes, 3);

    player().SetTimeTrailEscapeTimes(2);
    // 2 - 5 stops at 0, so the next win counts from 0 and gives 1.
    player().SetTimeTrailEscapeTimes(-5);
    EXPECT_EQ(player().timeTrailWinNum, 0);
    player().SetTimeTrailEscapeTimes(1);
    player().AddVideo(2);
    EXPECT_EQ(StoredPlayer().timeTrailWinNum, 1);
    EXPECT_EQ(StoredPlayer().video, 2);

    EXPECT_EQ(player().GetEndlessNum(), 0);
    player().SetEndlessNum();
    player().SetEndlessNum();
    // The endless count has its own key outside the PLAYER record and is flushed by each call.
    EXPECT_EQ(prefs().GetInt("EndlessNum"), 2);
    EXPECT_FALSE(prefs().HasUnsavedChanges());
}

}  // namespace
