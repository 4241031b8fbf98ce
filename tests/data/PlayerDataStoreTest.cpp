/*
 * Exercises the save store from preferences to memory and back. The tests seed the stored texts,
 * the day stamp and the clock, call LoadAll or LoadPlayer, and compare the records in memory with
 * what is stored afterwards. Seeding has to come before the load, since the load also decides
 * first-run records, replaces broken sections and applies the daily login. Later tests cover
 * saving by section name, the novice band and the counters and flags kept under keys of their own.
 */
#include "DataFixture.h"

#include "core/AudioManager.h"
#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/MotorTable.h"
#include "data/RemoteConfigManager.h"
#include "engine/asset/AssetStore.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace {

class PlayerDataStoreTest : public DataFixture {
protected:
    bool Logged(const std::string& part) { return engine.logs().Contains(part); }
};

// The login day lives in two places: in the PLAYER record and under the separate "loginDay" key. A
// first start sets the record to 1 but does not create the key, so GetLoginDay answers 1 as its
// default.
TEST_F(PlayerDataStoreTest, FirstStartWritesTheThreeSectionsAndStampsTheLoginDay) {
    store().LoadAll();
    for (const char* key : {"COMMON", "PLAYER", "GUIDE"}) EXPECT_TRUE(prefs().HasKey(key)) << key;
    EXPECT_FALSE(prefs().HasUnsavedChanges());
    EXPECT_EQ(Stored("loginDay_stamp"), std::to_string(kNoon));
    EXPECT_EQ(store().DPlayer->loginDay, 1);
    EXPECT_FALSE(prefs().HasKey("loginDay"));
    EXPECT_EQ(store().GetLoginDay(), 1);

    ASSERT_TRUE(store().DCommon->signInData);
    EXPECT_TRUE(store().DCommon->first_game);
    const D_Player& player = *store().DPlayer;
    ASSERT_EQ(player.motos.size(), 1u);
    EXPECT_EQ(player.motos[0].motoID, 0);
    EXPECT_EQ(player.motoHands, std::vector<int>{0});
    // What is stored is what is in memory.
    EXPECT_EQ(Stored("PLAYER"), SaveJson::ToText(player));
    EXPECT_EQ(Stored("COMMON"), SaveJson::ToText(*store().DCommon));
}

TEST_F(PlayerDataStoreTest, TheFirstBikeWearsItsCataloguePaint) {
    std::string error;
    auto config = engine.engine().Assets().LoadNow<CoreSoConfig>(CoreSoConfig::kAddress, &error);
    ASSERT_TRUE(config) << error;
    // The catalogue is set before LoadAll because the first bike is created, paint included,
    // during that load.
    M_Excel::SetCoreSoConfig(config);
    const MotorDefinition bike = MotorTable::GetMotor(0);
    // A fatal check, since elements 0 and 1 are indexed below.
    ASSERT_GE(bike.defaultPixel.size(), 2u);
    store().LoadAll();
    const MotosData& first = store().DPlayer->motos.at(0);
    EXPECT_EQ(first.motoID, 0);
    EXPECT_EQ(first.defaultColor, bike.defaultColor);
    EXPECT_FLOAT_EQ(first.pixelColor_x, bike.defaultPixel[0]);
    EXPECT_FLOAT_EQ(first.pixelColor_y, bike.defaultPixel[1]);
    EXPECT_EQ(first.decals, (std::vector<int>{-1, -1, -1, -1}));
}

TEST_F(PlayerDataStoreTest, ALaterStartReadsTheStoredSectionsAndSoundSwitches) {
    // Each section holds only some of its members. The first-run bike and hands must not be mixed
    // into a stored record, so motoHands stays empty here, where a new install has {0}.
    prefs().SetString("PLAYER", R"({"coin":250,"motos":[{"motoID":3}],"currentMoto":3})");
    prefs().SetString("COMMON", R"({"first_game":false,"isBuyOK":true})");
    prefs().SetString("GUIDE", R"({"noviceGuide":false,"step9":true})");
    prefs().SetInt("musicBtn", 0);
    prefs().SetInt("soundBtn", 1);
    store().LoadAll();
    EXPECT_EQ(store().DPlayer->coin, 250);
    EXPECT_EQ(store().DPlayer->currentMoto, 3);
    EXPECT_TRUE(store().DPlayer->motoHands.empty());
    EXPECT_TRUE(store().DCommon->isBuyOK);
    ASSERT_TRUE(store().DCommon->signInData) << "a missing sign-in record is replaced";
    EXPECT_EQ(store().DCommon->signInData->ClickSigninNum, -1);
    EXPECT_TRUE(store().DNoviceGuide->step9);
    EXPECT_EQ(AudioManager::music_on, 0);
    EXPECT_EQ(AudioManager::sound_on, 1);
    // The switch is static and outlives this test, so it is turned back on for the tests that
    // follow.
    AudioManager::music_on = 1;
}

// GUIDE holds valid JSON, but a list where an object is needed, and is treated like the cut-off
// PLAYER text. COMMON is merely absent, which leaves no "_corrupt" copy.
TEST_F(PlayerDataStoreTest, ASectionThatDoesNotParseIsKeptAsideAndReplaced) {
    const std::string broken = R"({"coin":999999,"motos":[)";
    prefs().SetString("PLAYER", broken);
    prefs().SetString("GUIDE", "[true]");
    store().LoadAll();
    EXPECT_EQ(Stored("PLAYER_corrupt"), broken);
    EXPECT_EQ(Stored("GUIDE_corrupt"), "[true]");
    EXPECT_TRUE(Logged("section \"PLAYER\" does not parse"));
    // The replacement is the first-run record, written at once.
    EXPECT_EQ(store().DPlayer->coin, 0);
    EXPECT_EQ(store().DPlayer->motos.size(), 1u);
    EXPECT_EQ(Stored("PLAYER"), SaveJson::ToText(*store().DPlayer));
    EXPECT_TRUE(store().DNoviceGuide->noviceGuide);
    EXPECT_FALSE(prefs().HasKey("COMMON_corrupt"));
}

TEST_F(PlayerDataStoreTest, AMemberOfTheWrongKindKeepsItsDefaultAndTheRestIsRead) {
    const std::string text = R"({"coin":"12","gem":40,"level":7})";
    prefs().SetString("PLAYER", text);
    // The section is accepted apart from coin, yet the original text is still copied aside, so the
    // value that could not be read is not lost.
    store().LoadPlayer();
    EXPECT_EQ(store().DPlayer->coin, 0);
    EXPECT_EQ(store().DPlayer->gem, 40);
    EXPECT_EQ(store().DPlayer->level, 7);
    EXPECT_EQ(Stored("PLAYER_corrupt"), text);
    EXPECT_TRUE(Logged("section \"PLAYER\": defaults kept for coin: expected a whole number"));

    // One line however many elements are bad.
    std::string hands = "[";
    // Builds twenty text elements, all of the wrong kind. The log line names issues up to index 7,
    // which makes eight, and sums up the rest as "12 more".
    for (int i = 0; i < 20; ++i) hands += std::string(i ? "," : "") + "\"h\"";
    prefs().SetString("PLAYER", R"({"gem":41,"motoHands":)" + hands + "]}");
    // The first load already logged a line for this section; without clearing, the count of one
    // below would fail.
    engine.logs().Clear();
    store().LoadPlayer();
    EXPECT_EQ(store().DPlayer->gem, 41);
    EXPECT_TRUE(store().DPlayer->motoHands.empty());
    EXPECT_EQ(engine.logs().Count("section \"PLAYER\""), 1u);
    EXPECT_TRUE(Logged("motoHands[7]: expected a whole number and 12 more"));
}

// Save writes a section only when its record is loaded and the name matches exactly. "player" in
// lower case and "OTHER" are ignored, so coin 77 stays in memory alone until the proper name is
// used.
TEST_F(PlayerDataStoreTest, SaveWritesOnlyLoadedKnownSections) {
    store().Save("PLAYER");
    EXPECT_FALSE(prefs().HasKey("PLAYER")) << "not loaded yet";
    store().LoadAll();
    store().DPlayer->coin = 77;
    store().DNoviceGuide->step5 = true;
    store().Save("player");
    store().Save("OTHER");
    EXPECT_EQ(store().DPlayer->coin, 77);
    EXPECT_EQ(Stored("PLAYER").find("\"coin\":77"), std::string::npos);
    store().Save(SaveSectionNames::PLAYER);
    EXPECT_NE(Stored("PLAYER").find("\"coin\":77"), std::string::npos);
    EXPECT_FALSE(prefs().HasUnsavedChanges());
    // Saving PLAYER must not write other sections: the step5 change is still in memory only.
    EXPECT_EQ(Stored("GUIDE").find("\"step5\":true"), std::string::npos);
}

TEST_F(PlayerDataStoreTest, DailyLoginCountsCalendarDaysInUtc) {
    struct Case {
        const char* name;
        int64_t stamp;  // 0: none
        int64_t now;
        bool newDay;
    };
    // A new day means a different UTC date, not 24 hours passed. Around noon, 11 hours either way
    // gives 01:00 and 23:00 of one date, while 23:59 to 00:01 crosses into the next. The last two
    // rows share the day of the month, and the last one the month too, so comparing those parts
    // without the year would miss the change.
    const Case cases[] = {
        {"same date, hours apart", kNoon - 11 * 3600, kNoon + 11 * 3600, false},
        {"next date, a minute apart", kNoon + 11 * 3600 + 59 * 60, kNoon + 12 * 3600 + 60, true},
        {"a calendar month later, same day of month", kNoon - 30 * kDay, kNoon, true},
        {"a year later, same day", kNoon - 365 * kDay, kNoon, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier row's records are still loaded and its keys still stored; both must go, or
        // LoadAll would not start from the texts seeded below.
        Fresh();
        prefs().SetString("loginDay_stamp", std::to_string(c.stamp));
        prefs().SetString("PLAYER", R"({"loginDay":4})");
        prefs().SetString("GUIDE", R"({"step10":true})");
        prefs().SetInt("playerFirstDeath", 3);
        // The count is seeded in both places, the record and the key, because a new day has to
        // raise both from 4 to 5.
        prefs().SetInt("loginDay", 4);
        prefs().Save();
        SetNow(c.now);
        store().LoadAll();
        EXPECT_EQ(store().DPlayer->loginDay, c.newDay ? 5 : 4);
        EXPECT_EQ(store().GetLoginDay(), c.newDay ? 5 : 4);
        // A new day clears step10 and the first-death count; on the same date both keep their
        // seeded values.
        EXPECT_EQ(store().DNoviceGuide->step10, !c.newDay);
        EXPECT_EQ(store().GetPlayerFirstDeath(), c.newDay ? 0 : 3);
        // On the same date the stamp keeps its old time and is not moved forward to now.
        EXPECT_EQ(Stored("loginDay_stamp"), std::to_string(c.newDay ? c.now : c.stamp));
        EXPECT_EQ(Stored("PLAYER").find("\"loginDay\":5") != std::string::npos, c.newDay);
    }
}

// There is a stamp from yesterday but no stored records, so the new-day step runs on fresh ones.
// The missing key counts as 1 and becomes 2, and playerFirstDeath is written as 0 although it was
// never set.
TEST_F(PlayerDataStoreTest, ANewDayClearsFlagsThatWereNeverSet) {
    prefs().SetString("loginDay_stamp", std::to_string(kNoon - kDay));
    store().LoadAll();
    EXPECT_FALSE(store().DNoviceGuide->step10);
    EXPECT_TRUE(prefs().HasKey("playerFirstDeath"));
    EXPECT_EQ(store().GetPlayerFirstDeath(), 0);
    EXPECT_EQ(store().GetLoginDay(), 2);
}

// A stamp that is not a number leads down the first-start path: the stamp is rewritten and the
// record starts at 1. The "loginDay" key is not part of that path and keeps its 6.
TEST_F(PlayerDataStoreTest, AnUnreadableStampCountsAsAbsent) {
    prefs().SetString("loginDay_stamp", "yesterday");
    prefs().SetInt("loginDay", 6);
    store().LoadAll();
    EXPECT_EQ(Stored("loginDay_stamp"), std::to_string(kNoon));
    EXPECT_EQ(store().DPlayer->loginDay, 1);
    EXPECT_EQ(store().GetLoginDay(), 6) << "a first start leaves \"loginDay\" alone";
    EXPECT_TRUE(Logged("\"loginDay_stamp\" holds \"yesterday\""));
}

TEST_F(PlayerDataStoreTest, NoviceBandMovesByTheRemoteValuesAndStaysWithinZeroToFive) {
    struct Case {
        std::vector<float> metauser;
        int noobVet;
        bool won;
        float min, max;  // before
        float wantMin, wantMax;
        bool saved;
    };
    // In these rows a loss raises both ends by the second value and a win lowers both by the
    // third; each end is then held within 0 to 5. A loss with 4 turns 2 and 3 into 6 and 7, so
    // both end at 5. A win with 1 turns 0.5 and 3 into -0.5 and 2, so the band becomes 0 to 2.
    // With noob_vet at 1 nothing is added, but out-of-range ends are still clamped and saved.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0, true, 2, 3, 2, 3, false},   // switched off: nothing saved
        {{}, 0, false, 2, 3, 2, 3, false},               // no values at all
        {{1, 0.5f, 1, 0, 0}, 0, false, 2, 3, 2.5f, 3.5f, true},
        {{1, 0.5f, 1, 0, 0}, 0, true, 0.5f, 3, 0, 2, true},
        {{1, 4, 1, 0, 0}, 0, false, 2, 3, 5, 5, true},
        {{1, 4, 1, 0, 0}, 1, false, -1, 7, 0, 5, true},  // frozen: only clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "won " << c.won << " noob_vet " << c.noobVet << " from " << c.min);
        Fresh();
        store().LoadAll();
        store().DPlayer->noob_vet = c.noobVet;
        store().DCommon->noob_vet_min = c.min;
        store().DCommon->noob_vet_max = c.max;
        // The band was changed in memory only, so this is still the text LoadAll wrote, and any
        // difference afterwards comes from AdjustNoviceBand saving.
        const std::string before = Stored("COMMON");
        store().AdjustNoviceBand(c.won, c.metauser);
        EXPECT_FLOAT_EQ(store().DCommon->noob_vet_min, c.wantMin);
        EXPECT_FLOAT_EQ(store().DCommon->noob_vet_max, c.wantMax);
        EXPECT_EQ(Stored("COMMON") != before, c.saved);
    }
    // The game's call reads the remote configuration's values.
    RemoteConfigManager::Instance().configs.rc_metauser = {1, 0.5f, 1, 0, 0};
    store().DPlayer->noob_vet = 0;
    store().DCommon->noob_vet_min = 1;
    store().DCommon->noob_vet_max = 2;
    // Without a list the method uses rc_metauser, set just above: a loss adds 0.5 to both ends.
    store().AdjustNoviceBand(false);
    EXPECT_FLOAT_EQ(store().DCommon->noob_vet_min, 1.5f);
    EXPECT_FLOAT_EQ(store().DCommon->noob_vet_max, 2.5f);
}

// None of these keys exists yet. The police number starts at 1 and both tips are pending, so a
// missing key does not always read as 0.
TEST_F(PlayerDataStoreTest, FlagKeysAnswerTheirDefaultsAndSettersFlushAtOnce) {
    EXPECT_EQ(store().GetSettlementPoliceNum(), 1);
    EXPECT_TRUE(store().IsObstacleGuidePending());
    EXPECT_TRUE(store().IsPlaneFirstTipPending());
    EXPECT_EQ(store().GetLastShowInterTime(), 0);
    EXPECT_EQ(store().GetTimeTrial_Plane_First(), 0);

    const std::vector<std::pair<const char*, std::function<void()>>> setters = {
        {"IncrementSettlementPoliceNum", [&] { store().IncrementSettlementPoliceNum(); }},
        {"MarkObstacleGuideShown", [&] { store().MarkObstacleGuideShown(); }},
        {"MarkPlaneFirstTipShown", [&] { store().MarkPlaneFirstTipShown(); }},
        {"SetTimeTrial_Plane_First", [&] { store().SetTimeTrial_Plane_First(); }},
        {"SetPlayerFirstDeath", [&] { store().SetPlayerFirstDeath(2); }},
        {"SetCurPoliceSpeed", [&] { store().SetCurPoliceSpeed(41.5f); }},
        {"SetLastShowInterTime", [&] { store().SetLastShowInterTime(1798632000123LL); }},
        {"AddCareerWinNum", [&] { store().AddCareerWinNum(2); }},
    };
    for (const auto& [name, set] : setters) {
        set();
        // Checked after each setter and not once at the end, where the flush of a later setter
        // could hide one that did not save.
        EXPECT_FALSE(prefs().HasUnsavedChanges()) << name;
    }
    EXPECT_EQ(store().GetSettlementPoliceNum(), 2);
    EXPECT_FALSE(store().IsObstacleGuidePending());
    EXPECT_FALSE(store().IsPlaneFirstTipPending());
    EXPECT_EQ(store().GetTimeTrial_Plane_First(), 1);
    EXPECT_EQ(store().GetPlayerFirstDeath(), 2);
    EXPECT_FLOAT_EQ(store().GetCurPoliceSpeed(), 41.5f);
    // The time is in milliseconds and does not fit 32 bits, so it is kept as text and has to come
    // back digit for digit.
    EXPECT_EQ(Stored("LastShowInterTime"), "1798632000123");
    EXPECT_EQ(store().GetLastShowInterTime(), 1798632000123LL);

    // 2 - 5 is stored as 0, not just shown as 0: the next win gives 1, where a stored -3 would
    // have given -2.
    store().AddCareerWinNum(-5);
    EXPECT_EQ(store().GetCareerWinNum(), 0) << "never below 0";
    store().AddCareerWinNum(1);
    EXPECT_EQ(store().GetCareerWinNum(), 1);

    // Text that is not a number reads as 0, the same answer as for a missing key.
    prefs().SetString("LastShowInterTime", "soon");
    EXPECT_EQ(store().GetLastShowInterTime(), 0);
}

}  // namespace
