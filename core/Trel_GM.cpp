/*
 * Carries the game from sign-in to its first scene, and then through scene switches, network loss
 * and focus changes. Start-up is a chain in which each stage starts the next: OnEnable,
 * RequestSdk, OnSdkReady, InitGameRoutine and then OnLoadingDone, which branches to the first run
 * or the menu. Callbacks and routines meet through flags on the manager, such as configReady and
 * remoteAnswered, and callbacks that need the manager look it up through an eng::Ref and do
 * nothing when it is gone. Progress goes out as EventBus broadcasts, not as calls on a loading
 * screen.
 */
#include "core/Trel_GM.h"

#include "core/AssetLoader.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/DelayTimer.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/GameStarter.h"
#include "core/LanguageManager.h"
#include "core/LoadAtlasConfigStep.h"
#include "core/LoadCoreConfigStep.h"
#include "core/M_WebRequest.h"
#include "core/ProcessQueue.h"
#include "core/SceneLoader.h"
#include "core/UIManager.h"
#include "data/CareerLevelFactory.h"
#include "data/ControlSettings.h"
#include "data/M_Excel.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/system/SystemInfo.h"
#include "engine/time/Time.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "platform/DicItems.h"
#include "platform/EventTracker.h"
#include "platform/M_Sdk.h"
#include "platform/VorlixSdk.h"
#include "screens/IDelayedInterstitial.h"
#include "screens/IModeSelectTopBar.h"
#include "screens/IStartupPopups.h"
#include "screens/ITopBarView.h"

#include <fmt/format.h>

namespace {

constexpr const char* kFirstReportKey = "first_report";

// Opens a screen by name; one that cannot open is logged and the flow goes on through onDone.
void OpenScreen(const std::string& name, UILayer layer, std::function<void(BaseUI&)> onOpened = {},
                std::function<void()> onFailed = {}) {
    UIManager::Instance().Open(name, int(layer), {}, std::move(onOpened), [name, onFailed = std::move(onFailed)] {
        Debugger::LogWarning(fmt::format("Trel_GM: screen {} cannot open; going on without it", name));
        if (onFailed) onFailed();
    });
}

// The operations a later screen offers through its interface; a screen without it is logged.
template <class I>
I* ScreenAs(BaseUI& screen, const char* what) {
    // Null when the screen lacks the interface, so callers test the result before using it.
    I* typed = dynamic_cast<I*>(&screen);
    if (!typed) Debugger::LogWarning(fmt::format("Trel_GM: {} does not offer {}; skipped", screen.gameObject().name(), what));
    return typed;
}

// {1, 5, 10} gives "1|5|10", and an empty list gives an empty text.
std::string JoinInts(const std::vector<int>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += '|';
        out += std::to_string(values[i]);
    }
    return out;
}

// Only the type NO counts as gone; whatever else the SDK answers counts as a network.
bool NetworkGone() { return Vorlix::VorlixSdk::Instance().GetNetworkType() == Vorlix::NetworkType::NO; }

}  // namespace

void Trel_GM::Awake() {
    if (initialised) return;
    initialised = true;
    RegisterInstance();
    eng::Log::Info("Trel_GM", "<color=#00FF0B> GM============</color>");
    if (eng::Transform* root = GameStarter::Tr.Get()) {
        // The app's own manager: a minimised window steps no game time, and the manager lives
        // with the kept root.
        eng::Engine::Current().SetRunInBackground(false);
        transform().SetParent(root, false);
    }
    if (!eng::AudioListener::Active()) gameObject().AddComponent<eng::AudioListener>();
    // The first scene's starter puts the frame-rate meter beside the manager.
    if (!analysis) analysis = gameObject().GetComponent<Analysis>();
    // Paired with the Unbind in OnDestroy, so no binding to a destroyed manager stays behind.
    INetworkRetry::Bind(this);
}

void Trel_GM::OnEnable() {
    // Only the manager the first scene's starter made runs start-up; one made on first use (the
    // direct start, tests) is a plain holder of the values above.
    if (sdkRequested || !GameStarter::Tr) return;
    // Stays set, so disabling and enabling the object again does not sign in a second time.
    sdkRequested = true;
    RequestSdk();
}

void Trel_GM::OnDestroy() { INetworkRetry::Unbind(this); }

void Trel_GM::RequestSdk() {
    eng::Ref<Trel_GM> self = this;
    M_Sdk::Instance().InitSdk(
        [self] {
            if (Trel_GM* gm = self.Get()) gm->OnSdkReady();
        },
        [self] {
            if (Trel_GM* gm = self.Get()) gm->OnSdkFailed();
        });
}

eng::Routine Trel_GM::RetrySignInRoutine(float seconds) {
    co_await eng::WaitRealSeconds(seconds);
    RequestSdk();
}

// signInAttempts is both the index of the next wait and the count of retries used. With three
// waits, failures one to three would use entries 0, 1 and 2, and the fourth would go on to
// OnSdkReady, so start-up does not depend on a successful sign-in.
void Trel_GM::OnSdkFailed() {
    constexpr int retries = int(std::size(kSignInRetryWaits));
    if (signInAttempts < retries) {
        float wait = kSignInRetryWaits[signInAttempts++];
        Debugger::LogWarning(fmt::format("Trel_GM: sign-in failed; trying again in {} s", wait));
        signInRoutine = StartRoutine(RetrySignInRoutine(wait));
        return;
    }
    Debugger::LogWarning("Trel_GM: sign-in failed after every retry; playing on without it");
    OnSdkReady();
}

void Trel_GM::OnSdkReady() {
    // Reached from a successful sign-in and from the last failed one; the flag lets only the first
    // of them start the initialisation.
    if (sdkReady) return;
    sdkReady = true;
    eng::Ref<Trel_GM> self = this;
    // The callback only raises configReady, which InitGameRoutine polls once a frame, so the
    // answer may come at once or many frames later.
    M_Excel::InitComConstant([self] {
        if (Trel_GM* gm = self.Get()) gm->configReady = true;
    });
    initRoutine = StartRoutine(InitGameRoutine());
}

eng::Routine Trel_GM::InitGameRoutine() {
    while (!configReady) co_await eng::NextFrame();
    // Runs before the remote config is requested, because SendFirstReport puts memoryLevel into
    // its report.
    DetectDeviceTier();
    Debugger::Log("InitGame=====");
    ControlSettings::Load();
    queue = std::make_shared<ProcessQueue>();
    queue->Enqueue(std::make_shared<LoadCoreConfigStep>());
    queue->Enqueue(std::make_shared<LoadAtlasConfigStep>());
    UIManager::Instance().RegisterExisting();
    eng::Ref<Trel_GM> self = this;
    // Started here but not waited for: the loading queue runs beside it, and FirstRunRoutine and
    // LoadMainSceneRoutine each wait for yk_loading to end.
    RemoteConfigManager::Instance().Load([self](const std::string& groupTag) {
        Trel_GM* gm = self.Get();
        if (!gm) return;
        // Until this is set OnAppInOut ignores its messages.
        gm->remoteAnswered = true;
        gm->SendFirstReport(groupTag);
    });
    M_WebRequest& web = M_WebRequest::Instance();
    if (eng::Transform* root = GameStarter::Tr.Get()) web.transform().SetParent(root, false);
    queue->Run([self] {
        if (Trel_GM* gm = self.Get()) gm->OnLoadingDone();
    });
}

void Trel_GM::OnLoadingDone() {
    Debugger::Log("LoadingGame==========");
    PlayerDataStore& store = PlayerDataStore::Instance();
    D_Common* common = store.DCommon.get();
    if (!common) Debugger::LogError("Trel_GM: the COMMON record is not loaded; starting as a later start");
    if (common && common->first_game) {
        firstGame = true;
        // Cleared and saved before a screen or scene is opened, so a first run broken off during
        // loading counts as a later start next time.
        common->first_game = false;
        store.Save(SaveSectionNames::COMMON);
        EventBus& bus = EventBus::Instance();
        // The first run shows full progress at once because its path has no stepped progress; the
        // menu path starts from 0 and LoadMainSceneRoutine counts it up.
        bus.Broadcast(Events::ProgressUpdate, 1.0f);
        bus.Broadcast(Events::ProgressLoadingTxt, LanguageManager::Instance().GetText("txt5"));
        currentLevelID = 0;
        eng::Ref<Trel_GM> self = this;
        // The first run's mode is the stored group's, so the remote answer (or its time-out)
        // comes first.
        auto start = [self] {
            if (Trel_GM* gm = self.Get()) gm->firstRunRoutine = gm->StartRoutine(gm->FirstRunRoutine());
        };
        // start is passed for both outcomes, so the first run goes on even when U_Loading cannot
        // open.
        OpenScreen("U_Loading", UILayer::Bot, [start](BaseUI&) { start(); }, start);
        if (store.DNoviceGuide) store.DNoviceGuide->step1 = false;
    } else {
        if (store.DNoviceGuide) store.DNoviceGuide->step1 = true;
        EventBus::Instance().Broadcast(Events::ProgressUpdate, 0.0f);
        mainSceneRoutine = StartRoutine(LoadMainSceneRoutine());
    }
    eng::Ref<Trel_GM> self = this;
    Vorlix::VorlixSdk::Instance().SetInOutCallback([self](const std::string& message) {
        if (Trel_GM* gm = self.Get()) gm->OnAppInOut(message);
    });
}

eng::Routine Trel_GM::FirstRunRoutine() {
    while (RemoteConfigManager::yk_loading) co_await eng::NextFrame();
    // Code 5 makes StartGame take the mode from the remote group instead of using the one already
    // set.
    StartGame(5);
}

eng::Routine Trel_GM::LoadMainSceneRoutine() {
    OpenScreen("U_TopBar", UILayer::Mid);
    // The menu's template loads beside the scene; its popups start once it is in.
    struct Menu {
        eng::Ref<BaseUI> screen;
        bool settled = false;
    };
    // Shared with the callbacks, because the screen may answer after this routine has ended, as
    // when the scene load fails.
    auto menu = std::make_shared<Menu>();
    OpenScreen(
        "U_Main", UILayer::Top,
        [menu](BaseUI& screen) {
            menu->screen = &screen;
            menu->settled = true;
        },
        [menu] { menu->settled = true; });
    float p = 0;
    // Activation is off, so the loaded scene is held until AllowActivation below. That leaves time
    // for the progress to fill and for the menu's popups to be queued before the scene comes in.
    eng::SceneLoadHandle load = AssetLoader::Instance().LoadSceneAsync(kMainScene, eng::LoadSceneMode::Single, false);
    EventBus& bus = EventBus::Instance();
    bus.Broadcast(Events::ProgressLoadingTxt, LanguageManager::Instance().GetText("txt5"));
    while (true) {
        if (load->Failed()) co_return;  // logged by the loader
        const bool loaded = load->IsHeld() || load->IsDone();
        // The progress is paced, not measured: each step adds 0.001 while the remote config is
        // pending, 0.005 while the scene loads and 0.06 once both are ready. If both are ready at
        // 0.5, eight steps bring it to 0.98, and the next pass is over 0.95 and finishes.
        if (RemoteConfigManager::yk_loading) {
            p += 0.001f;
        } else if (loaded && p >= 0.95f) {
            while (!menu->settled) co_await eng::NextFrame();
            // Null when the menu could not open or has gone since; the scene is let in all the
            // same, only without popups.
            if (BaseUI* screen = menu->screen.Get()) {
                if (IStartupPopups* popups = ScreenAs<IStartupPopups>(*screen, "the start-up popups")) {
                    popups->EnqueueStartupPopups();
                    popups->ShowNextPopup();
                }
            }
            load->AllowActivation();
            co_return;
        } else if (loaded) {
            p += 0.06f;
            bus.Broadcast(Events::ProgressLoadingTxt, LanguageManager::Instance().GetText("txt4"));
        } else {
            p += 0.005f;
        }
        bus.Broadcast(Events::ProgressUpdate, p);
        co_await eng::WaitSeconds(kMenuProgressStep);
    }
}

// Stores the code and loads its scene: 2 opens the menu, 4 the mode selection, 1 and 3 a run in
// the mode already set, and 5 a run in the mode of the remote group. An unlisted code is stored
// too but loads nothing.
void Trel_GM::StartGame(int code) {
    sceneCode = code;
    eng::Ref<Trel_GM> self = this;
    // Turns a member function into a load callback that runs it only while the manager still
    // exists.
    auto after = [self](void (Trel_GM::*step)()) {
        return [self, step] {
            if (Trel_GM* gm = self.Get()) (gm->*step)();
        };
    };
    SceneLoader& loader = SceneLoader::Instance();
    switch (code) {
    case 4:
        if (!RemoteConfigManager::Instance().IsNormalUnlocked()) {
            // Mode selection is still locked, so the request becomes the menu and sceneCode is
            // changed to match what really opens.
            sceneCode = 2;
            loader.LoadScene(kMainScene, after(&Trel_GM::OnMainSceneLoaded));
        } else {
            loader.LoadScene(kMainScene, after(&Trel_GM::OnModeSelectSceneLoaded));
        }
        break;
    case 2:
        loader.LoadScene(kMainScene, after(&Trel_GM::OnMainSceneLoaded));
        break;
    case 5: {
        RemoteConfigManager& remote = RemoteConfigManager::Instance();
        // Set before SetLevelForMode, which reads the mode to choose the level. A group that is
        // neither 2 nor 3 plays Career.
        GameStateData::gameMode = remote.IsGroup2() ? GameMode::TimeTrial : remote.IsGroup3() ? GameMode::Boss : GameMode::Career;
        SetLevelForMode();
        loader.LoadScene(kGameScene, after(&Trel_GM::OnGameSceneLoaded));
        break;
    }
    case 1:
    case 3:
        if (AudioManager::HasInstance()) AudioManager::Instance().StopMusic();
        SetLevelForMode();
        loader.LoadScene(kGameScene, after(&Trel_GM::OnGameSceneLoaded));
        break;
    default:
        Debugger::LogWarning(fmt::format("StartGame: no scene for code {}", code));
        break;
    }
}

void Trel_GM::BroadcastCompleteAfter(float seconds) {
    // Drops a completion still pending from an earlier scene, so two quick scene changes send
    // ProgressComplete once, timed from the later one. Zero or less sends it at once.
    completeTimer.Stop();
    if (seconds <= 0) {
        EventBus::Instance().Broadcast(Events::ProgressComplete);
        return;
    }
    completeTimer = DelayTimer::Delay(*this, seconds, [] { EventBus::Instance().Broadcast(Events::ProgressComplete); });
}

void Trel_GM::OnMainSceneLoaded() {
    OpenScreen("U_TopBar", UILayer::Mid);
    OpenScreen("U_Main", UILayer::Top);
    UIManager::Instance().Close("U_Gameplay", true);
    // Sent without waiting for the two screens to open, unlike OnGameSceneLoaded, which ties the
    // event to its HUD.
    EventBus::Instance().Broadcast(Events::LoadingConnectingStartServer);
    BroadcastCompleteAfter(kMenuCompleteDelay);
}

void Trel_GM::OnModeSelectSceneLoaded() {
    UIManager::Instance().Close("U_Gameplay", true);
    auto openSelect = [] {
        OpenScreen("U_GameSelect", UILayer::Top, [](BaseUI& screen) {
            if (auto* select = ScreenAs<IModeSelectTopBar>(screen, "SetTopBarState")) select->SetTopBarState(TopBarView::GameModePanel);
        });
    };
    // U_GameSelect is asked for only after U_TopBar has opened or failed, so the two keep their
    // order and a missing top bar does not block the selection.
    OpenScreen(
        "U_TopBar", UILayer::Mid,
        [openSelect](BaseUI& screen) {
            if (auto* bar = ScreenAs<ITopBarView>(screen, "SetView")) bar->SetView(TopBarView::GameModePanel);
            openSelect();
        },
        openSelect);
    EventBus::Instance().Broadcast(Events::LoadingConnectingStartServer);
    BroadcastCompleteAfter(kMenuCompleteDelay);
}

void Trel_GM::OnGameSceneLoaded() {
    eng::Ref<Trel_GM> self = this;
    // The HUD hears the run begin, so the event waits for it to be registered.
    auto connected = std::make_shared<bool>(false);
    // May be called twice, by the answer of the open and by the check at the end; the shared flag
    // lets only the first call broadcast. The delay before completion comes from the remote
    // config.
    auto connect = [self, connected] {
        Trel_GM* gm = self.Get();
        if (!gm || *connected) return;
        *connected = true;
        EventBus::Instance().Broadcast(Events::LoadingConnectingStartServer);
        gm->BroadcastCompleteAfter(RemoteConfigManager::Instance().configs.rc_load_t);
    };
    // Read before the open, which may itself register the screen. For a HUD registered earlier the
    // event goes out right after the request, without waiting for the callback.
    const bool registered = UIManager::Instance().IsRegistered("U_Gameplay");
    OpenScreen("U_Gameplay", UILayer::Top, [connect](BaseUI&) { connect(); }, connect);
    if (registered) connect();
}

// Answers whether the network is there. When it is gone, game time stops and the error screen
// opens, but the countdown does not start here: OnNetworkLost does that, and its routine sets the
// time scale back to 1 once the network returns.
bool Trel_GM::CheckNetwork() {
    if (!NetworkGone()) return true;
    eng::Time::SetTimeScale(0);
    Debugger::Log("断网!!!");
    OpenScreen("U_NetError", UILayer::Bot);
    return false;
}

void Trel_GM::OnNetworkLost() {
    // Stops a countdown still running, so a second report starts over from reconnectSeconds
    // instead of having two routines lower the same counter.
    StopRoutine(reconnectRoutine);
    reconnectRoutine = StartRoutine(ReconnectCountdownRoutine());
    EventTracker::Track(EventTracker::network, "network_fail");
}

// Counts in real seconds, because CheckNetwork has set the time scale to 0. From 3 without a
// network it broadcasts 3, 2, 1 and 0, then ends and leaves the time scale as it is. The broadcast
// comes before the check, so a network that returns within the first second still sends 2.
eng::Routine Trel_GM::ReconnectCountdownRoutine() {
    EventBus& bus = EventBus::Instance();
    reconnectLeft = reconnectSeconds;
    bus.Broadcast(Events::OnReconnectNetWorkTimer, reconnectLeft);
    do {
        co_await eng::WaitRealSeconds(1.0);
        --reconnectLeft;
        bus.Broadcast(Events::OnReconnectNetWorkTimer, reconnectLeft);
        if (NetworkGone()) {
            Debugger::Log("断网中!!!");
        } else {
            Debugger::Log("网络恢复");
            UIManager::Instance().Close("U_NetError", true);
            EventTracker::Track(EventTracker::network, "network_success");
            eng::Time::SetTimeScale(1);
            co_return;
        }
    } while (reconnectLeft > 0);
}

void Trel_GM::OnAppInOut(const std::string& message) {
    PlayerDataStore* store = PlayerDataStore::HasInstance() ? &PlayerDataStore::Instance() : nullptr;
    // Ignored until the remote answer and the player record are in, and also at time scale 0, so
    // no further screen opens over a game that is already stopped, as after CheckNetwork.
    if (!remoteAnswered || RemoteConfigManager::yk_loading || !store || !store->DPlayer || eng::Time::TimeScale() == 0) return;
    Debugger::Log("ApplicationFocusListen===" + message);
    // Any SceneInt but 0 opens U_Pause, and 0 opens U_Setting; the opened screen is then asked for
    // its delayed interstitial if it offers one.
    if (SceneInt != 0) {
        OpenScreen("U_Pause", UILayer::Bot, [](BaseUI& screen) {
            if (SceneGameCtrol* run = SceneGameCtrol::TryGetInstance()) run->SetPaused(false, false);
            if (auto* pause = ScreenAs<IDelayedInterstitial>(screen, "ShowInterstitialDelayed")) pause->ShowInterstitialDelayed();
        });
    } else {
        OpenScreen("U_Setting", UILayer::Bot, [](BaseUI& screen) {
            if (auto* setting = ScreenAs<IDelayedInterstitial>(screen, "ShowInterstitialDelayed")) setting->ShowInterstitialDelayed();
        });
    }
}

// Losing focus saves the player and common records, since a mobile system may end an app in the
// background without a further call. Regaining it shows the reward toast if isJumpApp was set, and
// clearing the flag keeps it to one toast per jump.
void Trel_GM::OnApplicationFocus(bool focus) {
    if (!focus) {
        if (!PlayerDataStore::HasInstance()) return;
        PlayerDataStore& store = PlayerDataStore::Instance();
        store.Save(SaveSectionNames::PLAYER);
        store.Save(SaveSectionNames::COMMON);
        return;
    }
    if (isJumpApp) {
        UIManager::Instance().Toast("Congratulations on receiving the reward !");
        isJumpApp = false;
    }
}

// Sends the memory figures on every call, and the remote config values only on the first. The key
// in the preferences tells the two apart: once it is there, the short report goes out with
// is_firebase_active in place of is_firebase.
void Trel_GM::SendFirstReport(const std::string& groupTag) {
    RemoteConfigManager& remote = RemoteConfigManager::Instance();
    const RemoteConfigData& rc = remote.configs;
    const int memory = eng::SystemInfo::DeviceMemoryMB();
    DicItems items;
    items.Set("game_performance", memoryLevel);
    items.Set("device_memory", std::to_string(memory));
    eng::Preferences& prefs = eng::Preferences::Current();
    if (prefs.HasKey(kFirstReportKey)) {
        items.Set("is_firebase_active", int32_t(RemoteConfigManager::isOperation));
        M_Sdk::TrackUserProperty(items);
        return;
    }
    // Stored before the report is sent, so the full report is not repeated on a later start, even
    // if this one does not get through.
    prefs.SetInt(kFirstReportKey, 1);
    prefs.Save();
    items.Set("is_firebase", std::to_string(RemoteConfigManager::isOperation));
    items.Set("rc_version", groupTag);
    // Group 2 adds both values, group 3 only rc_normal, and other groups neither; the values after
    // this block go out for every group.
    if (remote.IsGroup2()) {
        items.Set("rc_normal", JoinInts(rc.rc_normal));
        items.Set("rc_policenew2", std::to_string(rc.rc_policenew2));
    } else if (remote.IsGroup3()) {
        items.Set("rc_normal", JoinInts(rc.rc_normal));
    }
    items.Set("rc_mode_unlock", JoinInts(rc.rc_mode_unlock));
    items.Set("rc_ad", rc.rc_ad);
    items.Set("rc_speed", rc.rc_speed);
    items.Set("rc_load_t", rc.rc_load_t);
    items.Set("rc_policecar", int32_t(rc.rc_policecar));
    M_Sdk::TrackUserProperty(items);
}

// Takes the level id from the player record by the current mode, then prepares the run's state.
// Boss has no level of its own in the record, so it keeps the id from before, as does a missing
// record. GameStateData::gameMode must therefore be set before the call.
void Trel_GM::SetLevelForMode() {
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    if (!player) Debugger::LogWarning("SetLevelForMode: the PLAYER record is not loaded, keeping the level id");
    switch (GameStateData::gameMode) {
    case GameMode::Career:
        if (player) currentLevelID = player->currentCareerLevel;
        break;
    case GameMode::Endless:
        if (player) currentLevelID = player->currentEndlessLevel;
        break;
    case GameMode::TimeTrial:
        if (player) currentLevelID = player->currentTimeTrailLevel;
        break;
    case GameMode::Boss:
        break;
    }
    eng::Log::Info("Trel_GM", "currentLevelID:{}", currentLevelID);
    // Comes before the career block, so that the level's location, time of day and traffic
    // direction are written onto the reset state. The other modes keep what the reset leaves.
    GameStateData::ResetRun();
    if (GameStateData::gameMode == GameMode::Career) {
        // Level ids count from 0 and the log from 1, so id 0 is logged as level 1.
        Debugger::Log(fmt::format("职业的关卡：{}", currentLevelID + 1));
        CareerLevelDefinition level = CareerLevelFactory::GetLevel(currentLevelID);
        GameStateData::location = static_cast<Location>(level.sceneID);
        GameStateData::timeOfDay = static_cast<TimeOfDay>(level.weatherID);
        GameStateData::difficultyMode = level.isTwoWay ? DifficultyMode::TwoWay : DifficultyMode::OneWay;
    }
    Debugger::Log(fmt::format("游戏模式：{}，地点:{}，天时：{},{}", ToString(GameStateData::gameMode), ToString(GameStateData::location),
                              ToString(GameStateData::timeOfDay), ToString(GameStateData::difficultyMode)));
}

void Trel_GM::DetectDeviceTier() { DetectDeviceTier(eng::SystemInfo::DeviceMemoryMB()); }

// 2499 MB is low, 2500 to 4999 mid, and 5000 or more high. Mid and high share quality level 2 and
// differ only in memoryLevel and memoryLevelInt, so code that must tell them apart reads those,
// not the quality level.
void Trel_GM::DetectDeviceTier(int memoryMB) {
    if (memoryMB < 2500) {
        memoryLevel = "low";
        memoryLevelInt = 1;
        eng::QualitySettings::SetLevel(1);
        Debugger::Log(fmt::format("  系统内存大小: {}MB 低端机", memoryMB));
    } else if (memoryMB < 5000) {
        memoryLevel = "mid";
        memoryLevelInt = 2;
        eng::QualitySettings::SetLevel(2);
        Debugger::Log(fmt::format("  系统内存大小: {}MB 中端机", memoryMB));
    } else {
        memoryLevel = "high";
        memoryLevelInt = 3;
        eng::QualitySettings::SetLevel(2);
        eng::Log::Info("Trel_GM", "  系统内存大小: {}MB 高端机", memoryMB);
    }
}
