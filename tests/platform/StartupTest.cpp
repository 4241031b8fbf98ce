// Start-up on the shipped assets with the default channel: sign-in, the loading steps beside the
// remote configuration, and a start-up asset that will not load.

#include "PlatformFixture.h"

#include "core/AtlasManager.h"
#include "core/EventNames.h"
#include "core/LanguageManager.h"
#include "core/LoadAtlasConfigStep.h"
#include "core/LoadCoreConfigStep.h"
#include "core/ProcessQueue.h"
#include "core/RemoteConfigStep.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "platform/DemoSdk.h"
#include "platform/M_Sdk.h"
#include "platform/ToastGUI.h"

#include "engine/prefs/Preferences.h"

using namespace Vorlix;

namespace {

class StartupTest : public platformtest::PlatformFixture {
protected:
    void SetUp() override {
        // The base SetUp creates the engine, so it has to run before any event can be recorded.
        PlatformFixture::SetUp();
        engine->RecordEvent<float>(Events::ProgressUpdate);
        engine->RecordEvent<std::string>(Events::ProgressLoadingTxt);
    }
};

TEST_F(StartupTest, TheStepsLoadTheConfigurationAndSavesBesideTheRemoteRequest) {
    bool ready = false, failed = false;
    // No frame is stepped before the checks, so InitSdk must report ready before it returns.
    M_Sdk::Instance().InitSdk([&] { ready = true; }, [&] { failed = true; });
    ASSERT_NE(dynamic_cast<DemoSdk*>(VorlixSdk::Instance().Sdk()), nullptr);
    ASSERT_TRUE(ready);
    EXPECT_FALSE(failed);

    bool constants = false;
    M_Excel::InitComConstant([&] { constants = true; });
    // The constants are waited for on their own, so they are in place before the loading steps
    // begin.
    ASSERT_TRUE(engine->StepUntil([&] { return constants; }));

    ProcessQueue queue;
    queue.Enqueue(std::make_shared<LoadCoreConfigStep>());
    queue.Enqueue(std::make_shared<LoadAtlasConfigStep>());
    std::optional<std::string> group;
    // The request starts before the queue runs, so both are under way together. The wait below
    // needs both answers, in whichever order they come.
    RemoteConfigManager::Instance().Load([&](const std::string& tag) { group = tag; });
    bool done = false;
    queue.Run([&] { done = true; });
    ASSERT_TRUE(engine->StepUntil([&] { return done && group; }, 1200));

    const std::string txt3 = LanguageManager::Instance().GetText("txt3");
    EXPECT_FALSE(txt3.empty());
    // A text equal to its own key would mean that the lookup found no entry.
    EXPECT_NE(txt3, "txt3");
    // The list must match exactly and in order. It also shows that the remote request, called
    // directly and not through its step, adds no progress event of its own.
    EXPECT_EQ(engine->events(),
              (std::vector<std::string>{"progressUpdate_Event(0.2)", "progressUpdate_Event(0.4)",
                                        "progressLoadingTxt_Event(" + txt3 + ")", "progressUpdate_Event(0.5)",
                                        "progressUpdate_Event(0.7)"}));

    ASSERT_NE(M_Excel::coreSoConfig, nullptr);
    EXPECT_NE(M_Excel::coreSoConfig->gameTotal_SO, nullptr);
    EXPECT_NE(M_Excel::noviceGuide_SO, nullptr);
    EXPECT_NE(AtlasManager::Instance().atlasSoConfig, nullptr);
    ASSERT_NE(PlayerDataStore::Instance().DPlayer, nullptr);

    eng::Preferences& prefs = eng::Preferences::Current();
    // Every save section has to be written by the time loading ends, even on a first start in an
    // empty data folder.
    for (const char* section : {SaveSectionNames::PLAYER, SaveSectionNames::COMMON, SaveSectionNames::GUIDE}) {
        SCOPED_TRACE(section);
        EXPECT_FALSE(prefs.GetString(section).empty());
    }
    // The default channel answers nothing: this start runs on defaults, the group is fixed.
    EXPECT_EQ(*group, "c");
    // The version is stored although no answer came, while the operation key is left unwritten.
    EXPECT_EQ(prefs.GetInt(RemoteConfigManager::kVersionKey, 0), 2);
    EXPECT_FALSE(prefs.HasKey(RemoteConfigManager::kOperationKey));
}

TEST_F(StartupTest, TheRemoteConfigurationStepFinishesWithTheAnswer) {
    ProcessQueue queue;
    queue.Enqueue(std::make_shared<RemoteConfigStep>());
    bool done = false;
    queue.Run([&] { done = true; });
    ASSERT_TRUE(engine->StepUntil([&] { return done; }, 1200));
    // The loading flag must already be down when the queue reports that it is done.
    EXPECT_FALSE(RemoteConfigManager::yk_loading);
    EXPECT_EQ(engine->events(), (std::vector<std::string>{"progressLoadingTxt_Event(Game Player Initialization...)",
                                                          "progressUpdate_Event(0.7)"}));
}

TEST_F(StartupTest, AStartUpAssetThatWillNotLoadStopsStartUpWithAnErrorAndTheToast) {
    // The address is changed on this one step object, so the failure comes from a name that
    // matches no asset.
    auto core = std::make_shared<LoadCoreConfigStep>();
    core->address = "config/NoSuchCoreConfig";
    auto atlas = std::make_shared<LoadAtlasConfigStep>();
    atlas->address = "config/NoSuchAtlasConfig";
    const std::vector<std::pair<std::shared_ptr<LoadingStep>, std::string>> cases = {{core, core->address},
                                                                                       {atlas, atlas->address}};
    for (const auto& [step, address] : cases) {
        SCOPED_TRACE(address);
        // The log is cleared for each step, so the single "start-up stopped" counted below belongs
        // to the current one.
        logs().Clear();
        ProcessQueue queue;
        queue.Enqueue(step);
        bool done = false;
        queue.Run([&] { done = true; });
        // Ten frames give the load time to fail. The queue must then stay on the failed step;
        // calling done would let start-up go on without its configuration.
        engine->Step(10);
        EXPECT_FALSE(done);
        EXPECT_EQ(logs().Count("start-up stopped"), 1u);
        EXPECT_TRUE(logs().Contains(eng::LogLevel::Error, "start-up stopped: the asset " + address));
        ASSERT_NE(ToastGUI::Existing(), nullptr);
        EXPECT_TRUE(ToastGUI::Existing()->IsPlaying);
        // The toast from the first step may still be showing in the second pass, so finding the
        // new address proves that its text was replaced.
        EXPECT_NE(ToastGUI::Existing()->TxtContent.find(address), std::string::npos);
    }
}

}  // namespace
