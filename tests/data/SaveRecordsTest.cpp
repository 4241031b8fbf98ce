/*
 * Pins the saved JSON of the player, common and guide records in both directions: what
 * SaveJson::ToText writes for new and filled records, and what SaveJson::FromText makes of
 * partial, wrong and broken text. FromText reports in two ways, and the tests keep them apart. It
 * returns false when the text as a whole is no object, and then the record is untouched. It
 * returns true when the object was read, with a line in the issues list for a value it refused
 * while the rest was still taken.
 */
#include "data/D_Common.h"
#include "data/D_NoviceGuide.h"
#include "data/D_Player.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using SaveJson::Json;

// Lists the names in the order Json holds them, so the comparisons below check order as well as
// presence. With a type that sorts its keys, a new player would start with "addCoinAll" instead of
// "namer".
std::vector<std::string> Keys(const Json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

TEST(SaveRecordsTest, NewRecordsWriteEveryMemberInDeclarationOrder) {
    EXPECT_EQ(SaveJson::ToText(D_NoviceGuide{}),
              R"({"noviceGuide":true,"step1":false,"step2":false,"step3":false,"step4":false,"step5":false,)"
              R"("step6":false,"step8_1":false,"step8_2":false,"step8_3":false,"step9":false,"step10":false})");

    // Stored saves are found again by these names, so renaming a member breaks this list before it
    // loses players' values. An added or moved member fails here too.
    Json player = Json::parse(SaveJson::ToText(D_Player{}));
    EXPECT_EQ(Keys(player),
              (std::vector<std::string>{
                  "namer", "gem", "coin", "addCoinAll", "cutCoinAll", "loginDay", "addGemAll", "cutGemAll", "motos",
                  "currentMoto", "motoHands", "currentHand", "motoDecals", "level", "experience", "endlessHighestScore",
                  "endlessHighestDistance", "timeTrailHighestScore", "timeTrailHighestDistance",
                  "timeTrailHighestEscapeTimes", "timeTrailEscapeTimes", "timeTrailWinNum", "settlementPolice_vet_noob",
                  "noob_vet", "endlessModePopup", "timeTrialModePopup", "bossModePopup", "timeTrialGuidePopup",
                  "bossGuidePopup", "unlockCareerLevel", "careerLevelCompleted", "currentCareerLevel",
                  "currentEndlessLevel", "currentTimeTrailLevel", "currentBossLevel", "video", "skill1", "skill2",
                  "escapeTimesTask"}));
    // A name that was never set is written as null, not as "" and not left out. The two counters
    // below start at 1, so a reader that fell back to 0 would change a new player.
    EXPECT_TRUE(player["namer"].is_null());
    EXPECT_EQ(player["level"], 1);
    EXPECT_EQ(player["escapeTimesTask"], 1);

    Json common = Json::parse(SaveJson::ToText(D_Common{}));
    EXPECT_EQ(Keys(common),
              (std::vector<std::string>{
                  "firstUserGame", "isComment", "isComment_Fisrt", "first_game", "signInData", "frist_pop3",
                  "weatherShowMax", "weatherShowCurrentNum", "isBuyOK", "appViewShow", "frist_pop4", "gameShowPay",
                  "controlRedDot", "firstControlSet", "pop4_timeStamp", "daojiTimeStamp", "isNoInterstitialAd",
                  "finesTimes", "lensFlareShow", "defaultMotoId", "defaultChangeMotoLevelId", "defaultMotoPassTimes",
                  "levelTimeLimit", "targetAdditionCount", "targetMinusCount", "dynamicLevelDatas",
                  "defaultMotoChangedList", "waysIndexFlag", "noob_vet_min", "noob_vet_max"}));
    EXPECT_TRUE(common["signInData"].is_null());
    EXPECT_EQ(common["firstUserGame"], true);
}

TEST(SaveRecordsTest, NestedRecordsMapsAndPropertiesWriteAsStored) {
    D_Player player;
    player.motos.push_back(MotosData{});
    player.careerLevelCompleted = {{3, 2}, {4, 0}};
    player.experience = 0.1f;
    Json p = Json::parse(SaveJson::ToText(player));
    // Floats keep their ".0" while whole numbers have none, and a new bike has four decal slots,
    // each -1.
    EXPECT_EQ(p["motos"][0].dump(),
              R"({"motoID":0,"upLevel":0,"pixelColor_x":180.0,"pixelColor_y":180.0,"defaultColor":"#ffffff","decals":[-1,-1,-1,-1]})");
    // Only two numbers go into each entry; isFaill is worked out from the count when writing, so 2
    // gives true and 0 gives false.
    EXPECT_EQ(p["careerLevelCompleted"].dump(),
              R"([{"lvID":3,"continueFailCount":2,"isFaill":true},{"lvID":4,"continueFailCount":0,"isFaill":false}])");
    // A float is written as it reads, not as the double nearest to it.
    EXPECT_EQ(p["experience"].dump(), "0.1");

    D_Common common;
    common.signInData = SignInData{};
    // Indexing the map creates the entry. JSON object keys are strings, so the int key 12 is
    // written as "12".
    common.dynamicLevelDatas[12].levelId = 12;
    common.dynamicLevelDatas[12].roads = {1, 2};
    common.waysIndexFlag[3] = 7;
    Json c = Json::parse(SaveJson::ToText(common));
    EXPECT_EQ(c["signInData"].dump(), R"({"ClickSigninNum":-1,"SignTimeStamp":0,"SignNumPref":0})");
    ASSERT_TRUE(c["dynamicLevelDatas"].contains("12"));
    EXPECT_EQ(c["dynamicLevelDatas"]["12"]["levelId"], 12);
    EXPECT_EQ(c["waysIndexFlag"].dump(), R"({"3":7})");
}

TEST(SaveRecordsTest, APopulatedRecordReadsBackTheSame) {
    D_Common common;
    common.signInData = SignInData{4, 1767052800, 5};
    // This value is above 2147483647, so it would not survive a trip through a 32-bit int.
    common.daojiTimeStamp = 4102444800LL;
    DynamicLevelData level;
    level.levelId = 60;
    level.levelDistance = 3.25f;
    level.isTwoWay = true;
    level.aiCar = {0, 5, 19};
    common.dynamicLevelDatas[60] = level;
    common.noob_vet_min = 1.5f;
    std::string text = SaveJson::ToText(common);

    D_Common back;
    SaveJson::Issues issues;
    ASSERT_TRUE(SaveJson::FromText(text, back, issues));
    EXPECT_TRUE(issues.empty());
    // Comparing the two texts covers all that was written without an equality operator on the
    // records. A member that never reached the text would be absent from both, which is why some
    // values are also checked directly below.
    EXPECT_EQ(SaveJson::ToText(back), text);
    ASSERT_TRUE(back.signInData);
    EXPECT_EQ(back.signInData->SignTimeStamp, 1767052800);
    EXPECT_EQ(back.dynamicLevelDatas.at(60).aiCar, (std::vector<int>{0, 5, 19}));
}

// How stored texts read: missing members keep the constructor's defaults, unknown ones are
// skipped, a member of the wrong kind keeps its default and is named.
TEST(SaveRecordsTest, ReadingKeepsDefaultsForWhatIsMissingOrWrong) {
    // The issues must match the whole list in order, so an unexpected extra complaint fails a case
    // just as a missing one does.
    struct Case {
        const char* text;
        std::vector<std::string> issues;
        std::function<void(const D_Player&)> check;
    };
    const std::vector<Case> cases = {
        {R"({"coin":5})", {}, [](const D_Player& p) {
             EXPECT_EQ(p.coin, 5);
             EXPECT_TRUE(p.motoHands.empty());
             EXPECT_EQ(p.escapeTimesTask, 1);
             EXPECT_EQ(p.level, 1);
         }},
        {R"({"coin":"lots","gem":3,"unknownMember":[1]})", {"coin: expected a whole number"}, [](const D_Player& p) {
             // The wrong kind costs only that member: reading goes on to gem, and unknownMember
             // adds no issue.
             EXPECT_EQ(p.coin, 0);
             EXPECT_EQ(p.gem, 3);
         }},
        {R"({"coin":12.0,"gem":2.5})", {"gem: expected a whole number"}, [](const D_Player& p) {
             // 12.0 has no fraction and counts as whole, while 2.5 is refused and not cut down to
             // 2.
             EXPECT_EQ(p.coin, 12);
             EXPECT_EQ(p.gem, 0);
         }},
        {R"({"coin":4294967296,"video":-3})", {"coin: expected a whole number in range"}, [](const D_Player& p) {
             // 4294967296 is 2 to the power 32, which would wrap to 0 in a 32-bit int, the same as
             // the default. Only the issue text shows that the value was refused and not wrapped.
             EXPECT_EQ(p.coin, 0);
             EXPECT_EQ(p.video, -3);
         }},
        {R"({"motos":[{"motoID":2,"upLevel":"x"},7,{"motoID":5}]})",
         {"motos[0].upLevel: expected a whole number", "motos[1]: expected an object"}, [](const D_Player& p) {
             // The entry 7 is dropped and the bike with id 5 moves up to index 1, yet the issue
             // says motos[1] because issues count positions in the text. The first bike stays
             // despite its bad upLevel.
             ASSERT_EQ(p.motos.size(), 2u);
             EXPECT_EQ(p.motos[0].motoID, 2);
             EXPECT_EQ(p.motos[0].defaultColor, "#ffffff");
             EXPECT_EQ(p.motos[1].motoID, 5);
         }},
        {R"({"motos":null,"motoHands":{"a":1},"namer":"Ann"})", {"motoHands: expected a list"}, [](const D_Player& p) {
             // A null list reads as empty without an issue, whereas an object in place of a list
             // is reported.
             EXPECT_TRUE(p.motos.empty());
             EXPECT_TRUE(p.motoHands.empty());
             EXPECT_EQ(p.namer, "Ann");
         }},
        {R"({"careerLevelCompleted":[{"lvID":1,"continueFailCount":0,"isFaill":true}],"experience":1e300})",
         {"experience: expected a number in range"}, [](const D_Player& p) {
             ASSERT_EQ(p.careerLevelCompleted.size(), 1u);
             // The text says true, but the count 0 decides: the stored isFaill is ignored without
             // an issue. 1e300 in the same case fits a double but not a float.
             EXPECT_FALSE(p.careerLevelCompleted[0].isFaill());
             EXPECT_EQ(p.experience, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        D_Player p;
        SaveJson::Issues issues;
        ASSERT_TRUE(SaveJson::FromText(c.text, p, issues));
        EXPECT_EQ(issues, c.issues);
        c.check(p);
    }
}

TEST(SaveRecordsTest, CommonReadsItsOptionalAndMapMembers) {
    D_Common c;
    SaveJson::Issues issues;
    // A bad key or a bad value drops its whole map entry. "2":"a" does not become 2 with value 0,
    // so only key 3 is left in waysIndexFlag.
    ASSERT_TRUE(SaveJson::FromText(R"({"first_game":false,"dynamicLevelDatas":{"7":{"levelId":7},"x":{}},"waysIndexFlag":{"2":"a","3":1}})",
                                   c, issues));
    EXPECT_FALSE(c.signInData);
    EXPECT_FALSE(c.first_game);
    EXPECT_EQ(c.dynamicLevelDatas.size(), 1u);
    EXPECT_EQ(c.dynamicLevelDatas.at(7).levelId, 7);
    EXPECT_EQ(c.waysIndexFlag, (std::map<int, int>{{3, 1}}));
    EXPECT_EQ(issues, (SaveJson::Issues{"dynamicLevelDatas.x: expected a whole-number key", "waysIndexFlag.2: expected a whole number"}));
}

TEST(SaveRecordsTest, TextThatIsNotAnObjectLeavesTheRecordAlone) {
    // Some of these do not parse, and others are valid JSON of another kind. The last holds a
    // readable coin before its stray comma, so a coin still at 9 shows that nothing is applied
    // from a text that fails later.
    for (const char* text : {"", "{", "[1,2]", "null", "\"PLAYER\"", "{\"coin\":1,}"}) {
        SCOPED_TRACE(text);
        D_Player p;
        p.coin = 9;
        SaveJson::Issues issues;
        EXPECT_FALSE(SaveJson::FromText(text, p, issues));
        EXPECT_EQ(p.coin, 9);
    }
}

}  // namespace
