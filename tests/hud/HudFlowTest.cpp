// The HUD over time: the countdown, the mission intro, the crash routine's choices, the police
// tips queue, floating texts and the thunder flash.

#include "HudFixture.h"

#include "core/ObjectsPool.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "gameplay/run/ScorePopupInfo.h"

namespace {

// The checks fall at 0.75, 1.5 and 2.25 s, just past the changes at 0.7, 1.4 and 2.1 s, so
// rounding to a frame can't flip them. At 2.85 s "GO!" has had its own 0.7 s and is gone.
TEST_F(HudTest, CountdownRunsInRealTimeAndOnlyTheFirstStartsTheIntro) {
    ASSERT_NE(Open(), nullptr);
    EventBus& bus = EventBus::Instance();
    bus.Broadcast(Events::GameReadyCompleted, false);
    EXPECT_EQ(TextOf("daoji_txt"), "3");
    EXPECT_TRUE(Shown("daoji_txt"));
    // 0.7 s per number (each wait ends on a frame).
    te.StepTime(0.75f);
    EXPECT_EQ(TextOf("daoji_txt"), "2");
    te.StepTime(0.75f);
    EXPECT_EQ(TextOf("daoji_txt"), "1");
    te.StepTime(0.75f);
    EXPECT_EQ(TextOf("daoji_txt"), "GO!");
    te.StepTime(0.6f);
    EXPECT_FALSE(Shown("daoji_txt"));
    EXPECT_FALSE(Child("daoji")->GetComponent<eng::Image>()->enabled());
    // The intro brings the timer panel and the mission bar in.
    EXPECT_NEAR(Pos("leftTopBar_1").x, -400, 1e-3);
    EXPECT_NEAR(Pos("topBar").y, 0, 1e-3);

    // A resume (time scale 0, as a pause ends) counts again without a second intro.
    bus.Broadcast(Events::ResetGame);
    // 180 is the bar's place before the intro and 0 its place after, so a second intro would show
    // in the checks below.
    EXPECT_NEAR(Pos("topBar").y, 180, 1e-3);
    eng::Time::SetTimeScale(0);
    bus.Broadcast(Events::GameReadyCompleted, true);
    te.StepTime(0.75f);
    EXPECT_EQ(TextOf("daoji_txt"), "2");
    te.StepTime(1.5f);
    EXPECT_EQ(TextOf("daoji_txt"), "GO!");
    // With the scale back at 1, an intro started by mistake would have time to move the bars
    // before they are checked.
    eng::Time::SetTimeScale(1);
    te.StepTime(1.0f);
    EXPECT_NEAR(Pos("topBar").y, 180, 1e-3);
    EXPECT_NEAR(Pos("leftTopBar_1").x, 100, 1e-3);

    // A new countdown replaces a running one.
    bus.Broadcast(Events::GameReadyCompleted, true);
    te.StepTime(1.0f);
    bus.Broadcast(Events::GameReadyCompleted, true);
    // The new count is 0.45 s old, still inside its first 0.7 s. The old one would be at 1.45 s,
    // past the second change at 1.4 s.
    te.StepTime(0.45f);
    EXPECT_EQ(TextOf("daoji_txt"), "3") << "the first countdown would be at \"1\" by now";
}

// One row of the table: the state before the crash, then the expected result. The name becomes
// part of the test's name, so it must be unique and hold only letters and digits.
struct CrashCase {
    const char* name;
    GameMode mode;
    int level;
    float timeLeft;
    int lives;
    bool planeDeath;
    bool missionDone;
    float nonThrottle;
    // What follows: the wait before it, respawn, revive offer (a life taken), or game over.
    float wait;
    enum Outcome { Respawn, Revive, GameOver } outcome;
};

// Takes the parameter interface alone, since HudTest already brings the ::testing::Test base and a
// second one would be ambiguous.
class CrashRoutineTest : public HudTest, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashRoutineTest, ChoosesRespawnReviveOrGameOver) {
    const CrashCase& c = GetParam();
    GameStateData::gameMode = c.mode;
    Trel_GM::Instance().currentLevelID = c.level;
    ASSERT_NE(Open(), nullptr);
    run->timeLeft = c.timeLeft;
    run->isMissionCompleted = c.missionDone;
    run->endlessNonThrottleTime = c.nonThrottle;
    GameStateData::lifeCount = c.lives;
    GameStateData::planeDeath = c.planeDeath;
    EventBus& bus = EventBus::Instance();

    // Two in one frame start one routine.
    bus.Broadcast(Events::HandleGameOver);
    bus.Broadcast(Events::HandleGameOver);
    // Only a respawn with no wait skips this block, as the state is already Running again by then.
    if (c.wait > 0 || c.outcome != CrashCase::Respawn) {
        // (A respawn without a wait is over at once, so the second event is a new crash.)
        EXPECT_EQ(GameStateData::gameState, GameState::Finished);
        EXPECT_TRUE(run->isPause);
        EXPECT_FALSE(hud->isGameOverAvailable);
    }
    if (c.wait > 0) {
        EXPECT_EQ(hud->PendingCrashCount(), 1);
        EXPECT_TRUE(hud->CrashFlowRunning());
        // Checks both sides of the wait: for 3 s, the routine must still run at 2.9 s and be over
        // at 3.1 s. No life may be taken before the wait ends.
        te.StepTime(c.wait - 0.1f);
        EXPECT_TRUE(hud->CrashFlowRunning()) << "still waiting";
        EXPECT_EQ(GameStateData::lifeCount, c.lives);
    }
    te.StepTime(0.2f);
    // A run that ends closes the HUD (for good); a revive offer or a respawn keeps it.
    U_Gameplay* live = UIManager::Instance().Get<U_Gameplay>();
    // The screen is asked for again because hud isn't cleared when the HUD closes and may point to
    // a destroyed object.
    if (live) {
        EXPECT_FALSE(live->CrashFlowRunning());
        EXPECT_EQ(live->PendingCrashCount(), 0);
    }
    switch (c.outcome) {
        case CrashCase::Respawn:
            ASSERT_NE(live, nullptr);
            EXPECT_EQ(GameStateData::gameState, GameState::Running);
            EXPECT_FALSE(run->isPause);
            EXPECT_TRUE(live->isGameOverAvailable);
            EXPECT_EQ(GameStateData::lifeCount, c.lives);
            break;
        case CrashCase::Revive:
            EXPECT_EQ(GameStateData::lifeCount, c.lives - 1) << "the revive offer takes a life";
            // The flag is checked only if the HUD is still there; the life taken is what proves
            // the offer.
            if (live) {
                EXPECT_FALSE(live->isGameOverAvailable) << "until the revive";
            }
            break;
        case CrashCase::GameOver:
            EXPECT_EQ(GameStateData::lifeCount, c.lives);
            EXPECT_EQ(live, nullptr) << "the run ended";
            break;
    }
}

// In career the time left decides first: with 5 s left even level 0 respawns. With 0.05 s left,
// level 3 offers a revive for a life, while level 0, a finished mission or no life ends the run.
// Endless waits 2 s and offers a revive at 10 of non-throttle time but not at 200. A plane death
// drops the wait in both modes, and in endless it ends the run despite the life left.
INSTANTIATE_TEST_SUITE_P(
    Crash, CrashRoutineTest,
    ::testing::Values(
        CrashCase{"CareerTimeLeft", GameMode::Career, 3, 5, 1, false, false, 0, 3, CrashCase::Respawn},
        CrashCase{"CareerTimeLeftFirstLevel", GameMode::Career, 0, 5, 1, false, false, 0, 3, CrashCase::Respawn},
        CrashCase{"CareerPlaneNoWait", GameMode::Career, 3, 5, 1, true, false, 0, 0, CrashCase::Respawn},
        CrashCase{"CareerTimeUpWithLife", GameMode::Career, 3, 0.05f, 1, false, false, 0, 0, CrashCase::Revive},
        CrashCase{"CareerTimeUpFirstLevel", GameMode::Career, 0, 0.05f, 1, false, false, 0, 0, CrashCase::GameOver},
        CrashCase{"CareerMissionDone", GameMode::Career, 3, 0.05f, 1, false, true, 0, 0, CrashCase::GameOver},
        CrashCase{"CareerNoLife", GameMode::Career, 3, 0.05f, 0, false, false, 0, 0, CrashCase::GameOver},
        CrashCase{"EndlessWithLife", GameMode::Endless, 3, 0, 1, false, false, 10, 2, CrashCase::Revive},
        CrashCase{"EndlessIdleTooLong", GameMode::Endless, 3, 0, 1, false, false, 200, 2, CrashCase::GameOver},
        CrashCase{"EndlessNoLife", GameMode::Endless, 3, 0, 0, false, false, 10, 2, CrashCase::GameOver},
        CrashCase{"EndlessPlane", GameMode::Endless, 3, 0, 1, true, false, 10, 0, CrashCase::GameOver}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, GameOverIsIgnoredUntilTheReviveMakesItAvailable) {
    ASSERT_NE(Open(), nullptr);
    // The crash routine leaves the flag like this after a revive offer. A crash event arriving now
    // is dropped, not queued for later, hence the pending count of 0.
    hud->isGameOverAvailable = false;
    EventBus::Instance().Broadcast(Events::HandleGameOver);
    EXPECT_EQ(hud->PendingCrashCount(), 0);
    EXPECT_EQ(GameStateData::gameState, GameState::Running);
    // The run's revive goes through the seam.
    RunSeams::SetHudGameOverAvailable(true);
    EXPECT_TRUE(hud->isGameOverAvailable);
}

TEST_F(HudTest, PoliceTipsShowOneAfterAnother) {
    GameStateData::gameMode = GameMode::TimeTrial;
    ASSERT_NE(Open(), nullptr);
    eng::GameObject* tips = Child("roleTips");
    // Sends 3, 4, 3, 4, 3. The first goes on screen at once, which leaves four in the queue.
    for (int i = 0; i < 5; ++i) EventBus::Instance().Broadcast(Events::RoleTips, i % 2 == 0 ? 3 : 4);
    EXPECT_TRUE(hud->TipShowing());
    EXPECT_EQ(hud->TipQueueSize(), 4u);
    EXPECT_EQ(TextOf("tips"), LanguageManager::Instance().GetText("t2510_5"));
    // Each tip is on for 3.5 s (in, 3 s, out); the next follows as it leaves.
    te.StepTime(3.35f);
    // Each turn moves 3.5 s, the length of one tip, so the checks keep their distance from the
    // changes. The first turn starts at 3.35 s with four waiting, passes the change at 3.5 s,
    // finds three at 3.6 s and ends at 6.85 s, just before the next change at 7 s.
    for (int shown = 1; shown < 5; ++shown) {
        EXPECT_TRUE(tips->activeSelf());
        EXPECT_EQ(hud->TipQueueSize(), size_t(5 - shown)) << "tip " << shown << " is still on";
        te.StepTime(0.25f);
        EXPECT_EQ(hud->TipQueueSize(), size_t(4 - shown)) << "tip " << shown + 1 << " follows";
        te.StepTime(3.25f);
    }
    EXPECT_TRUE(hud->TipShowing());
    // The loop ends at 17.35 s and the fifth tip leaves at about 17.5 s, so this step passes its
    // end with nothing left to follow.
    te.StepTime(0.3f);
    EXPECT_FALSE(hud->TipShowing());
    EXPECT_FALSE(tips->activeSelf());
    EXPECT_TRUE(Logged("OnRoleTips_Event=4"));
}

TEST_F(HudTest, FloatingTextsRiseAndGoBackToThePool) {
    ASSERT_NE(Open(), nullptr);
    ObjectsPool* pool = hud->scoretxt_pools.Get();
    ASSERT_NE(pool, nullptr);
    // Taken as a baseline, so the test doesn't depend on the size of the pool.
    const size_t free0 = pool->FreeCount();
    EventBus::Instance().Broadcast(Events::AddScore, ScorePopupInfo(1, 0, 0, 1, "+100", 0, true));
    EventBus::Instance().Broadcast(Events::AddCoin, ScorePopupInfo(1, 1, 0, 1, "+5", 1, false));
    EXPECT_EQ(pool->FreeCount(), free0 - 2);
    // The pool's children include its free, inactive objects, so only active ones are gathered.
    // The indexing below relies on the score coming before the coin in child order.
    std::vector<eng::GameObject*> items;
    for (eng::Transform* t : pool->transform().Children())
        if (t->gameObject().activeSelf()) items.push_back(&t->gameObject());
    ASSERT_EQ(items.size(), 2u);
    auto* score = dynamic_cast<eng::RectTransform*>(&items[0]->transform());
    EXPECT_EQ(items[0]->GetComponent<eng::Text>()->text(), "+100");
    // The popup's first four numbers, 1, 0, 0, 1, come back as this corner's colour.
    EXPECT_EQ(items[0]->GetComponent<eng::Text>()->gradient().topLeft, eng::Color(1, 0, 0, 1));
    EXPECT_FALSE(items[0]->transform().GetChild(0)->gameObject().activeSelf()) << "a score shows no coin";
    EXPECT_TRUE(items[1]->transform().GetChild(0)->gameObject().activeSelf()) << "a coin shows its coin";
    EXPECT_NEAR(score->anchoredPosition().x, -215, 1e-3);
    te.StepTime(0.5f);
    EXPECT_GT(score->anchoredPosition().y, -280);
    te.StepTime(0.6f);
    // At 1.1 s the rise from -280 to -140 is over and both texts are free again. The position can
    // still be read because the pool keeps the object.
    EXPECT_NEAR(score->anchoredPosition().y, -140, 1e-3);
    EXPECT_EQ(pool->FreeCount(), free0);
}

TEST_F(HudTest, ThunderFlashPutsTheAmbientBack) {
    ASSERT_NE(Open(), nullptr);
    // The ambient light is global and the fixture doesn't restore it, so the test keeps the old
    // value and puts it back at the end.
    const eng::Color before = eng::RenderSettings::ambientLight();
    const eng::Color ambient(0.3f, 0.3f, 0.35f, 1);
    eng::RenderSettings::SetAmbientLight(ambient);
    hud->PlayThunderFlash();
    te.StepTime(0.1f);
    EXPECT_GT(eng::RenderSettings::ambientLight().r, ambient.r);
    EXPECT_TRUE(hud->imgThunder->gameObject().activeSelf());
    // A flash over a flash starts from the first one's ambient.
    hud->PlayThunderFlash();
    te.StepTime(8.0f);
    // Had the second flash saved the light it found, already brightened by the first, the end
    // value would be above the one set here.
    EXPECT_EQ(eng::RenderSettings::ambientLight(), ambient);
    EXPECT_FALSE(hud->imgThunder->gameObject().activeSelf());
    eng::RenderSettings::SetAmbientLight(before);
}

}  // namespace
