#pragma once
// The game manager: waits for the channel SDK, runs the start-up steps, grades the device and
// switches scenes by a numeric code. It pauses the game while the network is gone and counts down
// a reconnect, saves on focus loss and answers the channel's background/foreground callback.
// The values below are what the rest of the game reads of it.

#include "core/Analysis.h"
#include "core/ComponentSingleton.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "screens/INetworkRetry.h"

#include <memory>
#include <string>

class ProcessQueue;

class Trel_GM : public ComponentSingleton<Trel_GM>, public INetworkRetry {
public:
    static constexpr const char* kMainScene = "scenes/Main";
    static constexpr const char* kGameScene = "scenes/Game";
    // Main-menu fake progress: one step per this many seconds of game time.
    static constexpr float kMenuProgressStep = 0.02f;
    // Menus report completion this long after their scene has loaded.
    static constexpr float kMenuCompleteDelay = 3.0f;
    // A failed sign-in is tried again after these real-time waits, then play goes on unsigned.
    static constexpr float kSignInRetryWaits[] = {2.0f, 4.0f, 8.0f};

    // Level index of the next or current run (0-based).
    int currentLevelID = 0;
    // Device tier: "low", "mid" or "high", and 1, 2 or 3.
    std::string memoryLevel = "high";
    int memoryLevelInt = 0;
    eng::Ref<Analysis> analysis;
    // A full-screen advert is on screen.
    bool focus_inter = false;

    // True until the first run's weather has been chosen.
    static inline bool firstGame = true;
    // 1 while the game scene shows, 0 in the main menu.
    static inline int SceneInt = 0;
    static inline bool isJumpApp = false;
    static inline bool firstMain = false;
    static inline int failLevel = 0;
    static inline int lianxi_fail = 0;
    static inline bool Step8_2Frist = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

    // Switches scene by code: 1 run, 2 main menu, 3 replay, 4 mode selection (2 while normal play
    // is locked), 5 first run in the test group's mode. Other codes do nothing.
    void StartGame(int code);
    // True when the channel reports a network; else stops time, opens the network error screen
    // and answers false.
    bool CheckNetwork();
    // The network error screen's retry: a fresh reconnect countdown.
    void OnNetworkLost() override;

    // The level of the next run from the save for GameStateData.gameMode, then a fresh run state;
    // Career also takes location, time of day and two-way from the level definition.
    void SetLevelForMode();
    // Grades the device by its memory (the system's answer) into memoryLevel / memoryLevelInt
    // and the quality level.
    void DetectDeviceTier();
    void DetectDeviceTier(int memoryMB);

    // The channel's background/foreground callback.
    void OnAppInOut(const std::string& message);
    // The remote configuration's answer: the user properties of the start.
    void SendFirstReport(const std::string& groupTag);

    int SceneCode() const { return sceneCode; }
    int ReconnectLeft() const { return reconnectLeft; }

private:
    void RequestSdk();
    eng::Routine RetrySignInRoutine(float seconds);
    void OnSdkReady();
    void OnSdkFailed();
    eng::Routine FirstRunRoutine();
    eng::Routine InitGameRoutine();
    void OnLoadingDone();
    eng::Routine LoadMainSceneRoutine();
    eng::Routine ReconnectCountdownRoutine();
    void OnMainSceneLoaded();
    void OnModeSelectSceneLoaded();
    void OnGameSceneLoaded();
    void BroadcastCompleteAfter(float seconds);

    bool initialised = false;
    bool sdkRequested = false;
    bool sdkReady = false;
    bool configReady = false;
    bool remoteAnswered = false;
    int sceneCode = 0;
    int reconnectSeconds = 5;
    int reconnectLeft = 0;
    int signInAttempts = 0;
    eng::RoutineHandle reconnectRoutine;
    eng::RoutineHandle signInRoutine;
    eng::RoutineHandle initRoutine;
    eng::RoutineHandle firstRunRoutine;
    eng::RoutineHandle mainSceneRoutine;
    eng::RoutineHandle completeTimer;
    std::shared_ptr<ProcessQueue> queue;
};
