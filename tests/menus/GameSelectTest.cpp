// Mode selection: the career card's speed warning, unlock and card order by test group, the card
// clicks, and the run Start fills in.

#include "MenusFixture.h"

#include "core/LanguageManager.h"
#include "data/CareerLevelFactory.h"
#include "data/ComConstant.h"
#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/MotorTable.h"
#include "engine/net/NetworkReachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/U_GameSelect.h"
#include "screens/U_Loading.h"
#include "screens/U_TopBar.h"

#include <cmath>
#include <set>

namespace {

// Opens the mode selection screen on the headless engine and checks what it shows against the
// player's level, the bike's speed and the remote settings. A test writes that state first and
// opens the screen after, so a second set of values needs the screen closed and opened again. It
// then reads the screen's fields directly, presses cards, or calls the fill step, and compares the
// outcome with the run selection kept in GameStateData. The last test goes as far as the game
// scene being loaded.
class GameSelectTest : public MenusTest {
protected:
    U_GameSelect* OpenSelect() { return Open<U_GameSelect>(UILayer::Top); }
    // Sibling order stands for the place in the row; the order test checks separately that the x
    // positions agree with it.
    int Sibling(const eng::Ref<eng::Button>& b) { return b->transform().GetSiblingIndex(); }
    // Looks at the first object of the list. On an empty list at() throws, which fails the test
    // instead of reading past the end.
    bool Shown(const std::vector<eng::Ref<eng::GameObject>>& objs) { return objs.at(0)->activeSelf(); }
};

TEST_F(GameSelectTest, CareerCardWarnsBySpeedShortfall) {
    // Bike 0 at a career level whose required speed is a whole number, with a tuning step of 0.5
    // km/h per upgrade so every shortfall below is exact.
    constexpr int kLevel = 33;
    // The shortfall is this speed minus what the bike reaches, so the whole test scales with the
    // loaded level and bike tables and holds no speeds of its own.
    const float required = CareerLevelFactory::GetLevel(kLevel).safeSpedd;
    ASSERT_EQ(std::floor(required * 2), required * 2);
    const float base = MotorTable::GetMotor(0).powerBase;
    M_Excel::comConstant->upMoto_ratio = 0.5f;
    // Group 0 starts on the career card, whose warning is under test here.
    remote().ykver = 0;
    struct Case {
        float gap;
        const char* colour;  // null: no warning
        const char* tipKey;
    } cases[] = {{10, "yellow", "destxt_28"}, {16, "red", "destxt_28_1"}, {15, "yellow", "destxt_28"}, {5, nullptr, nullptr}};
    // The gaps sit around the two limits: 5 gives no warning and 10 a yellow one, while 15 is
    // still yellow and 16 is red. So the red limit excludes 15 itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        player().currentCareerLevel = kLevel;
        player().currentMoto = 0;
        // Leaves a single bike in the list, so index 0 and motoID 0 mean the same one.
        player().motos.assign(1, MotosData{});
        player().motos[0].motoID = 0;
        // Turns the wanted gap into upgrades. With a required speed of 120 and a base of 80, a gap
        // of 10 leaves 30 km/h to make up, which at 0.5 a step is level 60.
        player().motos[0].upLevel = int((required - c.gap - base) / 0.5f);
        // A negative level would mean the stock bike is already faster than the case wants, and
        // the gap could not be built.
        ASSERT_GE(player().motos[0].upLevel, 0);
        U_GameSelect* select = OpenSelect();
        ASSERT_NE(select, nullptr);
        // Levels are stored from 0 and shown from 1, so 33 reads as "34".
        EXPECT_EQ(select->careerLevelText->text(), std::to_string(kLevel + 1));
        EXPECT_EQ(select->speedWarning, c.colour != nullptr);
        const std::string label = LanguageManager::Instance().GetText("destxt_27_2");
        if (c.colour) {
            const std::string open = std::string("<color=") + c.colour + ">";
            EXPECT_EQ(select->careerSpeedLabel->text(), open + label + "</color>");
            // rfind with position 0 finds the tag at the very start or not at all, so this is a
            // "starts with" check that leaves the number after the tag open.
            EXPECT_EQ(select->careerSpeedText->text().rfind(open, 0), 0u) << select->careerSpeedText->text();
            EXPECT_EQ(select->hardTipText->text(), LanguageManager::Instance().GetText(c.tipKey));
        } else {
            EXPECT_EQ(select->careerSpeedLabel->text(), label);
        }
        // The career card is selected on opening, so its warning and the upgrade dot follow.
        EXPECT_EQ(select->selectedMode, 0);
        // The tip's parent is what gets switched on and off, so the text itself may hold an old
        // string while hidden.
        EXPECT_EQ(select->hardTipText->transform().parent()->gameObject().activeSelf(), c.colour != nullptr);
        EXPECT_EQ(select->upgradeRedDot->activeSelf(), c.colour != nullptr);
        // Open waits until Get returns a screen. One left over from this case would end that wait
        // at once and hand back the old values.
        UIManager::Instance().Close<U_GameSelect>(true);
        te->Step(2);
    }
}

TEST_F(GameSelectTest, UnlockOrderAndFirstSelectionFollowTheTestGroup) {
    struct Case {
        const char* what;
        int group;
        int normalSwitch;  // first value of rc_normal
        int career;
        bool endless, timeTrial, boss;  // unlocked
        int careerIdx, endlessIdx, timeTrialIdx, bossIdx;
        int firstMode;
    } cases[] = {
        // Configuration levels 9 / 2 / 5 (set below): group 1 sorts the three by level.
        {"group 1", 1, 1, 4, false, true, false, 0, 3, 1, 2, 0},
        // Remote levels 8 / 4 / 12 in groups 2 and 3; the group's own mode is always open and first.
        {"group 2 remote", 2, 1, 0, false, true, false, 1, 2, 0, 3, 2},
        {"group 3 remote", 3, 1, 8, true, true, true, 1, 3, 2, 0, 3},
        // The remote levels need rc_normal to start with 1: configuration levels again.
        {"group 2 without switch", 2, 0, 3, false, true, false, 1, 3, 0, 2, 2},
        {"group 0", 0, 1, 9, true, true, true, 0, 1, 2, 3, 0},
    };
    // In group 1 the levels 9, 2 and 5 put time trial, boss and endless behind career, and at
    // career level 4 just time trial is open. In the group 3 row endless needs 8 and the player
    // has 8, so reaching the level is enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fetched again for each case, because Reopen at the end of the loop body loads the tables
        // anew.
        GameTotal_SO& totals = *M_Excel::coreSoConfig->gameTotal_SO;
        totals.endlessUnlockLevel = 9;
        totals.timeTrialUnlockLevel = 2;
        totals.bossUnlockLevel = 5;
        remote().ykver = c.group;
        remote().rc_normal = {c.normalSwitch, 5};
        // The place in the list is the mode number: 8 for endless (1), 4 for time trial (2) and 12
        // for boss (3).
        remote().rc_mode_unlock = {1, 8, 4, 12};
        player().currentCareerLevel = c.career;
        player().timeTrialModePopup = false;
        player().bossGuidePopup = false;
        // Puts the cleared flags on disk, so that what Reopen reads back at the end comes from
        // this case and not from the one before.
        PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
        GameStateData::currentSelectMode = -1;
        U_GameSelect* s = OpenSelect();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Shown(s->endlessUnlockObjs), c.endless);
        EXPECT_EQ(Shown(s->endlessLockedObjs), !c.endless);
        EXPECT_EQ(Shown(s->timeTrialUnlockObjs), c.timeTrial);
        EXPECT_EQ(Shown(s->bossUnlockObjs), c.boss);
        EXPECT_EQ(Sibling(s->careerButton), c.careerIdx);
        EXPECT_EQ(Sibling(s->endlessButton), c.endlessIdx);
        EXPECT_EQ(Sibling(s->timeTrialButton), c.timeTrialIdx);
        EXPECT_EQ(Sibling(s->bossButton), c.bossIdx);
        EXPECT_EQ(s->selectedMode, c.firstMode);
        // Cards stand left to right in sibling order.
        const float x0 = dynamic_cast<eng::RectTransform&>(s->careerButton->transform()).anchoredPosition().x;
        const float x1 = dynamic_cast<eng::RectTransform&>(s->endlessButton->transform()).anchoredPosition().x;
        // Compares two truth values: career must stand left of endless exactly when its index is
        // lower.
        EXPECT_EQ(x0 < x1, c.careerIdx < c.endlessIdx);
        UIManager::Instance().Close<U_GameSelect>(true);
        te->Step(2);
        // The always-open mode's popup flag is saved at once.
        const bool ttFlag = player().timeTrialModePopup, bossFlag = player().bossGuidePopup;
        // Reads as "group 2 implies the flag is set"; the other groups may have it either way. The
        // next line does the same for boss and group 3.
        EXPECT_TRUE(ttFlag || c.group != 2);
        EXPECT_TRUE(bossFlag || c.group != 3);
        Reopen();
        EXPECT_EQ(player().timeTrialModePopup, ttFlag);
        EXPECT_EQ(player().bossGuidePopup, bossFlag);
    }
}

TEST_F(GameSelectTest, ShortRemoteUnlockListKeepsTheConfiguredLevels) {
    remote().ykver = 2;
    remote().rc_normal = {1, 5};
    remote().rc_mode_unlock = {1, 7};
    // The levels come from the loaded configuration here, not from the 9, 2 and 5 of the test
    // above.
    const GameTotal_SO& totals = *M_Excel::coreSoConfig->gameTotal_SO;
    // The two-value list reaches as far as mode 1. Modes 2 and 3 have no entry, so each falls back
    // to its configured level, and the lookup for 2 leaves a log line.
    EXPECT_EQ(U_GameSelect::UnlockLevel(1), 7);
    EXPECT_EQ(U_GameSelect::UnlockLevel(2), totals.timeTrialUnlockLevel);
    EXPECT_EQ(U_GameSelect::UnlockLevel(3), totals.bossUnlockLevel);
    EXPECT_TRUE(Logged("rc_mode_unlock holds no value 2"));
}

TEST_F(GameSelectTest, CardClicksSelectUnlockedModesAndToastLockedOnes) {
    remote().ykver = 0;
    player().currentCareerLevel = 0;
    U_GameSelect* s = OpenSelect();
    ASSERT_NE(s, nullptr);
    // Opening selects without a tween.
    EXPECT_FLOAT_EQ(s->careerButton->transform().localScale().x, 1.1f);
    EXPECT_EQ(s->selectedFlg->transform().parent(), &s->careerButton->transform());

    s->endlessButton->Press();
    // Time for a selection tween to finish, had one started. The scale check below then shows that
    // the locked card took nothing from the career card.
    te->StepTime(0.3f);
    EXPECT_EQ(s->selectedMode, 0);
    EXPECT_TRUE(Logged("解锁关卡DecideNewModeUnlock:0,3"));
    EXPECT_FLOAT_EQ(s->careerButton->transform().localScale().x, 1.1f);

    UIManager::Instance().Close<U_GameSelect>(true);
    te->Step(2);
    // Level 3 is enough for endless in group 0. The screen is opened anew, so the lock state is
    // worked out from the new level.
    player().currentCareerLevel = 3;
    s = OpenSelect();
    ASSERT_NE(s, nullptr);
    s->endlessButton->Press();
    te->StepTime(0.3f);
    EXPECT_EQ(s->selectedMode, 1);
    EXPECT_EQ(GameStateData::currentSelectMode, 1);
    EXPECT_FLOAT_EQ(s->endlessButton->transform().localScale().x, 1.1f);
    // The card that loses the selection has to shrink back to 1.0, not just the new one grow to
    // 1.1.
    EXPECT_FLOAT_EQ(s->careerButton->transform().localScale().x, 1.0f);
    EXPECT_EQ(s->selectedFlg->transform().parent(), &s->endlessButton->transform());
    EXPECT_EQ(s->selectedFlg->transform().GetSiblingIndex(), 1);
    // The warning belongs to the career card only.
    EXPECT_FALSE(s->hardTipText->transform().parent()->gameObject().activeSelf());

    // Selecting the selected card again changes nothing.
    s->endlessButton->transform().SetLocalScale(eng::Vec3(1.05f));
    s->endlessButton->Press();
    te->StepTime(0.3f);
    // 1.05 is neither the resting 1.0 nor the selected 1.1, so a selection that ran again would
    // show as a changed scale.
    EXPECT_FLOAT_EQ(s->endlessButton->transform().localScale().x, 1.05f);
}

TEST_F(GameSelectTest, StartFillsTheRunSelection) {
    remote().ykver = 0;
    player().currentCareerLevel = 0;
    U_GameSelect* s = OpenSelect();
    ASSERT_NE(s, nullptr);
    const CareerLevelDefinition level = CareerLevelFactory::GetLevel(0);
    // Fills the selection without pressing Start, so no scene load follows and it can be called
    // repeatedly.
    s->FillRunSelection();
    EXPECT_EQ(GameStateData::gameMode, GameMode::Career);
    EXPECT_EQ(int(GameStateData::timeOfDay), level.weatherID);
    EXPECT_EQ(int(GameStateData::location), level.sceneID);
    EXPECT_EQ(GameStateData::difficultyMode, level.isTwoWay ? DifficultyMode::TwoWay : DifficultyMode::OneWay);

    // A time trial with fewer than 2 recorded escapes never rides at night; from 2 on it can.
    player().currentCareerLevel = 20;
    UIManager::Instance().Close<U_GameSelect>(true);
    te->Step(2);
    s = OpenSelect();
    ASSERT_NE(s, nullptr);
    s->SelectMode(2, true);
    for (int escapes : {0, 1, 2}) {
        SCOPED_TRACE(escapes);
        player().timeTrailEscapeTimes = escapes;
        std::set<TimeOfDay> seen;
        std::set<Location> places;
        // The draw is random, so many rounds are needed. If 8 places are equally likely, one is
        // missed in 200 draws with a chance of about 8 × (7/8)^200, or 2 in 100 billion.
        for (int i = 0; i < 200; ++i) {
            s->FillRunSelection();
            EXPECT_EQ(GameStateData::gameMode, GameMode::TimeTrial);
            seen.insert(GameStateData::timeOfDay);
            places.insert(GameStateData::location);
        }
        // For 0 and 1 escapes a single night ride fails the test; for 2 at least one must turn up.
        EXPECT_EQ(seen.count(TimeOfDay::Night) > 0, escapes >= 2);
        EXPECT_EQ(places.size(), 8u);
    }
    s->SelectMode(3, true);
    s->FillRunSelection();
    EXPECT_EQ(GameStateData::gameMode, GameMode::Boss);
    EXPECT_EQ(GameStateData::timeOfDay, TimeOfDay::Noon);
}

TEST_F(GameSelectTest, StartLoadsTheGameSceneAndDoesNothingOffline) {
    remote().ykver = 0;
    Trel_GM& gm = Trel_GM::Instance();
    te->scenes().DontDestroyOnLoad(&gm.gameObject());  // as start-up keeps it
    // Opened so that there is a top bar to be found closed once the run has started.
    ASSERT_NE(Open<U_TopBar>(UILayer::Mid), nullptr);
    U_GameSelect* s = OpenSelect();
    ASSERT_NE(s, nullptr);
    GameStateData::ingameState.clear();

    bool online = false;
    // The provider holds a reference to the local flag, so changing the flag switches the network
    // on later. It is cleared at the end, before the flag goes out of scope.
    eng::NetworkReachability::SetProvider([&online] { return online; });
    s->startButton->Press();
    te->Step(5);
    EXPECT_TRUE(UIManager::Instance().IsRegistered("U_NetError"));
    // 1 is the scene code the successful start below arrives at.
    EXPECT_NE(gm.SceneCode(), 1);
    EXPECT_TRUE(GameStateData::ingameState.empty());
    EXPECT_FALSE(UIManager::Instance().IsRegistered("U_Loading"));
    // The same pointer, not just any selection screen: the failed start must leave the open one in
    // place.
    EXPECT_EQ(UIManager::Instance().Get<U_GameSelect>(), s);

    online = true;
    UIManager::Instance().Close("U_NetError", true);
    // The time scale is static, so it is set to 1 for the wait and the load whatever it was left
    // at.
    eng::Time::SetTimeScale(1);
    te->StepTime(0.5f);
    s->startButton->Press();
    EXPECT_TRUE(te->StepUntil([&] { return gm.SceneCode() == 1; }, 120));
    te->Step(2);
    EXPECT_EQ(GameStateData::ingameState, "way_normal");
    EXPECT_EQ(UIManager::Instance().Get<U_GameSelect>(), nullptr);
    EXPECT_EQ(UIManager::Instance().Get<U_TopBar>(), nullptr);
    EXPECT_TRUE(UIManager::Instance().IsRegistered("U_Loading"));
    eng::NetworkReachability::SetProvider({});
}

}  // namespace
