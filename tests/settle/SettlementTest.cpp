// The career and endless result: score, statistics and reward rows, the count-up, the career
// records (first clear, star, replay, failure streak), the offer button and the ways on.

#include "SettleFixture.h"

#include "data/CareerLevelFactory.h"
#include "engine/ui/Image.h"
#include "screens/U_Loading.h"
#include "screens/U_Settlement.h"

#include <algorithm>

namespace {

using settle::SettleTest;

// Opens the career and endless result after a made-up run and checks what it shows, pays and
// records. FinishRun writes the values a run leaves behind, OpenSettlement builds the screen,
// which scores, pays and updates the records while opening, and the tests then read the widgets,
// the saved player and the Trel_GM statics. FinishRun therefore comes before opening, and
// CloseSettlement before another opening, since Open would otherwise be content with the old
// instance. The fixture starts in a one-way career, so a test sets only what differs.
class SettlementTest : public SettleTest {
protected:
    // A finished run: 120.5 s at high speed, 10 overtakes, 3.25 s against the traffic.
    void FinishRun(bool won, int levelId, float timeLeft = -5) {
        gm->currentLevelID = levelId;
        // The default of -5 counts as 0 in the score, so a run with it scores 6025 + 1000 + 325 =
        // 7350. Each second above 0 adds 150.
        run->timeLeft = timeLeft;
        GameStateData::missionCompleted = won;
        GameStateData::gameOverDistanceValue = 3.14159f;
        GameStateData::gameOverHighSpeedValue = 120.5f;
        GameStateData::gameOverOvertakeValue = 10;
        GameStateData::totalOpposingLaneTimer = 3.25f;
    }

    U_Settlement* OpenSettlement() { return Open<U_Settlement>(); }
    void CloseSettlement() { CloseAndSettle<U_Settlement>(); }

    // A reference that was never bound counts as not shown.
    static bool Shown(const eng::Ref<eng::Transform>& t) { return t && t->gameObject().activeSelf(); }
    // The row is the parent of the gem text, so it is the parent's flag that tells whether the row
    // is on.
    static bool StarRowShown(U_Settlement& s) {
        return s.extraGemDesText && s.extraGemDesText->transform().parent()->gameObject().activeSelf();
    }
    // Returns a pointer into the saved vector, or null when the level has no record. Another
    // result can add an entry and move the storage, so look the record up again after each opening
    // and do not keep the pointer.
    const CareerLevelData* Unlocked(int id) {
        for (const CareerLevelData& d : player().unlockCareerLevel)
            if (d.lvID == id) return &d;
        return nullptr;
    }
    // The same lookup in the list that holds the failure counts; a failed level gets an entry
    // here, though none in unlockCareerLevel.
    const CareerLevelCompleted* Completed(int id) {
        for (const CareerLevelCompleted& d : player().careerLevelCompleted)
            if (d.lvID == id) return &d;
        return nullptr;
    }
    // The path is relative to the screen's own transform, and a child that is not found reads as
    // inactive.
    bool ChildActive(U_Settlement& s, const char* path) {
        eng::Transform* t = s.transform().Find(path);
        return t && t->gameObject().activeSelf();
    }
};

TEST_F(SettlementTest, ScoreStatisticsRowsAndCountUpOfAOneWayRun) {
    FinishRun(false, 3);
    const int coinsBefore = player().coin;
    std::string countAtOpen;
    // The callback catches the count-up text as the screen opens. Once Open has returned, frames
    // may have passed and the number may have moved on from 0.
    U_Settlement* s = Open<U_Settlement>({}, [&countAtOpen](BaseUI& screen) {
        countAtOpen = TextOf(static_cast<U_Settlement&>(screen).txt11);
    });
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->resultScore, 7350);
    EXPECT_EQ(TextOf(s->score_txt), "7350");
    EXPECT_EQ(TextOf(s->txt1), "3.14");
    EXPECT_EQ(TextOf(s->txt2), "120.5");
    EXPECT_EQ(TextOf(s->txt3), "-") << "one-way roads have no opposite lane";
    EXPECT_EQ(TextOf(s->txt4), "10");
    EXPECT_EQ(TextOf(s->txt6), "0") << "a failed level pays no level coins";
    EXPECT_EQ(TextOf(s->txt7), "1205");
    EXPECT_EQ(TextOf(s->txt8), "-");
    EXPECT_EQ(TextOf(s->txt9), "50");
    // 120.5 s * 10 = 1205 for high speed and 10 overtakes * 5 = 50. The 3.25 s in the opposite
    // lane are set but pay nothing on a one-way road.
    const int total = 1205 + 50;
    EXPECT_EQ(player().coin, coinsBefore + total) << "paid at once, while the total counts up";

    EXPECT_EQ(countAtOpen, "0");
    // The total is 1255, so after 0.8 s the text has to lie above 627 and below 1255. One more
    // second is enough for the count to finish.
    te.StepTime(0.8f);
    const int mid = std::stoi(TextOf(s->txt11));
    EXPECT_GT(mid, total / 2) << "out-quad runs ahead of linear";
    EXPECT_LT(mid, total);
    te.StepTime(1.0f);
    EXPECT_EQ(TextOf(s->txt11), std::to_string(total));
}

TEST_F(SettlementTest, TwoWayRunsShowAndPayTheOppositeLane) {
    FinishRun(false, 3, 10);
    GameStateData::difficultyMode = DifficultyMode::TwoWay;
    U_Settlement* s = OpenSettlement();
    ASSERT_NE(s, nullptr);
    // The terms are 10 s left * 150, 120.5 s * 50, 10 overtakes * 100 and 3.25 s * 100, together
    // 8850.
    EXPECT_FLOAT_EQ(s->resultScore, 1500 + 6025 + 1000 + 325);
    EXPECT_EQ(TextOf(s->txt3), "3.3") << "3.25 to one decimal, half away from zero";
    // 3.25 s * 12 = 39, a row that the two-way mode adds to the 1255 of the one-way run.
    EXPECT_EQ(TextOf(s->txt8), "39");
    te.StepTime(2);
    EXPECT_EQ(TextOf(s->txt11), std::to_string(1205 + 50 + 39));
}

TEST_F(SettlementTest, FirstClearWithAStarThenAReplayOfTheClearedLevel) {
    const int level = 4;
    // The career has to stand at the level that is won: that makes the win a first clear and moves
    // the career on.
    player().currentCareerLevel = level;
    run->isMissionCompletedWithStar = true;
    FinishRun(true, level);
    // The expected rewards come from the level's own definition, so the test still holds when the
    // level's numbers are tuned.
    const CareerLevelDefinition def = CareerLevelFactory::GetLevel(level);
    const int gems = player().gem;
    int coins = player().coin;

    U_Settlement* s = OpenSettlement();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->resultShown);
    EXPECT_TRUE(Shown(s->win_txt));
    EXPECT_FALSE(Shown(s->fail_txt));
    EXPECT_EQ(TextOf(s->txt6), std::to_string(def.firstCoinReward));
    EXPECT_EQ(player().coin, coins + def.firstCoinReward + 1205 + 50);
    EXPECT_EQ(player().currentCareerLevel, level + 1);
    EXPECT_EQ(player().gem, gems + 1);
    EXPECT_TRUE(StarRowShown(*s));
    EXPECT_NE(TextOf(s->extraGemDesText).find(std::to_string(def.leadTime)), std::string::npos) << TextOf(s->extraGemDesText);
    ASSERT_NE(Unlocked(level), nullptr);
    // The first clear creates the unlock record, stores the score as the best one and marks the
    // star's gem as taken. That mark is what the replay below meets.
    EXPECT_FLOAT_EQ(Unlocked(level)->highScore, 7350);
    EXPECT_TRUE(Unlocked(level)->isGetLeadReward);
    ASSERT_NE(Completed(level), nullptr);
    EXPECT_EQ(Completed(level)->continueFailCount, 0);
    EXPECT_EQ(TextOf(s->functionBtnText), LanguageManager::Instance().GetText("continue"));
    CloseSettlement();

    // The replay, faster: the regular reward, a better best score, no second gem.
    coins = player().coin;
    // The star flag set above is still true, so the missing second gem is owed to isGetLeadReward
    // in the record and not to a run without a star. Ten seconds left raise the score from 7350 to
    // 8850.
    FinishRun(true, level, 10);
    s = OpenSettlement();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(TextOf(s->txt6), std::to_string(def.coinReward));
    EXPECT_EQ(player().coin, coins + def.coinReward + 1205 + 50);
    EXPECT_EQ(player().currentCareerLevel, level + 1);
    EXPECT_EQ(player().gem, gems + 1);
    EXPECT_FALSE(StarRowShown(*s));
    EXPECT_FLOAT_EQ(Unlocked(level)->highScore, 8850);
    // The replay has to update the existing record, not add a second one for the same level.
    EXPECT_EQ(std::count_if(player().unlockCareerLevel.begin(), player().unlockCareerLevel.end(),
                            [&](const CareerLevelData& d) { return d.lvID == level; }),
              1);
}

TEST_F(SettlementTest, ClearingAnEarlierLevelDoesNotAdvanceTheCareer) {
    // The career stands past the level won, so the win is recorded for level 2 while the current
    // level stays at 6.
    player().currentCareerLevel = 6;
    FinishRun(true, 2);
    ASSERT_NE(OpenSettlement(), nullptr);
    EXPECT_EQ(player().currentCareerLevel, 6);
    ASSERT_NE(Unlocked(2), nullptr);
    EXPECT_FALSE(Unlocked(2)->isGetLeadReward) << "no star this run";
}

TEST_F(SettlementTest, FailuresOfOneLevelAlternateTheStreakAndCountTheFailures) {
    // Gives level 5 a best score of 9000, above the 7350 of the failed runs, to show that a
    // failure cannot lower it. Level 6 gets no record, to show that a failure does not create one
    // either.
    player().unlockCareerLevel.push_back({5, 9000, false});
    struct Step {
        int level;
        int lianxi;
        int failCount;
    };
    // Three failures of level 5 go 1, 0, 1; another level starts over at 1.
    const Step steps[] = {{5, 1, 1}, {5, 0, 2}, {5, 1, 3}, {6, 1, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        FinishRun(false, step.level);
        U_Settlement* s = OpenSettlement();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(Shown(s->fail_txt));
        EXPECT_FALSE(Shown(s->win_txt));
        EXPECT_EQ(Trel_GM::failLevel, step.level);
        // Two counters with different rules: lianxi_fail flips between 1 and 0 while the same
        // level keeps failing, and continueFailCount in the level's record goes up by one each
        // time.
        EXPECT_EQ(Trel_GM::lianxi_fail, step.lianxi);
        ASSERT_NE(Completed(step.level), nullptr);
        EXPECT_EQ(Completed(step.level)->continueFailCount, step.failCount);
        CloseSettlement();
    }
    EXPECT_FLOAT_EQ(Unlocked(5)->highScore, 9000) << "a lower score keeps the best one";
    EXPECT_EQ(Unlocked(6), nullptr) << "a failure unlocks nothing";

    // A win clears the streak and the failure count.
    FinishRun(true, 5, 20);
    ASSERT_NE(OpenSettlement(), nullptr);
    EXPECT_EQ(Trel_GM::lianxi_fail, 0);
    EXPECT_EQ(Completed(5)->continueFailCount, 0);
    // 20 s left give 3000 more, and 10350 beats the stored 9000, so this time the best score is
    // replaced.
    EXPECT_FLOAT_EQ(Unlocked(5)->highScore, 3000 + 7350);
}

TEST_F(SettlementTest, EndlessKeepsNoCareerRecordAndPaysNoLevelCoins) {
    GameStateData::gameMode = GameMode::Endless;
    // The run carries a level number and is not won. In career mode that would write a failure
    // record and start the streak; here both have to stay as they were.
    FinishRun(false, 7);
    // These are taken before opening, because the screen updates the save on the way up.
    const int endless = player().currentEndlessLevel;
    const auto unlocked = player().unlockCareerLevel.size();
    const auto completed = player().careerLevelCompleted.size();
    U_Settlement* s = OpenSettlement();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(player().currentEndlessLevel, endless + 1);
    EXPECT_EQ(player().unlockCareerLevel.size(), unlocked);
    EXPECT_EQ(player().careerLevelCompleted.size(), completed);
    EXPECT_EQ(Trel_GM::lianxi_fail, 0);
    EXPECT_TRUE(Shown(s->fail_txt));
    EXPECT_TRUE(s->resultShown);
    EXPECT_EQ(TextOf(s->txt6), "0");
    EXPECT_EQ(TextOf(s->functionBtnText), LanguageManager::Instance().GetText("leveltxt_5"));
    EXPECT_TRUE(ChildActive(*s, "root/homeBtn"));
}

TEST_F(SettlementTest, HomeButtonHiddenOnTheFirstCareerLevels) {
    // Levels 0 and 1 hide the button and level 2 is the first to show it. The runs are failures,
    // so no career progress is made between the cases.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, true}};
    for (const auto& [level, shown] : cases) {
        FinishRun(false, level);
        U_Settlement* s = OpenSettlement();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(ChildActive(*s, "root/homeBtn"), shown) << level;
        CloseSettlement();
    }
}

TEST_F(SettlementTest, OfferButtonFollowsThePurchaseFlagsAndTheirEvents) {
    struct Case {
        bool buyOk, open, appView, shown;
    };
    // The first case meets all three conditions: not bought, purchases open and the app view flag
    // on. Each of the others breaks one of them, and that alone must hide the button.
    const Case cases[] = {{false, true, true, true}, {true, true, true, false}, {false, false, true, false}, {false, true, false, false}};
    for (const Case& c : cases) {
        common().isBuyOK = c.buyOk;
        GameStarter::OpenPurchase = c.open;
        common().appViewShow = c.appView;
        FinishRun(false, 3);
        U_Settlement* s = OpenSettlement();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(ChildActive(*s, "root/btn1_5"), c.shown) << c.buyOk << c.open << c.appView;
        CloseSettlement();
    }
    common().isBuyOK = false;
    GameStarter::OpenPurchase = true;
    common().appViewShow = true;
    U_Settlement* s = OpenSettlement();
    ASSERT_NE(s, nullptr);
    // The event carries whether the purchase went through: false changes nothing, true hides the
    // button.
    EventBus::Instance().Broadcast(Events::PayBuy, false);
    EXPECT_TRUE(ChildActive(*s, "root/btn1_5")) << "a failed purchase keeps the offer";
    EventBus::Instance().Broadcast(Events::PayBuy, true);
    EXPECT_FALSE(ChildActive(*s, "root/btn1_5"));
    // Closing the offer makes the screen read the flags again. isBuyOK is still false at this
    // point, as the events only reported a purchase, so the button comes back.
    EventBus::Instance().Broadcast(Events::Pop4Cloes);
    EXPECT_TRUE(ChildActive(*s, "root/btn1_5")) << "the offer closed unbought shows the button again";
    // The same event now has to hide the button, which shows that its handler follows the flags
    // and does not simply switch the button on.
    common().appViewShow = false;
    EventBus::Instance().Broadcast(Events::Pop4Cloes);
    EXPECT_FALSE(ChildActive(*s, "root/btn1_5"));
}

TEST_F(SettlementTest, RatingPopupOnLevelOneForTheFirstRatingLevels) {
    RemoteConfigManager::isOperation = 1;
    struct Case {
        int rateLevel, level;
        bool asked;
    };
    // Rating levels 0, 1 and 2 all ask on level 1. A rating level of 3 asks on level 2 and no
    // longer on level 1.
    const Case cases[] = {{0, 1, true}, {1, 1, true}, {2, 1, true}, {3, 2, true}, {3, 1, false}};
    for (const Case& c : cases) {
        RemoteConfigManager::Instance().configs.rc_is_ratelevel = c.rateLevel;
        // Put back in each round, so that every case starts from the same save state and an
        // earlier request cannot affect a later one.
        common().frist_pop3 = false;
        FinishRun(false, c.level);
        // Old lines would count as a request in the check below, so the log is emptied before each
        // opening.
        te.logs().Clear();
        ASSERT_NE(OpenSettlement(), nullptr);
        // The popup may be loading, already registered, or known only from a log line; any of the
        // three shows that it was asked for.
        const bool asked = UIManager::Instance().IsLoading("U_Popup3") || UIManager::Instance().IsRegistered("U_Popup3") ||
                           Logged("U_Popup3");
        EXPECT_EQ(asked, c.asked) << c.rateLevel << " " << c.level;
        UIManager::Instance().Close("U_Popup3", true);
        CloseSettlement();
    }
}

TEST_F(SettlementTest, TheAnimationEventAsksForTheInterstitialOnceTheResultShows) {
    FinishRun(false, 3);
    ASSERT_NE(OpenSettlement(), nullptr);
    // Opening alone must not ask for the ad. The request comes within the next second, from the
    // animation, and exactly once; it is counted by its log line.
    EXPECT_EQ(CountLogged("TryShowInterstitialAd"), 0);
    te.StepTime(1.0f);
    EXPECT_EQ(CountLogged("TryShowInterstitialAd"), 1);
}

TEST_F(SettlementTest, FunctionButtonInCareerLoadsTheNextRunOnce) {
    // Winning the current level moves the career to 2 while the result opens, so the next run is
    // already level 2 when the button is pressed.
    player().currentCareerLevel = 1;
    FinishRun(true, 1, 30);
    U_Settlement* s = OpenSettlement();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(te.Click("TeskCanvas/TOP/U_Settlement/root/functionBtn"));
    // The second click's return value is ignored, since it may or may not still reach the button.
    // What matters is that the exit goes on as after one click and the career stays at 2.
    te.Click("TeskCanvas/TOP/U_Settlement/root/functionBtn");
    EXPECT_EQ(GameStateData::ingameState, "way_next");
    EXPECT_TRUE(te.StepUntil([] { return UIManager::Instance().Get<U_Settlement>() == nullptr; }, 60))
        << "closed with destroy once the loading screen shows";
    EXPECT_NE(UIManager::Instance().Get<U_Loading>(), nullptr);
    EXPECT_EQ(gm->SceneCode(), 3);
    EXPECT_EQ(player().currentCareerLevel, 2) << "the next run is level 2";
}

TEST_F(SettlementTest, FunctionButtonOutsideCareerPlaysARandomChallengeAndHomeGoesToModeSelection) {
    GameStateData::gameMode = GameMode::Endless;
    // The group is fixed at 1, for which the next run has to come out as Endless again.
    RemoteConfigManager::Instance().configs.ykver = 1;
    FinishRun(false, 0);
    ASSERT_NE(OpenSettlement(), nullptr);
    ASSERT_TRUE(te.Click("TeskCanvas/TOP/U_Settlement/root/functionBtn"));
    EXPECT_EQ(GameStateData::ingameState, "way_defeat");
    EXPECT_TRUE(te.StepUntil([] { return UIManager::Instance().Get<U_Settlement>() == nullptr; }, 60));
    EXPECT_EQ(gm->SceneCode(), 3);
    EXPECT_EQ(GameStateData::gameMode, GameMode::Endless);

    // The first exit leaves the loading screen up. It is closed and given half a second before the
    // second result opens, so that the two exits do not mix.
    UIManager::Instance().Close<U_Loading>(true);
    te.StepTime(0.5f);
    FinishRun(false, 0);
    ASSERT_NE(OpenSettlement(), nullptr);
    ASSERT_TRUE(te.Click("TeskCanvas/TOP/U_Settlement/root/homeBtn"));
    EXPECT_TRUE(te.StepUntil([] { return UIManager::Instance().Get<U_Settlement>() == nullptr; }, 60));
    // The function button ended at scene code 3, so a 4 here shows that home took its own way out.
    EXPECT_EQ(gm->SceneCode(), 4);
}

}  // namespace
