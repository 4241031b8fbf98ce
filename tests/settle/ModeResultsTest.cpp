// The time-trial result (caught with a fine, or crashed first), the escape-task popup that pays
// the chase's coins and resumes the run, and the boss result with its stamp.

#include "SettleFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/U_SettlementBoss.h"
#include "screens/U_SettlementPolice.h"
#include "screens/U_SettlementPoliceEscapeTask.h"

#include <functional>
#include <vector>

namespace {

using settle::SettleTest;

// Opens the time-trial, escape-task and boss results with std::any arguments that pick the
// outcome, then compares their widgets with the saved player data and the static run state. The
// screens pay and update the save while they open, so a test reads the old balance before Open and
// the new one after it. State carries over between openings within one test, which is why many
// expectations are written as old value plus change. A screen is closed before the next one of its
// type is opened, because Open only waits until some instance is registered.
class ModeResultsTest : public SettleTest {
protected:
    // Runs after the SettleTest constructor has set Career, so this value wins; the base
    // destructor puts Career back.
    ModeResultsTest() { GameStateData::gameMode = GameMode::TimeTrial; }
};

TEST_F(ModeResultsTest, CaughtRiderPaysARisingFineOutOfTheChaseCoins) {
    struct Case {
        int finesTimes, policeCoins, fine, paid;
    };
    // The fine is 50 more for each earlier fine and stops at 200, and the payout is the chase
    // coins less the fine, but at least 0. With two earlier fines and 120 coins the fine is 150
    // and nothing is paid; with three or four it is 200, leaving 300 of 500.
    const Case cases[] = {{0, 120, 50, 70}, {1, 120, 100, 20}, {2, 120, 150, 0}, {3, 500, 200, 300}, {4, 500, 200, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finesTimes);
        common().finesTimes = c.finesTimes;
        run->police_total_coin = c.policeCoins;
        // Both values are read before Open, since the screen has already paid and raised the level
        // by the time it returns.
        const int coins = player().coin;
        const int level = player().currentTimeTrailLevel;
        U_SettlementPolice* s = Open<U_SettlementPolice>({std::any(true)});
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->fine, c.fine);
        EXPECT_EQ(TextOf(s->finesText), "-" + std::to_string(c.fine));
        EXPECT_TRUE(s->fines->activeSelf());
        EXPECT_EQ(TextOf(s->title), LanguageManager::Instance().GetText("policetitle"));
        EXPECT_EQ(TextOf(s->policeDes).empty(), false);
        EXPECT_EQ(player().coin, coins + c.paid);
        EXPECT_EQ(TextOf(s->coinBarText), std::to_string(player().coin));
        // The fine counts even where the payout is 0, so the next one is dearer.
        EXPECT_EQ(common().finesTimes, c.finesTimes + 1);
        EXPECT_EQ(player().currentTimeTrailLevel, level + 1);
        CloseAndSettle<U_SettlementPolice>();
    }
}

TEST_F(ModeResultsTest, CrashedBeforeTheCatchKeepsEveryCoinAndNoArgumentChargesNothing) {
    // Two earlier fines would cost 150 if the rider were caught. With the flag false the full
    // 1,500 is paid and the counter stays at 2.
    common().finesTimes = 2;
    run->police_total_coin = 1500;
    player().coin = 0;
    U_SettlementPolice* s = Open<U_SettlementPolice>({std::any(false)});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->fine, 0);
    EXPECT_FALSE(s->fines->activeSelf());
    EXPECT_EQ(TextOf(s->title), LanguageManager::Instance().GetText("policetitle1"));
    EXPECT_EQ(TextOf(s->policeDes), LanguageManager::Instance().GetText("police_des_6"));
    EXPECT_EQ(player().coin, 1500);
    EXPECT_EQ(TextOf(s->coinBarText), "1,500");
    EXPECT_EQ(common().finesTimes, 2);
    CloseAndSettle<U_SettlementPolice>();

    // A missing argument is treated like false. The chase coins are still in the run controller
    // after the first result, so this opening pays 1,500 again and the balance reaches 3,000.
    s = Open<U_SettlementPolice>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->fine, 0);
    EXPECT_EQ(player().coin, 3000);
    CloseAndSettle<U_SettlementPolice>();

    // An argument of the wrong type is logged and then also read as not caught, so no fine is
    // charged.
    s = Open<U_SettlementPolice>({std::any(std::string("caught"))});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->fine, 0);
    EXPECT_TRUE(Logged("not a flag"));
}

TEST_F(ModeResultsTest, EachTimeTrialResultTakesOneFromTheWinCount) {
    player().timeTrailWinNum = 1;
    ASSERT_NE(Open<U_SettlementPolice>({std::any(false)}), nullptr);
    EXPECT_EQ(player().timeTrailWinNum, 0);
    CloseAndSettle<U_SettlementPolice>();
    ASSERT_NE(Open<U_SettlementPolice>({std::any(false)}), nullptr);
    EXPECT_EQ(player().timeTrailWinNum, 0) << "never below 0";
}

TEST_F(ModeResultsTest, GroupTwoMarksTheNewcomerOnceAndShowsHomeOnlyPastItsThreshold) {
    RemoteConfigData& rc = RemoteConfigManager::Instance().configs;
    struct Case {
        int group;
        std::vector<int> normal;
        bool homeShown;
    };
    // The results counted so far are 0, 1, 2 before each opening.
    const Case cases[] = {{2, {1, 5}, false}, {2, {1, 1}, true}, {2, {1}, false}, {1, {1, 99}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        rc.ykver = c.group;
        rc.rc_normal = c.normal;
        const bool wasNoob = player().settlementPolice_vet_noob;
        U_SettlementPolice* s = Open<U_SettlementPolice>({std::any(false)});
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->homeButton->gameObject().activeSelf(), c.homeShown) << PlayerDataStore::Instance().GetSettlementPoliceNum();
        // The mark is set by group 2 and never cleared, so in the last case, under group 1, it
        // must still be set from the earlier rounds.
        EXPECT_EQ(player().settlementPolice_vet_noob, c.group == 2 || wasNoob);
        CloseAndSettle<U_SettlementPolice>();
    }
}

TEST_F(ModeResultsTest, EscapeTaskPaysTheChaseCoinsHoldsTheRunAndResumesItOnClose) {
    // With guideStep set, closing goes through a countdown before time runs again; without it the
    // time scale is back at 1 straight after the close. Both rounds start from 100 coins and add
    // 1,200.
    for (const bool guideStep : {false, true}) {
        SCOPED_TRACE(guideStep);
        Trel_GM::Step8_2Frist = guideStep;
        run->police_total_coin = 1200;
        player().coin = 100;
        int actions = 0;
        std::function<void()> done = [&actions] { ++actions; };
        U_SettlementPoliceEscapeTask* s = Open<U_SettlementPoliceEscapeTask>({std::any(done)});
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(TextOf(s->finesText), "1,200");
        EXPECT_EQ(player().coin, 1300);
        EXPECT_EQ(TextOf(s->coinBarText), "1,300");
        EXPECT_EQ(eng::Time::TimeScale(), 0) << "the run waits while the popup shows";

        ASSERT_TRUE(te.Click("TeskCanvas/TOP/U_SettlementPoliceEscapeTask/root/closeBtn"));
        // Closes a second time on top of the click. The two together must run the action once, so
        // actions has to be 1 and not 2.
        s->CloseTask();
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(run->police_total_coin, 0);
        EXPECT_FALSE(Trel_GM::Step8_2Frist);
        if (guideStep) {
            EXPECT_EQ(eng::Time::TimeScale(), 0) << "the guide's resume counts down first";
            // The time scale is still 0 here, so the frame length is given outright. Four seconds
            // are enough for the countdown to end and set the scale to 1.
            te.StepTime(4, 1.0f / 32);
        }
        EXPECT_EQ(eng::Time::TimeScale(), 1);
        te.StepTime(0.5f);
        EXPECT_EQ(UIManager::Instance().Get<U_SettlementPoliceEscapeTask>(), nullptr);
        // The balance is read again after the close, as emptying police_total_coin must not pay
        // the coins a second time.
        EXPECT_EQ(player().coin, 1300) << "paid once";
    }
}

TEST_F(ModeResultsTest, BossResultShowsItsLookPaysAndStampsIn) {
    GameStateData::gameMode = GameMode::Boss;
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        const int coins = player().coin;
        const int bossLevel = player().currentBossLevel;
        // The first argument is the win flag and the second the reward. The reward is paid on a
        // loss too; only a win moves currentBossLevel on.
        U_SettlementBoss* s = Open<U_SettlementBoss>({std::any(won), std::any(250)});
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->winRoot->activeSelf(), won);
        EXPECT_EQ(s->failRoot->activeSelf(), !won);
        EXPECT_EQ(TextOf(s->rewardText), "250");
        EXPECT_EQ(player().coin, coins + 250);
        EXPECT_EQ(player().currentBossLevel, bossLevel + (won ? 1 : 0));
        // Each look has its own stamp, so the one belonging to the shown root is followed.
        eng::Image* stamp = (won ? s->winStamp : s->failStamp).Get();
        ASSERT_NE(stamp, nullptr);
        EXPECT_FLOAT_EQ(stamp->transform().localScale().x, U_SettlementBoss::kStampStartScale);
        EXPECT_FLOAT_EQ(stamp->color().a, 0);
        // 0.9 s ends inside the one-second hold, so the scale has not moved yet. The next 0.6 s
        // bring the total to 1.5 s, by when the stamp has landed at scale 1 and full opacity.
        te.StepTime(0.9f);
        EXPECT_FLOAT_EQ(stamp->transform().localScale().x, U_SettlementBoss::kStampStartScale) << "held for a second";
        te.StepTime(0.6f);
        EXPECT_FLOAT_EQ(stamp->transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(stamp->color().a, 1);
        EXPECT_FLOAT_EQ(s->animPanel->localScale().x, 1) << "the stamp leaves the panel's pop-in alone";
        // The roots are read straight after Close, before the test steps on: both must be off at
        // once, so that neither look is left over for the next opening. The half second below then
        // lets the close finish.
        s->Close(true);
        EXPECT_FALSE(s->winRoot->activeSelf());
        EXPECT_FALSE(s->failRoot->activeSelf());
        te.StepTime(0.5f);
    }
}

TEST_F(ModeResultsTest, BossResultWithoutItsArgumentsIsALossOfNothing) {
    const int coins = player().coin;
    U_SettlementBoss* s = Open<U_SettlementBoss>();
    ASSERT_NE(s, nullptr);
    // With no arguments the screen logs the fact and falls back to the failure look and a reward
    // of 0, which leaves the balance alone.
    EXPECT_TRUE(Logged("opened without"));
    EXPECT_TRUE(s->failRoot->activeSelf());
    EXPECT_EQ(player().coin, coins);
}

TEST_F(ModeResultsTest, ContinueRunsAnotherTimeTrialWithoutNightBeforeTwoEscapesInEveryGroup) {
    // A replay keeps the mode; the first-run code would turn it into the group's own mode.
    for (int group : {0, 2, 3}) {
        SCOPED_TRACE(group);
        RemoteConfigManager::Instance().configs.ykver = group;
        ASSERT_NE(Open<U_SettlementPolice>({std::any(false)}), nullptr);
        te.StepTime(0.5f);
        ASSERT_TRUE(te.Click("TeskCanvas/TOP/U_SettlementPolice/root/continueButton"));
        // The click only starts the exit; the result screen goes away some frames later, so the
        // scene code and the mode are read after that.
        EXPECT_TRUE(te.StepUntil([] { return UIManager::Instance().Get<U_SettlementPolice>() == nullptr; }, 60));
        EXPECT_EQ(gm->SceneCode(), 3);
        EXPECT_EQ(GameStateData::gameMode, GameMode::TimeTrial);
        EXPECT_NE(GameStateData::timeOfDay, TimeOfDay::Night) << "no night before two escapes";
        // The exit leaves the loading screen up, and it has to go before the next round opens its
        // result. It is closed by name, as its type is not included here.
        UIManager::Instance().Close("U_Loading", true);
        te.StepTime(0.5f);
    }
    // The remote configuration lives in a singleton that the fixture does not reset, so the group
    // is put back by hand.
    RemoteConfigManager::Instance().configs.ykver = 0;
}

TEST_F(ModeResultsTest, BossPlayAgainReplaysAtNoon) {
    GameStateData::gameMode = GameMode::Boss;
    // Starts from Night so that finding Noon at the end shows that the replay changed it.
    GameStateData::timeOfDay = TimeOfDay::Night;
    ASSERT_NE(Open<U_SettlementBoss>({std::any(true), std::any(10)}), nullptr);
    te.StepTime(0.5f);  // past the pop-in
    ASSERT_TRUE(te.Click("TeskCanvas/TOP/U_SettlementBoss/root/rightButton"));
    EXPECT_TRUE(te.StepUntil([] { return UIManager::Instance().Get<U_SettlementBoss>() == nullptr; }, 60));
    EXPECT_EQ(gm->SceneCode(), 3);
    EXPECT_EQ(GameStateData::timeOfDay, TimeOfDay::Noon);
}

}  // namespace
