// The seven-day sign-in: which day is claimable after which claims and how many days later, what
// each day pays, and what stays saved.

#include "RewardsFixture.h"

#include "core/CommonUtils.h"
#include "screens/U_SignIn.h"

namespace {

using rewardstest::RewardsFixture;

// Checks the sign-in screen through its saved record, its tile marks and the player's balances. A
// test writes a record with Store, opens the screen, compares Marks with the expected string, taps
// a tile through Claim and reads the result back with Stored. The record holds a zero-based index
// of the last claimed day, the stamp of a local midnight and the number of days claimed in the
// cycle. Dates come from the fixture's movable clock, so a record's age is relative to that clock.
// A screen must be closed, and given time to go, before the next one is opened.
class SignInTest : public RewardsFixture {
protected:
    // Unix seconds of the local midnight a number of days before the clock's day.
    int64_t MidnightDaysAgo(int days) {
        eng::CivilDate d = CommonUtils::UnixToDateTime(CommonUtils::UnixNow());
        d.hour = d.minute = d.second = 0;
        // With the clock at its start, 1798624800 (13:00 local), 0 days gives 1798578000 and 1 day
        // gives 1798491600. Taking off whole days of 86400 seconds is exact because the fixture's
        // zone is a fixed offset.
        return CommonUtils::DateTimeToUnix(d, 1) - int64_t(days) * 86400;
    }
    // Replaces the whole record. The stamp is the last parameter here but the middle field of
    // SignInData.
    void Store(int clickSigninNum, int signNumPref, int64_t stamp) {
        common().signInData = SignInData{clickSigninNum, stamp, signNumPref};
        PlayerDataStore::Instance().Save(SaveSectionNames::COMMON);
    }
    // Needs a record to be present. It looks the store up at each call, so it also sees what a
    // screen wrote and what Reopen loaded.
    const SignInData& Stored() { return *common().signInData; }

    // "g" for a claimed mark, "c" for the claimable mark, "." for neither, one per day.
    std::string Marks(const U_SignIn& screen) {
        std::string out;
        for (int i = 0; i < U_SignIn::kDays; ++i) {
            // Tiles count from 0: item_0 is day 1.
            const eng::Transform* tile = screen.transform().Find("root/items/item_" + std::to_string(i));
            const bool got = tile->Find("get")->gameObject().activeSelf();
            const bool current = tile->Find("currentGet")->gameObject().activeSelf();
            // '!' stands for both marks on one tile. No expected string contains it, so such an
            // overlap fails the comparison.
            out += got ? (current ? '!' : 'g') : (current ? 'c' : '.');
        }
        return out;
    }
    // Takes the day counted from 1, so Claim(7) taps item_6. The tests here judge a claim by its
    // effects and not by the returned value.
    bool Claim(int day) { return Tap("U_SignIn/root/items/item_" + std::to_string(day - 1)); }
};

TEST_F(SignInTest, DayCasesClaimTheRightDayAndSaveTheClaim) {
    struct Case {
        const char* name;
        // An index of -1 means no claim yet; Store then gets a stamp of 0 and daysSinceClaim is
        // not used.
        int clickSigninNum, signNumPref, daysSinceClaim;
        std::string before;  // marks on opening
        int claimDay;        // 0: nothing claimable
        std::string after;
        // Gains from this case, not totals, because the balances carry over from case to case.
        int coins, gems;
    };
    // Skipped days do not break the cycle: index 2 with a three-day-old stamp still offers day 4.
    // After index 6 the marks start again at day 1.
    const Case cases[] = {
        {"first opening: day 1, no marks", -1, 0, 0, "c......", 1, "g......", 1000, 0},
        {"day 3 claimed today: nothing claimable", 2, 3, 0, "ggg....", 0, "ggg....", 0, 0},
        {"day 3 claimed, two days skipped: day 4", 2, 3, 3, "gggc...", 4, "gggg...", 0, 20},
        {"day 2 claimed yesterday: day 3 pays coins", 1, 2, 1, "ggc....", 3, "ggg....", 2000, 0},
        {"day 7 claimed, a later date: a new cycle", 6, 7, 2, "c......", 1, "g......", 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.clickSigninNum, c.signNumPref, c.clickSigninNum < 0 ? 0 : MidnightDaysAgo(c.daysSinceClaim));
        const int coins = player().coin, gems = player().gem;
        U_SignIn* screen = Open<U_SignIn>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Marks(*screen), c.before);
        EXPECT_EQ(screen->canClaim, c.claimDay > 0);
        if (c.claimDay > 0) {
            // Another day's tile does nothing; today's pays.
            Claim(c.claimDay == 1 ? 2 : 1);
            EXPECT_EQ(player().coin, coins);
            Claim(c.claimDay);
            EXPECT_TRUE(Logged("给第" + std::to_string(c.claimDay) + "天的奖励"));
            // A claim of day 4 stores index 3 and count 4. The stamp is today's midnight, not the
            // time of the tap.
            EXPECT_EQ(Stored().ClickSigninNum, c.claimDay - 1);
            EXPECT_EQ(Stored().SignNumPref, c.claimDay);
            EXPECT_EQ(Stored().SignTimeStamp, MidnightDaysAgo(0));
        }
        EXPECT_EQ(Marks(*screen), c.after);
        EXPECT_FALSE(screen->canClaim);
        // Tries the next day's tile straight after the claim, or day 1 where nothing was
        // claimable.
        Claim(c.claimDay > 0 ? c.claimDay + 1 : 1);
        EXPECT_EQ(player().coin, coins + c.coins) << "a second claim the same day pays nothing";
        EXPECT_EQ(player().gem, gems + c.gems);
        EXPECT_TRUE(Tap("U_SignIn/root/closeBtn"));
        // Lets the closing finish, so the next case opens a new screen and does not find this one.
        engine->StepTime(0.5f);
        EXPECT_FALSE(IsOpen<U_SignIn>());
    }
}

// The second round sets the record back to six claimed days while the bike is already owned. Day 7
// can then be claimed again, but adds neither a second bike nor coins or gems in its place.
TEST_F(SignInTest, TheSeventhDayGivesBikeSevenOnceAndTheClaimSurvivesAReopen) {
    ASSERT_EQ(OwnedCount(U_SignIn::kRewardBikeId), 0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Store(5, 6, MidnightDaysAgo(1));
        const int coins = player().coin, gems = player().gem;
        U_SignIn* screen = Open<U_SignIn>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Marks(*screen), "ggggggc");
        Claim(7);
        EXPECT_EQ(OwnedCount(U_SignIn::kRewardBikeId), 1) << "an owned bike 7 is not given again";
        EXPECT_EQ(player().coin, coins);
        EXPECT_EQ(player().gem, gems);
        Tap("U_SignIn/root/closeBtn");
        engine->StepTime(0.5f);
    }
    // A copy, because Reopen ends the engine and loads the player data again.
    const MotosData bike = *std::find_if(player().motos.begin(), player().motos.end(),
                                         [](const MotosData& m) { return m.motoID == U_SignIn::kRewardBikeId; });

    // Carries over just the saved common and player sections, so the bike and the claim must have
    // been saved by the claim itself.
    Reopen();
    EXPECT_EQ(OwnedCount(U_SignIn::kRewardBikeId), 1);
    const MotosData& kept = *std::find_if(player().motos.begin(), player().motos.end(),
                                          [](const MotosData& m) { return m.motoID == U_SignIn::kRewardBikeId; });
    EXPECT_EQ(kept.upLevel, 0);
    EXPECT_EQ(kept.defaultColor, "#FF3DB4");
    EXPECT_FLOAT_EQ(kept.pixelColor_x, 0.8046f);
    EXPECT_FLOAT_EQ(kept.pixelColor_y, 0.2721f);
    EXPECT_EQ(kept.defaultColor, bike.defaultColor);
    EXPECT_EQ(Stored().ClickSigninNum, 6);
    EXPECT_EQ(Stored().SignNumPref, 7);
    EXPECT_EQ(Stored().SignTimeStamp, MidnightDaysAgo(0));
    // The same day in the fresh engine: nothing claimable.
    U_SignIn* screen = Open<U_SignIn>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Marks(*screen), "ggggggg");
}

// The wait runs by local calendar date, not by 24 hours: one minute after the first claim the
// second is open.
TEST_F(SignInTest, AClaimAtOneMinuteToMidnightAllowsTheNextAtMidnight) {
    SetLocalTime(23, 59, 0);
    Store(-1, 0, 0);
    U_SignIn* screen = Open<U_SignIn>();
    ASSERT_NE(screen, nullptr);
    Claim(1);
    // Kept by value, since the second claim changes the record.
    const int64_t stamp = Stored().SignTimeStamp;
    Tap("U_SignIn/root/closeBtn");
    engine->StepTime(0.5f);

    AdvanceClock(59);  // 23:59:59 local, the same day
    screen = Open<U_SignIn>();
    EXPECT_FALSE(screen->canClaim);
    Tap("U_SignIn/root/closeBtn");
    engine->StepTime(0.5f);

    AdvanceClock(1);  // 00:00:00 local
    screen = Open<U_SignIn>();
    EXPECT_TRUE(screen->canClaim);
    EXPECT_EQ(Marks(*screen), "gc.....");
    Claim(2);
    // Exactly one day apart although 60 seconds passed, as both stamps are midnights.
    EXPECT_EQ(Stored().SignTimeStamp, stamp + 86400);
}

TEST_F(SignInTest, OutOfRangeValuesShowANewCycleAndKeepTheRecordUntilAClaim) {
    struct Case {
        // Each pair breaks one or both ranges: the index runs from -1 to 6, the count from 0 to 7.
        // 7 and 8 lie just past the upper ends.
        int clickSigninNum, signNumPref;
    } cases[] = {{7, 3}, {12, 13}, {2, -1}, {2, 8}, {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clickSigninNum) + "/" + std::to_string(c.signNumPref));
        // Emptied so that the message found below belongs to this case.
        logs().Clear();
        Store(c.clickSigninNum, c.signNumPref, MidnightDaysAgo(1));
        U_SignIn* screen = Open<U_SignIn>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(Logged("sign-in record out of range"));
        EXPECT_EQ(Marks(*screen), "c......");
        EXPECT_EQ(Stored().ClickSigninNum, c.clickSigninNum) << "opening alone changes nothing stored";
        Claim(1);
        // The first claim replaces the bad record with a valid one for day 1.
        EXPECT_EQ(Stored().ClickSigninNum, 0);
        EXPECT_EQ(Stored().SignNumPref, 1);
        Tap("U_SignIn/root/closeBtn");
        engine->StepTime(0.5f);
    }
}

}  // namespace
