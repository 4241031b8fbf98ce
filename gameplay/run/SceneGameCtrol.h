#pragma once
// The run controller: one per load of the game scene. Sets the run up for the selected mode
// (weather, player bike, road, traffic), waits for the HUD, then drives the run each physics step
// (distance, speed, score, timers, the mode's rules, overtakes and missions), ends it (revive,
// results, records, settlement screens) and dresses it (sun, fog, sky spin, road bend, speed
// lines). Run values go to the HUD over the event bus.

#include "core/BaseUI.h"
#include "core/ComponentSingleton.h"
#include "data/GameTotal_SO.h"
#include "data/Weathers_SO.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "gameplay/run/AutoDriveToggle.h"
#include "gameplay/run/MissionType.h"
#include "gameplay/run/ScoreBoost.h"
#include "gameplay/run/ScorePopupInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioSource;
class GameObject;
class Light;
class Material;
class ParticleSystem;
class PostProcessVolume;
class WorldBend;
}  // namespace eng

class MotorMover;
class IObstacleDirector;
enum class TrafficKind;

// What one physics step reads of the rider.
struct BikeSample {
    bool present = false;
    float speedKmh = 0;
    float maxSpeedKmh = 0;
    float x = 0;
    float z = 0;
    bool wheeling = false;
    bool opposite = false;
    bool gas = false;
};

class SceneGameCtrol : public ComponentSingleton<SceneGameCtrol> {
public:
    static constexpr const char* kEndMarkerAddress = "prefabs/END";
    static constexpr const char* kSpeedLinesAddress = "prefabs/car_wind";
    static constexpr float kStarTime = 15;

    // Scene references (set in the game scene).
    eng::Ref<eng::GameObject> directionalLight;
    eng::Ref<eng::GameObject> lensFlare;
    eng::Ref<eng::GameObject> post;
    eng::Ref<eng::GameObject> policeLight;

    // Run loop.
    bool isRunning = false;
    bool isPause = false;
    bool pop4Pause = false;
    eng::Ref<MotorMover> motorMover;
    float score = 0;
    float distanceInMeters = 0;
    float maxSpeedAchieved = 0;
    float speedOnCrash = -1;
    float totalWheelieTimer = 0;
    ScoreBoost scoreBoostState = ScoreBoost::None;
    float curHighSpeedTimer = 0, totalHighSpeedTimer = 0;
    float curOpposingLaneTimer = 0, totalOpposingLaneTimer = 0;
    float gamePlayTime = 0;
    float endlessNonThrottleTime = 0;
    int playerHp = 0;
    float bossTimeLeft = 0;
    int police_total_coin = 0;

    // Overtakes, combos and missions.
    int combo = 0;
    int maxCombo = 0;
    float comboTimer = 3.5f;
    int overtakeCount = 0;
    int overtakeCountOver200 = 0;
    float timeLeft = 100;
    float initialTime = 100;
    MissionType missionType = MissionType::Finish_in_Time;
    float taskDistance = 0;
    float targetCount = 0;
    int addTimerPoint = 0;
    float addTimer = 0;
    float leadTime = 0;
    bool isMissionCompleted = false;
    bool isMissionCompletedWithStar = false;
    std::vector<float> checkPointZList;
    std::vector<bool> checkPointPassedList;
    std::vector<int> progressMarks;

    // Run look.
    eng::Ref<eng::WorldBend> cwc;
    int curvedDirect = 0;
    float lensFlarePositionZ = 0;
    float currentRotation = 0;
    float spinSign = 1;
    float spinSpeed = 1;
    bool firstLevel3_weather = false;

    // --- called by other pieces ---
    void SetPaused(bool resume, bool guide);
    void SetRunning(bool run, bool guide);
    void ToggleAutoDrive(const std::function<void(bool)>& callback);
    void PlayHonk(TrafficKind kind);
    void SetLoopSound(bool on);
    void SetAmbientScale(float f);
    void SetSunColorScale(float f);
    const Weather& CurrentWeather() const { return weather; }
    bool HasObstacleDirector() const { return Director() != nullptr; }
    float GetNextObstacleZ() const;
    void Cleanup();
    void ShowTimeTrialGuideOnce();
    void ShowBossGuideOnce();
    void SetChaseSoundsMuted(bool muted);
    void ResetPoliceCoins() { police_total_coin = 0; }

    void OnOvertake(bool carLeftOfBike);
    void ResetMission();
    void ReportMissionProgress(int percent);

    void OnRevive(bool revive);
    void ApplyCrashPenalty();
    void GameOver();
    void ChangeBossHp(int delta);
    void EndBossRun(bool won, bool restoreBike);
    void UpdateBossTimer(float dt);
    void StoreRunResults();
    void SaveRecords();

    // The run's weather set-up and the sun's pitch (run start).
    void SetupWeather();
    void SetSunPitch();
    void SetupPostProcessing();
    void SetupBend();
    void DrawSkyboxSpin();
    void LoadSpeedLines();
    void UpdateSpeedLines(float speed, float maxSpeed, float dt);
    // The sky's spin of one frame (also called by Update).
    void SpinSkybox(float dt);

    // Whether the road bends this run, and whether weather effects start with it.
    bool BendEnabled() const { return bendEnabled; }
    bool EffectsChosen() const { return effectsChosen; }
    bool HudReady() const { return hudReady; }
    bool RunBegun() const { return runBegun; }
    float HorizontalBend() const { return horizontalBend; }
    float VerticalBend() const { return verticalBend; }
    AutoDriveToggle& autoDriveToggle() { return autoDrive; }

    void TryBeginRun();
    // The step loop and the overtake over a given rider sample (FixedUpdate and OnOvertake read
    // the motorbike).
    void StepWith(const BikeSample& bike, float dt);
    void OvertakeWith(bool carLeftOfBike, const BikeSample& bike);
    BikeSample ReadBike() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // The calls into the motorbike, traffic and road (kept in one file).
    IObstacleDirector* Director() const;
    void BindPlayer(eng::GameObject& bike);
    bool HasBike() const;
    void BikeRevive(bool keepSpeed);
    void BikeSetEngineSound(bool on);
    void BikeStartBlink();
    void BikeStopMove();
    void TrafficSelectRoadType();
    void TrafficInit(std::function<void()> done);
    void TrafficStop();
    // The traffic's lane layout; false when there is no traffic manager.
    bool TrafficLayout(TrafficSegment& out) const;
    void RoadLoad(std::function<void()> done);
    void RoadBindBike();
    void RoadRelease();

    eng::Routine RunStartRoutine();
    eng::Routine SpawnPlayer();
    void BeginBend();
    void UpdateBend(float dt);
    eng::Routine ResumeCountdown(bool guide);
    void StepBend(float dt);
    void MissionStep(float dt, const BikeSample& bike);
    void ComboUpkeep(float speed, float dt);
    void OpenSettlement(const std::string& name, UIArgs args);
    // Opens a screen by name on the Top layer.
    void OpenScreen(const std::string& name, UIArgs args, std::function<void(BaseUI&)> onOpened,
                    std::function<void()> onFailed);
    void BuildCheckpoints();
    void OnGameReadyCompleted();

    Weather weather;
    eng::Ref<eng::Light> sunLight;
    eng::Color initialAmbientColor{1, 1, 1, 1};
    eng::Color runSunColor{1, 1, 1, 1};
    float runSunIntensity = 1;
    std::string skyboxAddress;
    std::shared_ptr<eng::Material> skyboxMaterial;

    bool resumed = true;
    bool hudReady = false;
    bool loading = false;
    bool runBegun = false;
    bool effectsChosen = false;
    int readyCount = 0;
    bool bossRunEnded = false;
    int lastScoreShown = -1;
    float lastHonkTime = -1000;
    float scoreLogTimer = 0;

    bool bendEnabled = false;
    bool bendInProgress = false;
    eng::Vec2 bendIntervalRange{0, 0}, bendHoldRange{0, 0};
    float bendInterval = 0, bendTimer = 0, bendHoldTime = 0;
    float horizontalBend = 0, verticalBend = 0;

    eng::Ref<eng::ParticleSystem> speedLines;
    float speedLinesCountFactor = 1;
    eng::Color speedLinesStartColor{1, 1, 1, 1};

    eng::Ref<eng::AudioSource> countdownLoop;
    // Made by the seam's factory; owned by obsCtrl (a component of it, or kept alive by it).
    IObstacleDirector* obstacleDirector = nullptr;
    eng::Ref<eng::GameObject> obsCtrl;
    AutoDriveToggle autoDrive;
    eng::RoutineHandle resumeRoutine;
    enum class BendPhase { Idle, Toward, Hold, Back };
    BendPhase bendPhase = BendPhase::Idle;
    float bendElapsed = 0;
    eng::Vec2 bendTarget{0, 0};
    std::vector<eng::Ref<eng::GameObject>> endMarkers;
    std::string scoreText;
};
