// The game manager's scene codes, its completion timing after a load, and the start-up report.

#include "FlowFixture.h"

#include "engine/prefs/Preferences.h"

namespace flowtest {
namespace {

class GameManagerTest : public FlowFixture {
protected:
    // A started app in its first run, on the scripted channel.
    void StartInRun(int group) {
        UseScriptedChannel(group);
        Boot();
        ASSERT_TRUE(StepUntilRunBegins());
        engine->ClearEvents();
    }
};

TEST_F(GameManagerTest, SceneCodesLoadTheirSceneOrNothing) {
    struct Case {
        int group;
        int code;
        const char* scene;  // null: nothing loads
        int sceneCode;
    };
    const Case cases[] = {
        {1, 0, nullptr, 0},     {1, 6, nullptr, 6},      {1, -1, nullptr, -1},
        {1, 1, "Game", 1},      {1, 3, "Game", 3},       {1, 2, "Main", 2},
        {1, 4, "Main", 4},      // group 1 always has normal play: mode selection
        {2, 4, "Main", 2},      // locked in group 2: the main menu instead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " code " + std::to_string(c.code));
        TearDown();
        SetUp();
        StartInRun(c.group);
        Trel_GM::Instance().StartGame(c.code);
        EXPECT_EQ(Trel_GM::Instance().SceneCode(), c.sceneCode);
        if (!c.scene) {
            engine->Step(30);
            EXPECT_FALSE(Recorded("LoadingConnectingStartServer()"));
            EXPECT_TRUE(SceneLoaded("Game"));
            continue;
        }
        ASSERT_TRUE(engine->StepUntil([this] { return Recorded("LoadingConnectingStartServer()"); }, 300));
        EXPECT_TRUE(SceneLoaded(c.scene));
        if (std::string(c.scene) == "Main") {
            // Menus report completion 3 s after their scene is in.
            engine->StepTime(2.9f);
            EXPECT_FALSE(Recorded("progressComplete_Event()"));
            EXPECT_TRUE(AskedFor("U_TopBar"));
            EXPECT_EQ(AskedFor("U_GameSelect"), c.sceneCode == 4);
            EXPECT_EQ(AskedFor("U_Main"), c.sceneCode == 2);
            engine->StepTime(0.2f);
            EXPECT_TRUE(Recorded("progressComplete_Event()"));
        }
    }
}

// After a game-scene load the completion follows the HUD's start event by rc_load_t seconds,
// at once when that is 0 or less.
TEST_F(GameManagerTest, GameSceneCompletesAfterTheRemoteLoadTime) {
    StartInRun(1);
    for (float loadTime : {0.0f, -1.0f, 1.5f}) {
        SCOPED_TRACE(loadTime);
        RemoteConfigManager::Instance().configs.rc_load_t = loadTime;
        engine->ClearEvents();
        Trel_GM::Instance().StartGame(3);
        ASSERT_TRUE(engine->StepUntil([this] { return Recorded("LoadingConnectingStartServer()"); }, 300));
        if (loadTime <= 0) {
            EXPECT_EQ(IndexOf("progressComplete_Event()"), IndexOf("LoadingConnectingStartServer()") + 1);
            continue;
        }
        EXPECT_FALSE(Recorded("progressComplete_Event()"));
        engine->StepTime(loadTime - 0.1f);
        EXPECT_FALSE(Recorded("progressComplete_Event()"));
        engine->StepTime(0.2f);
        EXPECT_TRUE(Recorded("progressComplete_Event()"));
    }
}

// The user properties of a start: the full set once per install, then only the operating flag.
TEST_F(GameManagerTest, StartUpReportsTheGroupsValuesOnceThenTheOperatingFlag) {
    struct Case {
        int group;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> common = {"rc_mode_unlock", "rc_ad", "rc_speed", "rc_load_t", "rc_policecar"};
    auto with = [&](std::vector<std::string> head) {
        head.insert(head.end(), common.begin(), common.end());
        return head;
    };
    const std::vector<std::string> base = {"game_performance", "device_memory", "is_firebase", "rc_version"};
    auto keysOf = [](const Vorlix::KVItems& items) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : items) keys.push_back(key);
        return keys;
    };
    std::vector<std::string> g1 = base, g2 = base, g3 = base;
    g2.insert(g2.end(), {"rc_normal", "rc_policenew2"});
    g3.insert(g3.end(), {"rc_normal"});
    for (const Case& c : {Case{1, with(g1)}, Case{2, with(g2)}, Case{3, with(g3)}}) {
        SCOPED_TRACE(c.group);
        TearDown();
        SetUp();
        UseScriptedChannel(c.group);
        Boot();
        ASSERT_TRUE(engine->StepUntil([this] { return !channel().properties.empty(); }, 300));
        EXPECT_EQ(keysOf(channel().properties.front()), c.keys);
        EXPECT_TRUE(eng::Preferences::Current().HasKey("first_report"));
    }
    // The same install again: only the operating flag beside the device.
    channel().properties.clear();
    Trel_GM::Instance().SendFirstReport("A");
    ASSERT_EQ(channel().properties.size(), 1u);
    EXPECT_EQ(keysOf(channel().properties.front()),
              (std::vector<std::string>{"game_performance", "device_memory", "is_firebase_active"}));
}

}  // namespace
}  // namespace flowtest
