// Runs as a player meets them from the first scene on: the countdown, the control choice of a
// new player, a crash or time up, the results, and the next run.

#include "FlowFixture.h"

#include "core/LanguageManager.h"
#include "core/ObjectsPool.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "gameplay/moto/MotorMover.h"

namespace flowtest {
namespace {

class RunFlowTest : public FlowFixture {
protected:
    SceneGameCtrol& run() { return SceneGameCtrol::Instance(); }

    // The HUD's countdown text, or empty while it is hidden.
    std::string Countdown() {
        eng::GameObject* root = eng::GameObject::Find("TeskCanvas/TOP/U_Gameplay");
        if (!root) return {};
        eng::Transform* t = root->transform().FindDeep("daoji_txt");
        if (!t || !t->gameObject().activeInHierarchy()) return {};
        const eng::Text* text = t->gameObject().GetComponent<eng::Text>();
        return text ? text->text() : std::string();
    }

    // Frames through the countdown, noting each number it shows, until the run-start UI.
    std::vector<std::string> WatchCountdown() {
        std::vector<std::string> seen;
        for (int i = 0; i < 60 * 5; ++i) {
            std::string shown = Countdown();
            if (!shown.empty() && (seen.empty() || seen.back() != shown)) seen.push_back(shown);
            engine->Step();
        }
        return seen;
    }

    // A new player is asked for the controls once the countdown is over.
    void ChooseControls() {
        ASSERT_TRUE(engine->StepUntil([] { return UIManager::Instance().IsRegistered("U_Popup9"); }, 120));
        ASSERT_TRUE(engine->Click("TeskCanvas/TOP/U_Popup9/root/continueBtn"));
        engine->Step(5);
    }

    bool Shown(const std::string& screen) {
        eng::GameObject* go = eng::GameObject::Find("TeskCanvas/TOP/" + screen);
        return go && go->activeInHierarchy();
    }
    bool StepUntilShown(const std::string& screen, float seconds) {
        return engine->StepUntil([&] { return Shown(screen); }, int(seconds * 60));
    }

    std::vector<std::string> ShownToasts() {
        std::vector<std::string> shown;
        ObjectsPool* pool = UIManager::Instance().MessageToastPools();
        if (!pool) return shown;
        for (const eng::Transform* child : pool->transform().Children()) {
            if (!child->gameObject().activeSelf()) continue;
            if (const eng::Transform* txt = child->Find("txt")) shown.push_back(txt->gameObject().GetComponent<eng::Text>()->text());
        }
        return shown;
    }

    // Starts a run the way a menu does: the loading screen, then the scene code.
    void StartRunFromMenu(GameMode mode) {
        GameStateData::gameMode = mode;
        if (SceneGameCtrol* open = SceneGameCtrol::TryGetInstance()) open->Cleanup();
        engine->ClearEvents();
        UIManager::Instance().Open("U_Loading", int(UILayer::Bot), {}, [](BaseUI&) { Trel_GM::Instance().StartGame(1); });
        ASSERT_TRUE(StepUntilRunBegins());
    }
};

// (a) The very first start on the default channel: a time trial; countdown, the control choice,
// a crash, the police results, and "continue" starts the next time trial.
TEST_F(RunFlowTest, FirstStartCountdownCrashResultsAndNextRun) {
    Boot();
    ASSERT_TRUE(StepUntilRunBegins());
    EXPECT_EQ(GameStateData::gameMode, GameMode::TimeTrial);
    EXPECT_EQ(WatchCountdown(), (std::vector<std::string>{"3", "2", "1", "GO!"}));
    ChooseControls();
    engine->StepTime(2.0f);
    ASSERT_TRUE(run().isRunning);
    EXPECT_EQ(GameStateData::gameState, GameState::Running);

    run().motorMover->Crash("flow test");
    ASSERT_TRUE(StepUntilShown("U_SettlementPolice", 10));
    EXPECT_EQ(GameStateData::gameState, GameState::Finished);

    engine->ClearEvents();
    ASSERT_TRUE(engine->Click("TeskCanvas/TOP/U_SettlementPolice/root/continueButton"));
    ASSERT_TRUE(engine->StepUntil([this] { return Recorded("GameReadyCompleted(false)"); }, 60 * 20));
    EXPECT_TRUE(Recorded("LoadingConnectingStartServer()"));
    EXPECT_EQ(GameStateData::gameMode, GameMode::TimeTrial);
    EXPECT_EQ(GameStateData::gameState, GameState::Running);
    EXPECT_FALSE(Shown("U_SettlementPolice"));
    EXPECT_EQ(WatchCountdown(), (std::vector<std::string>{"3", "2", "1", "GO!"}));
}

// (c) Career level 1 (group 1's first run): time runs out, the settlement counts up, and its
// function button starts level 2.
TEST_F(RunFlowTest, CareerLevelOneTimeUpSettlementThenLevelTwo) {
    UseScriptedChannel(1);
    Boot();
    ASSERT_TRUE(StepUntilRunBegins());
    ASSERT_EQ(GameStateData::gameMode, GameMode::Career);
    EXPECT_EQ(Trel_GM::Instance().currentLevelID, 0);
    WatchCountdown();
    ChooseControls();
    // Time nearly up: the warning, then time up and the results.
    run().timeLeft = 6;
    ASSERT_TRUE(StepUntilShown("U_Settlement", 15));
    PlayerDataStore& store = PlayerDataStore::Instance();
    engine->StepTime(4.0f);  // the count-up

    const int levelAfter = store.DPlayer->currentCareerLevel;
    engine->ClearEvents();
    ASSERT_TRUE(engine->Click("TeskCanvas/TOP/U_Settlement/root/functionBtn"));
    ASSERT_TRUE(engine->StepUntil([this] { return Recorded("GameReadyCompleted(false)"); }, 60 * 20));
    EXPECT_EQ(Trel_GM::Instance().SceneCode(), 3);
    EXPECT_EQ(GameStateData::gameMode, GameMode::Career);
    EXPECT_EQ(Trel_GM::Instance().currentLevelID, levelAfter);
}

// (d) Endless past its first level: a crash, 2 s, the revive offer (no gem at 0 gems), "noBtn",
// and the results without a career record.
TEST_F(RunFlowTest, EndlessCrashReviveOfferDeclinedGivesResults) {
    UseScriptedChannel(1);
    Boot();
    ASSERT_TRUE(StepUntilRunBegins());
    WatchCountdown();
    ChooseControls();
    PlayerDataStore& store = PlayerDataStore::Instance();
    store.DPlayer->currentEndlessLevel = 1;
    store.DPlayer->gem = 0;
    const int careerLevel = store.DPlayer->currentCareerLevel;
    const size_t careerRecords = store.DPlayer->careerLevelCompleted.size();
    StartRunFromMenu(GameMode::Endless);
    EXPECT_EQ(Trel_GM::Instance().currentLevelID, 1);
    WatchCountdown();
    engine->StepTime(1.0f);
    ASSERT_GT(GameStateData::lifeCount, 0);

    run().motorMover->Crash("flow test");
    engine->StepTime(1.8f);
    EXPECT_FALSE(Shown("U_Resurrection"));
    ASSERT_TRUE(StepUntilShown("U_Resurrection", 2));
    ASSERT_TRUE(engine->Click("TeskCanvas/TOP/U_Resurrection/root/leftBG/yesBtn"));
    engine->Step(3);  // the toast shows once its template is in
    EXPECT_TRUE(Shown("U_Resurrection"));
    EXPECT_EQ(ShownToasts(), (std::vector<std::string>{LanguageManager::Instance().GetText("no gem")}));
    ASSERT_TRUE(engine->Click("TeskCanvas/TOP/U_Resurrection/root/noBtn"));
    ASSERT_TRUE(StepUntilShown("U_Settlement", 10));
    EXPECT_EQ(store.DPlayer->currentCareerLevel, careerLevel);
    EXPECT_EQ(store.DPlayer->careerLevelCompleted.size(), careerRecords);
}

}  // namespace
}  // namespace flowtest
