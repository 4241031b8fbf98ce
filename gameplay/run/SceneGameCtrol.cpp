/*
 * Runs one motorbike run from scene load to settlement. A start routine chooses the weather,
 * spawns the bike, loads the road plus either traffic or a boss, reads the career level's goals
 * and then lets the run begin once the HUD has also reported ready. From there the fixed step
 * turns a bike sample into score, timers and mission progress, published through the event bus,
 * while the frame update only moves the sky and the road bend. GameStateData carries the mode, the
 * running or finished state and the final results to the rest of the game. Game over stores
 * results first, opens a settlement screen and then saves records. Cleanup must hand back what the
 * run loaded.
 */
#include "gameplay/run/SceneGameCtrol.h"

#include "core/AssetLoader.h"
#include "core/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/DelayTimer.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/Trel_GM.h"
#include "core/UIManager.h"
#include "data/CareerLevelFactory.h"
#include "data/ComConstant.h"
#include "data/ControlSettings.h"
#include "data/CoreSoConfig.h"
#include "data/D_Common.h"
#include "data/D_Player.h"
#include "data/M_Excel.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "data/SaveSectionNames.h"
#include "engine/asset/Template.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "gameplay/run/GameStateData.h"
#include "gameplay/run/RunRules.h"
#include "gameplay/run/RunSeams.h"
#include "gameplay/traffic/TrafficKind.h"
#include "platform/LevelEventReporter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view kTag = "SceneGameCtrol";
constexpr float kPlayerStartX = 1.48092f;
// In km/h. StepWith marks the run Finished when a bike sample exceeds this, so an absurd speed
// cannot go on earning distance and score.
constexpr float kSpeedGuardKmh = 450;
// Seconds an Endless run with manual throttle may go without gas before StepWith asks for game
// over. Any gas sets the count back to zero.
constexpr float kEndlessIdleLimit = 180;

// Falls back to default-built constants while the tables are not loaded. The fallback is static so
// the returned reference stays valid, and callers need no null check here, unlike with GameTotal.
const ComConstant& Constants() {
    static const ComConstant defaults;
    return M_Excel::comConstant ? *M_Excel::comConstant : defaults;
}

// Null until the core config is loaded, so every user has to test it: the spawn side, the sun
// pitch and the road bend each have their own way to go on without it.
const GameTotal_SO* GameTotal() {
    return M_Excel::coreSoConfig ? M_Excel::coreSoConfig->gameTotal_SO.get() : nullptr;
}

const RemoteConfigData& Remote() {
    return RemoteConfigManager::Instance().configs;
}

D_Player* Player() {
    return PlayerDataStore::Instance().DPlayer.get();
}

D_Common* Common() {
    return PlayerDataStore::Instance().DCommon.get();
}

bool MilesUnit() {
    return Constants().speedUnit == SpeedUnit::Mph;
}

// Answers 0 when there is no game manager, as MemoryTier does, so later code gets a plain number
// and never a missing object.
int CurrentLevelId() {
    Trel_GM* gm = Trel_GM::TryGetInstance();
    return gm ? gm->currentLevelID : 0;
}

int MemoryTier() {
    Trel_GM* gm = Trel_GM::TryGetInstance();
    return gm ? gm->memoryLevelInt : 0;
}

// The police's "fast" differs in test group 2 with the new police rules.
bool NewPoliceRules() {
    return RemoteConfigManager::Instance().IsGroup2() && Remote().rc_policenew1 == 1;
}

// Steps by at most maxDelta and lands exactly on the target instead of passing it. From 0 towards
// 1 with 0.3 it gives 0.3; from 0.8 it gives 1. UpdateBend relies on that exact landing, because
// it compares the result with the target using ==.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Alpha is scaled along with the colour channels.
eng::Color Scaled(const eng::Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a * f};
}

}  // namespace

// --- lifecycle -----------------------------------------------------------------------------

void SceneGameCtrol::Awake() {
    RegisterInstance();
    cwc = eng::WorldBend::Active();
    if (eng::GameObject* sun = directionalLight.Get()) sunLight = sun->GetComponent<eng::Light>();
    Trel_GM::SceneInt = 1;
    autoDrive = AutoDriveToggle{};
    scoreText.reserve(32);
    StartRoutine(RunStartRoutine());
}

void SceneGameCtrol::OnEnable() {
    EventBus::Instance().AddListener(Events::OnGameReadyCompleted, this, &SceneGameCtrol::OnGameReadyCompleted);
}

void SceneGameCtrol::OnDisable() {
    EventBus::Instance().RemoveListeners(this);
}

void SceneGameCtrol::OnDestroy() {
    // A scene left without Cleanup still hands the sky back.
    if (skyboxMaterial) {
        // The sky is cleared only if it is still this run's material, so a sky set by someone else
        // survives. It is taken out of the render settings before the loader gets it back. Cleanup
        // empties skyboxMaterial too, which keeps the release from happening twice.
        if (eng::RenderSettings::skybox() == skyboxMaterial) eng::RenderSettings::SetSkybox(nullptr);
        skyboxMaterial.reset();
        AssetLoader::Instance().Release<eng::Material>(skyboxAddress);
    }
}

IObstacleDirector* SceneGameCtrol::Director() const {
    // The director lives on "ObsCtrl"; gone with it.
    return obsCtrl ? obstacleDirector : nullptr;
}

// One of two callers of TryBeginRun. The HUD and the start routine finish in either order;
// whichever comes second starts the run.
void SceneGameCtrol::OnGameReadyCompleted() {
    hudReady = true;
    TryBeginRun();
}

// Works per rendered frame and touches only looks. The rules live in FixedUpdate, so score and
// timers advance in fixed steps whatever the frame rate is.
void SceneGameCtrol::Update() {
    if (isRunning && skyboxMaterial) SpinSkybox(eng::Time::DeltaTime());
    UpdateBend(eng::Time::DeltaTime());
}

void SceneGameCtrol::FixedUpdate() {
    StepWith(ReadBike(), eng::Time::FixedDeltaTime());
}

// --- start ---------------------------------------------------------------------------------

eng::Routine SceneGameCtrol::RunStartRoutine() {
    const GameMode mode = GameStateData::gameMode;
    eng::Log::Info(kTag, "game mode {}", ToString(mode));
    score = 0;
    distanceInMeters = 0;
    maxSpeedAchieved = 0;
    totalWheelieTimer = 0;
    curHighSpeedTimer = totalHighSpeedTimer = 0;
    curOpposingLaneTimer = totalOpposingLaneTimer = 0;
    gamePlayTime = 0;
    endlessNonThrottleTime = 0;
    combo = maxCombo = 0;
    overtakeCount = overtakeCountOver200 = 0;
    isMissionCompleted = isMissionCompletedWithStar = false;
    police_total_coin = 0;
    if (IPoliceChase* chase = RunSeam<IPoliceChase>::Get()) chase->BeginRun();
    loading = true;

    SetupWeather();
    // The rest of the scene (road, traffic, cameras) is built first: in a replay the templates
    // are cached and the loads below can answer at once, inside this scene's creation.
    co_await eng::NextFrame();
    co_await SpawnPlayer();
    if (!HasBike()) co_return;  // logged by SpawnPlayer: no rider, no run

    // The counter of Endless runs moves on at each start until it reads 4; from then on it is left
    // alone and the marker file is ensured instead.
    if (mode == GameMode::Endless) {
        if (D_Player* player = Player()) {
            if (player->GetEndlessNum() == 4)
                CommonUtils::EnsureMarkerFile();
            else
                player->SetEndlessNum();
        }
    }
    SetSunPitch();
    // Reset before RoadLoad because a cached road may answer at once, inside the call, and that
    // answer must be counted.
    readyCount = 0;
    // Loads answer later: a controller gone by then (scene unloaded) is not touched.
    const eng::Ref<SceneGameCtrol> self(this);
    auto ready = [self] {
        if (SceneGameCtrol* run = self.Get()) ++run->readyCount;
    };
    RoadLoad(ready);

    if (mode == GameMode::Boss) {
        IBossFight* boss = RunSeam<IBossFight>::Get();
        if (!boss) {
            eng::Log::Warning(kTag, "Boss run: no boss fight is available; the run does not begin");
            co_return;
        }
        // A boss run only picks the road type and never calls TrafficInit. Cleanup matches this by
        // leaving TrafficStop out for the Boss mode.
        TrafficSelectRoadType();
        // Shared with the answer, which may come after this routine has gone.
        struct SpawnAnswer {
            bool spawned = false, ok = false;
        };
        const auto answer = std::make_shared<SpawnAnswer>();
        boss->Spawn([answer](bool success) {
            answer->spawned = true;
            answer->ok = success;
        });
        // Waits for an answer of either kind. A failed spawn also sets spawned, so the routine
        // goes on to the check of ok below instead of hanging here.
        co_await eng::WaitUntil([answer] { return answer->spawned; });
        if (!answer->ok) {
            eng::Log::Error(kTag, "Boss run: the boss could not be spawned; the run does not begin");
            co_return;
        }
        const int bossLevel = Player() ? Player()->currentBossLevel : 0;
        playerHp = 3;
        // The time limit grows by a minute per boss level: level 0 gives 10 * 60 = 600 seconds,
        // level 2 gives 720.
        bossTimeLeft = float((bossLevel + 10) * 60);
        boss->Begin(bossLevel + 1);
        EventBus::Instance().Broadcast(Events::UpdatePlayerHpBar, playerHp);
    } else {
        TrafficInit(ready);
        // Two answers are awaited, one from RoadLoad and one from TrafficInit, since both were
        // given the same callback. The lane layout read further down needs them.
        co_await eng::WaitUntil([this] { return readyCount > 1; });
        const auto& rc = Remote();
        // One director serves both blocks and the plane, so having one does not mean both are on.
        // GetNextObstacleZ therefore checks rc_block again, and GameOver checks rc_plane again
        // before stopping the plane.
        if (RunRules::At(rc.rc_block, 0, 1) == 1 || RunRules::At(rc.rc_plane, 0, 1) == 1) {
            if (ObstacleDirectorSeam::factory) {
                eng::GameObject* obs = eng::GameObject::Create("ObsCtrl");
                obsCtrl = obs;
                obstacleDirector = ObstacleDirectorSeam::factory(*obs);
                if (IObstacleDirector* d = Director()) d->Init();
            } else {
                eng::Log::Info(kTag, "no obstacle director is available; the run goes without obstacles");
            }
        }
    }

    // The borders are written straight into GameStateData by RoadBorders. Without a layout the
    // call is skipped, and whatever borders were there before stay in force, which is what the
    // warning prints.
    TrafficSegment segment;
    if (TrafficLayout(segment) &&
        RunRules::RoadBorders(segment, GameStateData::difficultyMode, GameStateData::terrainLeftBorder,
                              GameStateData::terrainRightBorder)) {
        eng::Log::Info(kTag, "边界:terrainRightBorder {},terrainLeftBorder {}", GameStateData::terrainRightBorder,
                       GameStateData::terrainLeftBorder);
    } else {
        eng::Log::Warning(kTag, "no lane layout: the road borders stay {} and {}", GameStateData::terrainLeftBorder,
                          GameStateData::terrainRightBorder);
    }

    const CareerLevelDefinition level = CareerLevelFactory::GetLevel(CurrentLevelId());
    // Only Career takes its clock from the level; other modes start from 100. initialTime keeps
    // the starting value because timeLeft changes with overtakes, checkpoints and crashes, and
    // BuildCheckpoints needs the original.
    timeLeft = mode == GameMode::Career ? float(level.timerCount()) : 100.0f;
    initialTime = timeLeft;
    taskDistance = level.taskDis;
    targetCount = float(level.targetCount);
    addTimerPoint = level.addTimerPoint;
    addTimer = float(level.addTimer);
    leadTime = float(level.leadTime);
    // Checked before the cast, since a number outside 0 to 3 would match no case in MissionStep
    // and leave progress and remaining at 0, which reads as a finished mission.
    if (level.MissionType < 0 || level.MissionType > 3) {
        eng::Log::Error(kTag, "career level {}: mission type {} is unknown; Finish_in_Time is used", level.id,
                        level.MissionType);
        missionType = MissionType::Finish_in_Time;
    } else {
        missionType = MissionType(level.MissionType);
    }

    // Draws the bend timings before the run can begin. Bends stay off until bendEnabled is set
    // further down, as StepBend tests that flag first.
    SetupBend();
    eng::Log::Info(kTag, "距离:{},任务类型:{} ,时间:{}, GameStateData.terrainRightBorder {},GameStateData.terrainLeftBorder {}",
                   taskDistance, int(missionType), timeLeft, GameStateData::terrainRightBorder,
                   GameStateData::terrainLeftBorder);
    RoadBindBike();
    LevelEventReporter::ReportPhase(LevelPhase::start);

    eng::AudioSource* loop = gameObject().AddComponent<eng::AudioSource>();
    loop->SetLoop(true);
    // Kept silent at creation; SetLoopSound decides later whether it plays, according to the sound
    // setting.
    loop->playOnAwake = false;
    loop->SetClip(AudioManager::Instance().GetClip("countdown"));
    countdownLoop = loop;

    if (mode == GameMode::Career) {
        progressMarks.clear();
        // Needs taskDistance, addTimerPoint, addTimer and initialTime, all set above. Other
        // mission types have no distance finish and so get no markers.
        if (missionType == MissionType::Finish_in_Time) BuildCheckpoints();
    }
    // Must come before TryBeginRun, which refuses while loading is true. If the HUD is not ready
    // yet the call does nothing, and OnGameReadyCompleted makes it again later.
    loading = false;
    TryBeginRun();

    bendEnabled = RunRules::BendAllowed(mode, GameStateData::location, Remote().rc_is_curved, Remote().rc_curved,
                                        eng::Random::Global());
    SetupPostProcessing();
    if (NewPoliceRules())
        if (IPoliceChase* chase = RunSeam<IPoliceChase>::Get()) chase->SetHighSpeedThresholds(3, 8);
    DrawSkyboxSpin();
}

// Leaves the controller without a bike on every failure: an empty template name, a failed build or
// a template without a MotorMover. The caller tells success from failure by HasBike alone.
eng::Routine SceneGameCtrol::SpawnPlayer() {
    const int motoId = Player() ? Player()->currentMoto : 0;
    const MotorDefinition moto = MotorTable::GetMotor(motoId);
    eng::Log::Info(kTag, "SpawnPlayer=== {}", moto.template_1);
    if (moto.template_1.empty()) {
        eng::Log::Error(kTag, "motorbike {} names no template; no rider is spawned", motoId);
        co_return;
    }
    bool done = false;
    eng::Ref<eng::GameObject> spawned;
    AssetLoader::Instance().InstantiateWithCallbacks(
        "prefabs/" + moto.template_1, nullptr,
        [&done, &spawned](eng::GameObject* bike) {
            spawned = bike;
            done = true;
        },
        [&done] { done = true; });
    // Both callbacks set done, so a failed build ends the wait as well and is recognised by the
    // empty reference afterwards.
    co_await eng::WaitUntil([&done] { return done; });
    eng::GameObject* bike = spawned.Get();
    if (!bike) {
        eng::Log::Error(kTag, "motorbike template 'prefabs/{}' did not build; no rider is spawned", moto.template_1);
        co_return;
    }
    // The start lane is mirrored around x = 0: 1.48092 for right-hand traffic, -1.48092 when
    // driveOnLeft is set.
    const bool left = GameTotal() && GameTotal()->driveOnLeft;
    bike->transform().SetPosition({left ? -kPlayerStartX : kPlayerStartX, 0, 0});
    bike->transform().SetRotation(eng::Quat(1, 0, 0, 0));
    BindPlayer(*bike);
    if (!HasBike()) eng::Log::Error(kTag, "motorbike template 'prefabs/{}' has no MotorMover", moto.template_1);
}

// May be called at any time and more than once; it acts only when the HUD is ready, loading is
// over and a bike is bound. runBegun makes it act a single time, so the engine sound and weather
// effects are not started again.
void SceneGameCtrol::TryBeginRun() {
    if (!hudReady || loading || runBegun || !HasBike()) return;
    runBegun = true;
    EventBus::Instance().Broadcast(Events::GameReadyCompleted, false);
    BikeSetEngineSound(true);
    isRunning = true;
    if (effectsChosen)
        if (IRunLook* look = RunSeam<IRunLook>::Get()) look->StartWeatherEffects(firstLevel3_weather);
    eng::Log::Info(kTag, "OnGameReadyCompleted_Event");
}

// --- step loop -----------------------------------------------------------------------------

void SceneGameCtrol::StepWith(const BikeSample& bike, float dt) {
    // pop4Pause stops the whole step, broadcasts included. isPause, tested further down, stops
    // only the part that belongs to the mode.
    if (!isRunning || !bike.present || pop4Pause) return;
    const ComConstant& k = Constants();
    const GameMode mode = GameStateData::gameMode;
    const float speed = bike.speedKmh;
    bool fast = speed >= k.minOvertakeSpeed;
    // The newer police rules replace the configured overtake speed with 60 here. This changes the
    // boost, the high-speed timers and the WayHighTimer event, but not ComboUpkeep, which still
    // goes by minOvertakeSpeed.
    if (NewPoliceRules()) fast = speed >= 60;
    const bool opposite = bike.opposite;
    // Riding in the opposite lane earns timer seconds only above a minimum speed, while the score
    // boost below takes the plain lane flag.
    const bool oppositeCounts = opposite && speed >= k.oppositeLaneSpeed;
    auto& bus = EventBus::Instance();

    // Distance, score and timers move only while the state is Running. After a crash or a finish
    // they keep their last values, ready for StoreRunResults.
    if (GameStateData::gameState == GameState::Running) {
        distanceInMeters = bike.z;
        UpdateSpeedLines(speed, bike.maxSpeedKmh, dt);
        // The scene's bend controller may wake after this controller.
        if (!cwc) cwc = eng::WorldBend::Active();
        StepBend(dt);
        if (cwc) cwc->SetPivot({bike.x, 0, bike.z});
        if (mode != GameMode::TimeTrial) {
            // Clamped before the cast because turning a float beyond the int range into an int is
            // undefined. SaveRecords applies the same limits.
            const int shown = int(std::clamp(score, -2e9f, 2e9f));
            // The text is rebuilt only when the whole number changes, yet it is broadcast every
            // step, so a listener that joins late still gets the current score.
            if (shown != lastScoreShown) {
                // Short texts stay in the string's own buffer: no allocation per step.
                scoreText = CommonUtils::FormatThousands(shown);
                lastScoreShown = shown;
            }
            bus.Broadcast(Events::GameScore, scoreText);
        }
        // The unit is converted first and speedRatio applied after, for display only. With a ratio
        // of 1.5 a true 100 km/h shows as 150 in km/h. The rules below keep using the unscaled
        // km/h value.
        const float shownSpeed = (MilesUnit() ? CommonUtils::SpeedKmhToMph(speed) : speed) * k.speedRatio;
        bus.Broadcast(Events::MotoCurrentSpeed, shownSpeed);
        const float km = distanceInMeters * 0.001f;
        bus.Broadcast(Events::MotoDistanceTraveled, MilesUnit() ? CommonUtils::KmToMiles(km) : km);
        bus.Broadcast(Events::TaskDescrSchedule);

        // The state was tested at the top of this block, so the rest of the present step still
        // counts; from the next step on the block is skipped.
        if (speed > kSpeedGuardKmh) {
            GameStateData::gameState = GameState::Finished;
            eng::Log::Error(kTag, "speedKmh > 450 === {}", speed);
        }
        gamePlayTime += dt;
        // Kept as a member because OvertakeWith picks the popup's colour from it between steps.
        scoreBoostState = RunRules::BoostFor(mode, bike.wheeling, fast, opposite);
        // At 40 km/h or less neither the score nor the top speed moves, so rolling slowly earns
        // nothing.
        if (speed > 40) {
            score += RunRules::StepScore(mode, scoreBoostState, fast, opposite, speed);
            maxSpeedAchieved = std::max(maxSpeedAchieved, speed);
        }
        if (score > 1000000) {
            scoreLogTimer -= dt;
            if (scoreLogTimer <= 0) {
                eng::Log::Error(kTag, " score > 500000 === {}", score);
                scoreLogTimer = 0.5f;
            }
        }
        if (bike.wheeling) totalWheelieTimer += dt;
        ComboUpkeep(speed, dt);
        bus.Broadcast(Events::ComboOvertakeTxt, combo);
        // The cur timer measures the present unbroken stretch and drops to 0 when speed is lost;
        // the total keeps adding up for the settlement. The lane timers below follow the same
        // pattern.
        if (fast) {
            curHighSpeedTimer += dt;
            totalHighSpeedTimer += dt;
        } else {
            curHighSpeedTimer = 0;
        }
        if (oppositeCounts) {
            curOpposingLaneTimer += dt;
            totalOpposingLaneTimer += dt;
        } else {
            curOpposingLaneTimer = 0;
        }
    }
    bus.Broadcast(Events::WayHighTimer, fast);
    bus.Broadcast(Events::OppositeLaneTimer, oppositeCounts);

    // Only the mode's own clock waits for isPause. The events above have already gone out, so the
    // HUD stays up to date. OnRevive clears the flag.
    if (isPause) return;
    switch (mode) {
        case GameMode::TimeTrial:
            if (IPoliceChase* chase = RunSeam<IPoliceChase>::Get()) chase->Step(dt);
            break;
        case GameMode::Boss: UpdateBossTimer(dt); break;
        case GameMode::Endless:
            // Idle time counts only with manual throttle, where not pressing gas is the rider's
            // choice.
            if (ControlSettings::throttleType() == ThrottleType::Manual &&
                GameStateData::gameState == GameState::Running) {
                if (bike.gas) {
                    endlessNonThrottleTime = 0;
                } else {
                    endlessNonThrottleTime += dt;
                    if (endlessNonThrottleTime > kEndlessIdleLimit) {
                        bus.Broadcast(Events::HandleGameOver);
                        endlessNonThrottleTime = 200;
                    }
                }
            }
            break;
        case GameMode::Career: MissionStep(dt, bike); break;
    }
}

void SceneGameCtrol::ComboUpkeep(float speed, float dt) {
    if (speed < Constants().minOvertakeSpeed) combo = 0;
    if (comboTimer > 0)
        comboTimer -= dt;
    else if (combo > 0)
        combo = 0;
}

// --- overtakes and missions ----------------------------------------------------------------

void SceneGameCtrol::OnOvertake(bool carLeftOfBike) {
    const BikeSample bike = ReadBike();
    if (bike.present) OvertakeWith(carLeftOfBike, bike);
}

// The combo is raised before the points are worked out, so the first overtake of a series is
// scored with combo 1, not 0. Score, counters and maxCombo change in every mode; the switch only
// decides the extra reward and which popup is shown.
void SceneGameCtrol::OvertakeWith(bool carLeftOfBike, const BikeSample& bike) {
    const float speed = bike.speedKmh;
    comboTimer = 3.5f;
    ++combo;
    ++overtakeCount;
    if (speed >= 200) ++overtakeCountOver200;
    maxCombo = std::max(maxCombo, combo);
    const int points = RunRules::OvertakePoints(speed, combo, bike.wheeling, bike.opposite);
    score += float(points);
    // Side code for the popup: 0 when the car was on the left, 1 on the right. Checkpoint popups
    // use 2 instead.
    const int lrc = carLeftOfBike ? 0 : 1;
    auto& bus = EventBus::Instance();
    switch (GameStateData::gameMode) {
        case GameMode::Career: {
            if (bike.wheeling) {
                // In Career an overtake buys time: 0.3 seconds during a wheelie, otherwise 0.1.
                // Ten ordinary overtakes give back one second. The points are still added to the
                // score but are not what the popup shows.
                timeLeft += 0.3f;
                const eng::Color purple = CommonUtils::ParseHexColor("#A55BFF");
                bus.Broadcast(Events::AddScore, ScorePopupInfo(purple.r, purple.g, purple.b, purple.a, "+0.3s", lrc, true));
            } else {
                timeLeft += 0.1f;
                bus.Broadcast(Events::AddScore, ScorePopupInfo(0, 1, 0, 1, "+0.1s", lrc, false));
            }
            break;
        }
        case GameMode::TimeTrial:
            // The same 7 appears in the popup text, so the two have to be changed together.
            police_total_coin += 7;
            bus.Broadcast(Events::AddCoin, ScorePopupInfo(1, 235.0f / 255.0f, 4.0f / 255.0f, 1, "+7", lrc, false));
            break;
        case GameMode::Endless:
        case GameMode::Boss: {
            std::string text = "+" + std::to_string(points);
            if (scoreBoostState == ScoreBoost::Two) {
                bus.Broadcast(Events::AddScore, ScorePopupInfo(0, 1, 0, 1, std::move(text), lrc, false));
            } else if (scoreBoostState == ScoreBoost::Wheelie) {
                const eng::Color purple = CommonUtils::ParseHexColor("#A55BFF");
                bus.Broadcast(Events::AddScore,
                              ScorePopupInfo(purple.r, purple.g, purple.b, purple.a, std::move(text), lrc, true));
            } else {
                bus.Broadcast(Events::AddScore,
                              ScorePopupInfo(1, 235.0f / 255.0f, 4.0f / 255.0f, 1, std::move(text), lrc, false));
            }
            break;
        }
    }
}

// Runs the clock first, then measures the goal. When time is up it returns before looking at
// progress, so reaching the goal in that very step does not count.
void SceneGameCtrol::MissionStep(float dt, const BikeSample& bike) {
    auto& bus = EventBus::Instance();
    timeLeft = std::max(timeLeft - dt, 0.0f);
    bus.Broadcast(Events::GameTimerCount, timeLeft);
    if (timeLeft < 0.01f) {
        eng::Log::Info(kTag, "时间到了！！！== {}", timeLeft);
        bus.Broadcast(Events::HandleGameOver);
        return;
    }
    // taskDistance is in kilometres while the bike's z is in metres. A level of 2 km gives 2000,
    // so z = 600 makes progress 30 and leaves 1400 remaining.
    const float taskMeters = taskDistance * 1000;
    float progress = 0, remaining = 0;
    switch (missionType) {
        case MissionType::Finish_in_Time:
            // A goal of zero counts as fully reached, which also avoids a division by zero.
            progress = taskMeters > 0 ? bike.z / taskMeters * 100 : 100;
            remaining = taskMeters - distanceInMeters;
            break;
        case MissionType::Y_Overtakes_in_X_Secs:
            progress = targetCount > 0 ? float(overtakeCount) / targetCount * 100 : 100;
            remaining = targetCount - float(overtakeCount);
            break;
        case MissionType::Y_MaxCombo_in_X_Secs:
            // Goes by the running combo, so a broken series starts again from nothing. The goal is
            // met on the step in which the combo first reaches targetCount.
            progress = targetCount > 0 ? float(combo) / targetCount * 100 : 100;
            remaining = targetCount - float(combo);
            break;
        case MissionType::Y_Distance_in_X_Secs:
            progress = taskMeters > 0 ? distanceInMeters / taskMeters * 100 : 100;
            remaining = taskMeters - distanceInMeters;
            break;
    }
    ReportMissionProgress(int(CommonUtils::RoundHalfEven(0, progress)));

    if (missionType == MissionType::Finish_in_Time) {
        bus.Broadcast(Events::UpdateBikeGameDistanceData, bike.z, taskDistance);
        if (remaining > 0) {
            // Looks for the first checkpoint not yet passed and stops there, so at most one is
            // granted per step and always in list order. With checkpoints at 500 and 1000 and the
            // bike already at 1010, this step grants the first and the next step the second.
            for (size_t i = 0; i < checkPointZList.size() && i < checkPointPassedList.size(); ++i) {
                if (checkPointPassedList[i]) continue;
                if (distanceInMeters >= checkPointZList[i]) {
                    checkPointPassedList[i] = true;
                    timeLeft += addTimer;
                    AudioManager::Instance().PlayEffect("check point");
                    bus.Broadcast(Events::AddScore,
                                  ScorePopupInfo(0, 1, 0, 1, "+" + std::to_string(int(addTimer)) + "s", 2, false));
                    bus.Broadcast(Events::GameDistanceFlag, int(i));
                }
                break;
            }
            return;
        }
    }
    if (remaining <= 0) {
        isMissionCompleted = true;
        // The star is judged on the time still left, so it has to be worked out before timeLeft is
        // overwritten. Both flags are set before the broadcast, because whoever handles it may go
        // straight on to StoreRunResults, which reads isMissionCompleted.
        isMissionCompletedWithStar = timeLeft >= kStarTime;
        timeLeft = -1;
        bus.Broadcast(Events::HandleGameOver);
    }
}

// Called every step with the rounded percentage, which can stay at 30 or 60 for many steps.
// progressMarks remembers what was sent, so each mark is reported once per run.
void SceneGameCtrol::ReportMissionProgress(int percent) {
    if (percent != 30 && percent != 60) return;
    if (std::find(progressMarks.begin(), progressMarks.end(), percent) != progressMarks.end()) return;
    GameStateData::process = float(percent);
    LevelEventReporter::Report("process_" + std::to_string(percent));
    progressMarks.push_back(percent);
}

void SceneGameCtrol::ResetMission() {
    timeLeft = -1;
    isMissionCompleted = false;
    isMissionCompletedWithStar = false;
}

// Works out where extra time is granted, then places a marker at each such point and one at the
// finish. With checkpoints at 750 and 1500 on a 3 km level, markers go to 750, 1500 and 3000.
void SceneGameCtrol::BuildCheckpoints() {
    checkPointZList.clear();
    checkPointPassedList.clear();
    const float d = taskDistance * 1000;
    if (addTimerPoint < 0) eng::Log::Error(kTag, "addTimerPoint {} is negative; no time checkpoints", addTimerPoint);
    checkPointZList = RunRules::CheckpointPositions(d, addTimerPoint, initialTime, addTimer,
                                                    RemoteConfigManager::Instance().IsGroup1());
    // Runs parallel to checkPointZList: the same index means the same checkpoint, so the two lists
    // must be filled and cleared together.
    checkPointPassedList.assign(checkPointZList.size(), false);

    std::vector<float> markers = checkPointZList;
    markers.push_back(d);
    eng::Ref<SceneGameCtrol> self = this;
    for (size_t i = 0; i < markers.size(); ++i) {
        // The finish was appended last, so the last index identifies it. It is the one whose first
        // child is tinted white.
        const bool finish = i + 1 == markers.size();
        const float z = markers[i];
        AssetLoader::Instance().InstantiateWithCallbacks(
            kEndMarkerAddress, nullptr,
            [self, z, finish](eng::GameObject* marker) {
                SceneGameCtrol* ctrl = self.Get();
                // The marker may be built after the controller has gone. Nobody would then hold it
                // in endMarkers for Cleanup to release, so it is handed back right here.
                if (!ctrl) {
                    AssetLoader::Instance().ReleaseInstance(marker);
                    return;
                }
                marker->transform().SetPosition({0, 0, z});
                if (finish && !marker->transform().Children().empty())
                    if (auto* r = marker->transform().GetChild(0)->gameObject().GetComponent<eng::MeshRenderer>())
                        r->SetPropertyColor("_Color", eng::Color::White());
                ctrl->endMarkers.push_back(marker);
            },
            [] {});
    }
}

// --- run end ---------------------------------------------------------------------------------

void SceneGameCtrol::OnRevive(bool revive) {
    eng::Log::Info(kTag, "Resurrection {}", revive);
    if (!revive) {
        GameOver();
        return;
    }
    const GameMode mode = GameStateData::gameMode;
    timeLeft += RunRules::ReviveTimeBonus(mode, missionType);
    BikeRevive(mode == GameMode::Career || mode == GameMode::TimeTrial);
    RunSeams::SetHudGameOverAvailable(true);
    GameStateData::gameState = GameState::Running;
    isPause = false;
    EventBus::Instance().Broadcast(Events::ShowDead, false);
}

void SceneGameCtrol::ApplyCrashPenalty() {
    timeLeft = RunRules::AfterCrashPenalty(timeLeft, CurrentLevelId(), Remote().rc_crash);
}

// Results are stored before any screen opens, since the settlement and SaveRecords build on them.
// A boss run leaves early because EndBossRun opens its own settlement and schedules its own stop
// of the bike.
void SceneGameCtrol::GameOver() {
    if (IObstacleDirector* d = Director(); d && RunRules::At(Remote().rc_plane, 0, 1) == 1) d->StopPlane();
    StoreRunResults();
    switch (GameStateData::gameMode) {
        case GameMode::TimeTrial: {
            IPoliceChase* chase = RunSeam<IPoliceChase>::Get();
            const int state = chase ? chase->ChaseState() : 0;
            // The police settlement gets one flag, true for chase states 2 to 5. Without a chase
            // the state counts as 0 and the flag is false.
            OpenSettlement("U_SettlementPolice", UIArgs{std::any(state >= 2 && state <= 5)});
            break;
        }
        case GameMode::Boss: EndBossRun(false, false); return;
        case GameMode::Career:
        case GameMode::Endless: OpenSettlement("U_Settlement", {}); break;
    }
    UIManager::Instance().Close("U_Gameplay", false);
    DelayTimer::Delay(*this, 1.0f, [this] { BikeStopMove(); });
}

// Both outcomes lead to SaveRecords, so a missing or failed screen does not cost the player a
// record. The weak reference covers a controller destroyed before the screen answers.
void SceneGameCtrol::OpenSettlement(const std::string& name, UIArgs args) {
    eng::Ref<SceneGameCtrol> self = this;
    OpenScreen(
        name, std::move(args),
        [self](BaseUI&) {
            if (SceneGameCtrol* ctrl = self.Get()) ctrl->SaveRecords();
        },
        [self, name] {
            // The records are kept even when the screen that shows them is missing.
            eng::Log::Warning(kTag, "settlement screen {} did not open; the records are saved without it", name);
            if (SceneGameCtrol* ctrl = self.Get()) ctrl->SaveRecords();
        });
}

void SceneGameCtrol::OpenScreen(const std::string& name, UIArgs args, std::function<void(BaseUI&)> onOpened,
                                std::function<void()> onFailed) {
    // A screen the game does not have yet is left out with a warning, not tried and failed.
    const std::string address = std::string(UIManager::kScreenFolder) + name;
    // With no engine present the check is skipped and the UI manager is asked directly.
    if (eng::Engine::Exists() && eng::Engine::Current().Assets().Resolve(address, typeid(eng::Template)).empty()) {
        eng::Log::Warning(kTag, "screen {} is not in the game ('{}' missing); the run goes on without it", name, address);
        if (onFailed) onFailed();
        return;
    }
    UIManager::Instance().Open(name, int(UILayer::Top), std::move(args), std::move(onOpened), std::move(onFailed));
}

// Copies the run's totals into GameStateData, with the distance already in the player's unit.
// Experience and skills follow only for a completed mission with a loaded player.
void SceneGameCtrol::StoreRunResults() {
    BikeSetEngineSound(false);
    const float km = distanceInMeters * 0.001f;
    GameStateData::gameOverDistanceValue = MilesUnit() ? CommonUtils::KmToMiles(km) : km;
    GameStateData::gameOverHighSpeedValue = totalHighSpeedTimer;
    GameStateData::missionCompleted = isMissionCompleted;
    GameStateData::gameOverOvertakeValue = overtakeCount;
    GameStateData::totalOpposingLaneTimer = totalOpposingLaneTimer;
    if (!isMissionCompleted) return;
    D_Player* player = Player();
    if (!player) return;
    const ComConstant& k = Constants();
    // Skills unlock by the level that comes next: with skill1 set to 5, completing level 4 unlocks
    // it. The test is for equality, so passing any other level does not.
    const int next = CurrentLevelId() + 1;
    if (!player->skill1 && next == k.skill1) player->skill1 = true;
    if (!player->skill2 && next == k.skill2) player->skill2 = true;
    RunRules::GainMissionExperience(player->level, player->experience);
    PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
}

void SceneGameCtrol::SaveRecords() {
    D_Player* player = Player();
    if (!player) return;
    const GameMode mode = GameStateData::gameMode;
    // Records are kept in km whatever unit the screens show.
    const bool best = player->SetHighestDistance(int(mode), distanceInMeters * 0.001f);
    // The popup takes the distance that StoreRunResults converted for display, whereas the record
    // itself is compared in kilometres. That is why the results must be stored first.
    if (best && mode == GameMode::Endless)
        OpenScreen("U_Popup5", UIArgs{std::any(GameStateData::gameOverDistanceValue)}, {}, {});
    player->SetHighestScore(int(mode), int(std::clamp(score, -2e9f, 2e9f)));
}

// Negative values are hits and play a sound; positive ones heal up to 5 lives, although a run
// starts with 3. The health bar is updated before the end is checked, so it shows the last life
// going.
void SceneGameCtrol::ChangeBossHp(int delta) {
    if (delta < 0) AudioManager::Instance().PlayEffect("collision_1");
    playerHp = std::min(playerHp + delta, 5);
    EventBus::Instance().Broadcast(Events::UpdatePlayerHpBar, playerHp);
    if (playerHp <= 0) EndBossRun(false, true);
}

void SceneGameCtrol::EndBossRun(bool won, bool restoreBike) {
    // A boss run ends once, whichever of its three ends comes first.
    if (bossRunEnded) return;
    bossRunEnded = true;
    IBossFight* boss = RunSeam<IBossFight>::Get();
    // Read while the fight is still active, before Stop is called below. Without a boss the reward
    // is 0.
    const int reward =
        boss ? RunRules::BossReward(boss->LevelValue(), won, boss->HitPoints(), boss->MaxHitPoints()) : 0;
    if (restoreBike) BikeRevive(false);
    // Finished also makes SetPaused ignore later requests, so the settlement cannot be paused or
    // resumed over.
    GameStateData::gameState = GameState::Finished;
    OpenSettlement("U_SettlementBoss", UIArgs{std::any(won), std::any(reward)});
    if (boss) boss->Stop();
    DelayTimer::Delay(*this, 1.0f, [this] { BikeStopMove(); });
}

void SceneGameCtrol::UpdateBossTimer(float dt) {
    bossTimeLeft = std::max(bossTimeLeft - dt, 0.0f);
    if (IBossFight* boss = RunSeam<IBossFight>::Get()) boss->Step(dt);
    EventBus::Instance().Broadcast(Events::GameTimerCount, bossTimeLeft);
}

// --- pause, sound, screens ---------------------------------------------------------------------

void SceneGameCtrol::SetPaused(bool resume, bool guide) {
    if (GameStateData::gameState == GameState::Finished || resume == resumed) return;
    resumed = resume;
    // Stops a countdown still waiting from an earlier resume. Otherwise a pause made within its
    // 1.5 seconds would be undone when it set the time scale back to 1.
    resumeRoutine.Stop();
    if (resume) {
        EventBus::Instance().Broadcast(Events::GameReadyCompleted, true);
        resumeRoutine = StartRoutine(ResumeCountdown(guide));
        eng::AudioListener::SetPause(false);
    } else {
        eng::Time::SetTimeScale(0);
        eng::AudioListener::SetPause(true);
        if (IObstacleDirector* d = Director()) d->SetSoundsOn(false);
        SetLoopSound(false);
        SetChaseSoundsMuted(true);
    }
}

eng::Routine SceneGameCtrol::ResumeCountdown(bool guide) {
    // Waits in real seconds because the time scale is still 0 here; a wait in game time would
    // never end.
    co_await eng::WaitRealSeconds(1.5);
    eng::Time::SetTimeScale(1);
    if (AudioManager::sound_on == 1) {
        SetChaseSoundsMuted(false);
        if (IObstacleDirector* d = Director()) d->SetSoundsOn(true);
    }
    if (guide) BikeStartBlink();
}

// The immediate form: time and sound return in the same call, without the countdown. It shares
// resumed and resumeRoutine with SetPaused, so either one can cancel or undo the other's pause.
void SceneGameCtrol::SetRunning(bool run, bool guide) {
    if (run == resumed) return;
    resumed = run;
    resumeRoutine.Stop();
    if (run) {
        eng::Time::SetTimeScale(1);
        eng::AudioListener::SetPause(false);
        if (AudioManager::sound_on == 1) {
            SetChaseSoundsMuted(false);
            if (IObstacleDirector* d = Director()) d->SetSoundsOn(true);
        }
        if (guide) BikeStartBlink();
    } else {
        eng::Time::SetTimeScale(0);
        eng::AudioListener::SetPause(true);
        if (IObstacleDirector* d = Director()) d->SetSoundsOn(false);
        SetLoopSound(false);
        SetChaseSoundsMuted(true);
    }
}

// Silences the siren and the bike's engine together. Both resume paths call it to unmute only when
// the sound setting is on.
void SceneGameCtrol::SetChaseSoundsMuted(bool muted) {
    if (IPoliceChase* chase = RunSeam<IPoliceChase>::Get()) chase->SetSirenMuted(muted);
    BikeSetEngineSound(!muted);
}

void SceneGameCtrol::ToggleAutoDrive(const std::function<void(bool)>& callback) {
    const bool on = autoDrive.Toggle();
    if (callback) callback(on);
}

void SceneGameCtrol::PlayHonk(TrafficKind kind) {
    const double now = eng::Time::TimeSinceStart();
    // One honk at most every 5 seconds for all kinds together: after one at 12.0 the next can
    // sound from 17.0. A kind without a clip returns before the time is noted and so does not use
    // up the interval.
    if (now - lastHonkTime < 5) return;
    const char* clip = nullptr;
    switch (kind) {
        case TrafficKind::Car: clip = "cars honking_3"; break;
        case TrafficKind::Bus: clip = "cars honking"; break;
        case TrafficKind::Truck: clip = "cars honking_2"; break;
    }
    if (!clip) return;
    lastHonkTime = float(now);
    AudioManager::Instance().PlayEffect(clip);
}

void SceneGameCtrol::SetLoopSound(bool on) {
    eng::AudioSource* loop = countdownLoop.Get();
    if (!loop) return;
    if (on) {
        if (AudioManager::sound_on == 1) loop->Play();
    } else {
        loop->Stop();
    }
}

// Answers -1 when there is no director or when blocks are switched off, so a caller must treat -1
// as no obstacle and not as a position.
float SceneGameCtrol::GetNextObstacleZ() const {
    IObstacleDirector* d = Director();
    if (!d || RunRules::At(Remote().rc_block, 0, 1) != 1) return -1;
    return d->GetNextObstacleZ();
}

void SceneGameCtrol::ShowTimeTrialGuideOnce() {
    D_Player* player = Player();
    if (GameStateData::gameMode != GameMode::TimeTrial || !player || player->timeTrialGuidePopup) return;
    // The flag is saved before the screen is opened, so the guide is offered once per player even
    // if the screen is missing. ShowBossGuideOnce works the same way.
    player->timeTrialGuidePopup = true;
    PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
    OpenScreen("U_Popup7", {}, {}, {});
}

void SceneGameCtrol::ShowBossGuideOnce() {
    D_Player* player = Player();
    if (GameStateData::gameMode != GameMode::Boss || !player || player->bossGuidePopup) return;
    player->bossGuidePopup = true;
    PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
    OpenScreen("U_Popup7_1", {}, {}, {});
}

// Returns markers, sky, road and traffic and stops all running work. The markers are held by
// reference, so one that was destroyed meanwhile is skipped.
void SceneGameCtrol::Cleanup() {
    checkPointZList.clear();
    checkPointPassedList.clear();
    progressMarks.clear();
    isRunning = false;
    for (auto& marker : endMarkers)
        if (eng::GameObject* m = marker.Get()) AssetLoader::Instance().ReleaseInstance(m);
    endMarkers.clear();
    if (skyboxMaterial) {
        if (eng::RenderSettings::skybox() == skyboxMaterial) eng::RenderSettings::SetSkybox(nullptr);
        skyboxMaterial.reset();
        AssetLoader::Instance().Release<eng::Material>(skyboxAddress);
    }
    RoadRelease();
    if (GameStateData::gameMode != GameMode::Boss) TrafficStop();
    // Back to the not-paused state, so that a later request to pause is not dropped as a repeat.
    resumed = true;
    StopAllRoutines();
    // The bend is not a routine, so StopAllRoutines does not reach it and its state has to be
    // reset by hand.
    bendPhase = BendPhase::Idle;
    bendInProgress = false;
    if (IPoliceChase* chase = RunSeam<IPoliceChase>::Get()) chase->Cleanup();
}

// --- run look ----------------------------------------------------------------------------------

void SceneGameCtrol::SetupWeather() {
    const Weathers_SO* weathers = M_Excel::coreSoConfig ? M_Excel::coreSoConfig->weathers_SO.get() : nullptr;
    eng::Random& rng = eng::Random::Global();
    const TimeOfDay tod = GameStateData::timeOfDay;
    // 1. The sun of the hour.
    runSunIntensity = 1;
    runSunColor = eng::Color::White();
    if (!weathers) {
        eng::Log::Error(kTag, "Weathers_SO is not loaded; the run uses the default weather");
    } else if (size_t(tod) >= weathers->timeOfDaySetting.size()) {
        eng::Log::Error(kTag, "Weathers_SO.timeOfDaySetting has no entry {} ({}); the sun stays white at 1",
                        int(tod), ToString(tod));
    } else {
        const TimeOfDaySetting& s = weathers->timeOfDaySetting[size_t(tod)];
        runSunIntensity = s.directionalLightIntensity;
        runSunColor = s.directionalLightColor;
    }
    if (eng::Light* sun = sunLight.Get()) {
        sun->SetIntensity(runSunIntensity);
        sun->SetColor(runSunColor);
    }
    // 2. The weather: the first game always takes the list's first entry.
    weather = Weather{};
    if (weathers) {
        // Anything that is neither Noon nor Evening uses the night list.
        const std::vector<Weather>& list = tod == TimeOfDay::Noon      ? weathers->NoonWathers
                                           : tod == TimeOfDay::Evening ? weathers->EveningWathers
                                                                       : weathers->NightWathers;
        if (list.empty()) {
            eng::Log::Error(kTag, "Weathers_SO has no weathers for {}; the run uses the default weather", ToString(tod));
        } else {
            const size_t index = Trel_GM::firstGame ? 0 : size_t(rng.RangeExclusive(0, int(list.size())));
            weather = list[index];
        }
    }
    Trel_GM::firstGame = false;
    // 3. Fog, ambient light and sky.
    eng::RenderSettings::SetFogColor(weather.fogColor);
    eng::RenderSettings::SetFogStartDistance(30);
    eng::RenderSettings::SetFogEndDistance(200);
    initialAmbientColor = weather.ambientColor;
    eng::RenderSettings::SetAmbientLight(initialAmbientColor);
    if (!weather.skyboxName.empty()) {
        skyboxAddress = "Skybox/" + weather.skyboxName;
        eng::Ref<SceneGameCtrol> self = this;
        const std::vector<float> rots = weather.skyboxRots;
        // The sky arrives later. The address is copied into the callback because, if the
        // controller has gone, its own skyboxAddress can no longer be read, yet the load still has
        // to be released under that name.
        AssetLoader::Instance().LoadAsync<eng::Material>(
            skyboxAddress,
            [self, rots, address = skyboxAddress](const eng::AssetHandle<eng::Material>& h) {
                SceneGameCtrol* ctrl = self.Get();
                if (!ctrl) {
                    // The run went while the sky loaded: hand it back.
                    AssetLoader::Instance().Release<eng::Material>(address);
                    return;
                }
                if (!h.Get()) return;
                ctrl->skyboxMaterial = h.Shared();
                if (!rots.empty()) {
                    ctrl->currentRotation = rots[size_t(eng::Random::Global().RangeExclusive(0, int(rots.size())))];
                    ctrl->skyboxMaterial->SetFloat("_Rotation", ctrl->currentRotation);
                }
                eng::RenderSettings::SetSkybox(ctrl->skyboxMaterial);
            },
            [] {});
    }
    // 4. Whether rain, fog or snow may show this run.
    bool allowed = false;
    firstLevel3_weather = false;
    D_Player* player = Player();
    D_Common* common = Common();
    if (player && common) {
        auto& prefs = eng::Preferences::Current();
        bool seen = prefs.GetInt("weather_level_3", 0) == 1;
        const bool wasSeen = seen;
        if (player->currentCareerLevel > 1) {
            allowed = RunRules::DecideWeatherEffects(player->currentCareerLevel, seen, *common, rng, firstLevel3_weather);
            // The preference is written only when this call turned seen from false to true. In the
            // other case the common section is saved instead.
            if (!wasSeen && seen) {
                prefs.SetInt("weather_level_3", 1);
                prefs.Save();
            } else {
                PlayerDataStore::Instance().Save(SaveSectionNames::COMMON);
            }
        }
    }
    // 5. and 6. The effects' flags.
    eng::Log::Info(kTag, "天气=={},{},{}", weather.weatherName, weather.weatherType, allowed);
    // These flags are global and outlive a run, so they are cleared before new effects are chosen;
    // otherwise rain from the last run would carry over.
    GameStateData::isRaining = GameStateData::rainingIsThunder = GameStateData::isSnowing = GameStateData::isFog = false;
    effectsChosen = false;
    if (allowed) {
        RunRules::ChooseWeatherEffects(GameStateData::location, weather.weatherType, firstLevel3_weather,
                                       GameStateData::gameMode, rng);
        // Tells TryBeginRun that there are effects to start. They are chosen here but begin only
        // with the run itself.
        effectsChosen = true;
    }
    // 7. The sun flare.
    GameStateData::isLensFlareActive = false;
    bool flare = false;
    if (common) {
        // The decision may change the counter in the common data; comparing before and after
        // avoids writing the save when nothing changed.
        const int before = common->lensFlareShow;
        flare = RunRules::DecideSunFlare(tod, MemoryTier(), *common, rng);
        if (common->lensFlareShow != before) PlayerDataStore::Instance().Save(SaveSectionNames::COMMON);
    }
    lensFlarePositionZ = weather.lensFlarePosition.z;
    if (flare) GameStateData::isLensFlareActive = true;
    if (eng::GameObject* f = lensFlare.Get()) {
        if (flare) f->transform().SetLocalPosition(weather.lensFlarePosition);
        f->SetActive(flare);
    }
    if (IRunLook* look = RunSeam<IRunLook>::Get()) look->ShowSunFlare(flare, weather.lensFlarePosition);
}

// Replaces only the x angle with the location's entry and keeps the other two, so the sun's
// compass direction stays as the scene has it.
void SceneGameCtrol::SetSunPitch() {
    eng::GameObject* sun = directionalLight.Get();
    const GameTotal_SO* total = GameTotal();
    if (!sun || !total) return;
    const size_t i = size_t(GameStateData::location);
    if (i >= total->directionalLight_RoatX.size()) {
        eng::Log::Error(kTag, "GameTotal_SO.directionalLight_RoatX has no entry {} ({}); the sun keeps its pitch", i,
                        ToString(GameStateData::location));
        return;
    }
    eng::Vec3 e = sun->transform().eulerAngles();
    e.x = total->directionalLight_RoatX[i];
    sun->transform().SetEulerAngles(e);
}

void SceneGameCtrol::SetupPostProcessing() {
    const int tier = MemoryTier();
    // Limited to 2 so that it always fits the two three-entry tables below.
    const size_t tod = std::min(size_t(GameStateData::timeOfDay), size_t(2));
    if (eng::GameObject* p = post.Get()) {
        if (auto* volume = p->GetComponent<eng::PostProcessVolume>()) {
            static constexpr float kTemperature[3] = {5, 10, 10};
            static constexpr float kBloom[3] = {1, 3, 5};
            // Only memory tiers 2 and 3 get warmth and bloom. Tier 1 also loses the global volume
            // and the speed lines; tier 0, which is also the answer without a game manager, keeps
            // both but with warmth and bloom at 0.
            const bool rich = tier == 2 || tier == 3;
            volume->temperature = rich ? kTemperature[tod] : 0;
            volume->bloomIntensity = rich ? kBloom[tod] : 0;
            volume->isGlobal = tier != 1;
        }
    }
    if (tier != 1) LoadSpeedLines();
}

void SceneGameCtrol::LoadSpeedLines() {
    const char* address = kSpeedLinesAddress;
    if (!eng::Engine::Exists() ||
        eng::Engine::Current().Assets().Resolve(address, typeid(eng::Template)).empty()) {
        static bool logged = false;
        if (!logged) eng::Log::Info(kTag, "no speed-lines effect '{}'; runs go without it", address);
        logged = true;
        return;
    }
    // Parented to the main camera so the lines move with the view. Without a camera the effect is
    // built with no parent.
    eng::Camera* camera = eng::Camera::main();
    eng::Ref<SceneGameCtrol> self = this;
    AssetLoader::Instance().InstantiateWithCallbacks(
        address, camera ? &camera->transform() : nullptr,
        [self](eng::GameObject* lines) {
            SceneGameCtrol* ctrl = self.Get();
            if (!ctrl) {
                AssetLoader::Instance().ReleaseInstance(lines);
                return;
            }
            auto* ps = lines->GetComponentInChildren<eng::ParticleSystem>();
            if (!ps) return;
            const int tier = MemoryTier();
            // The lowest tier halves the effect's own rate, so 50 becomes 25, and passes a factor
            // of 0.3 into the particle limit computed each step.
            if (tier == 0) {
                ps->SetEmissionRate(ps->emissionRate() * 0.5f);
                ctrl->speedLinesCountFactor = 0.3f;
            } else if (tier == 1) {
                ps->SetEmissionRate(ps->emissionRate() / 0.8f);
                ctrl->speedLinesCountFactor = 0.6f;
            } else {
                ctrl->speedLinesCountFactor = 1;
            }
            ctrl->speedLinesStartColor = ps->startColor();
            ctrl->speedLines = ps;
        },
        [] {});
}

// Called every running step; does nothing until the effect has loaded. Only alpha is replaced, so
// the effect keeps its own colour.
void SceneGameCtrol::UpdateSpeedLines(float speed, float maxSpeed, float dt) {
    eng::ParticleSystem* ps = speedLines.Get();
    if (!ps) return;
    eng::Color c = ps->startColor();
    c.a = RunRules::SpeedLinesAlpha(speed, maxSpeed);
    ps->SetStartColor(c);
    ps->SetMaxParticles(RunRules::SpeedLinesMaxParticles(speed, maxSpeed, speedLinesCountFactor, ps->maxParticles(), dt));
}

void SceneGameCtrol::SetAmbientScale(float f) {
    // Scales from the colour chosen at the start of the run, not from the current one, so calls do
    // not add up: 0.5 twice still gives half. The sun colour below works the same way.
    eng::RenderSettings::SetAmbientLight(Scaled(initialAmbientColor, f));
}

void SceneGameCtrol::SetSunColorScale(float f) {
    if (eng::Light* sun = sunLight.Get()) sun->SetColor(Scaled(runSunColor, f));
}

void SceneGameCtrol::DrawSkyboxSpin() {
    eng::Random& rng = eng::Random::Global();
    // The exclusive upper bound leaves 0 or 1, giving an even choice between the two directions
    // for the run.
    spinSign = rng.RangeExclusive(0, 2) == 0 ? -1.0f : 1.0f;
    spinSpeed = rng.Range(0.5f, 2.0f);
}

void SceneGameCtrol::SpinSkybox(float dt) {
    currentRotation = RunRules::SpinRotation(currentRotation, spinSpeed, spinSign, dt);
    if (skyboxMaterial) skyboxMaterial->SetFloat("_Rotation", currentRotation);
}

// Entries 1 and 2 bound the straight time between bends, 3 and 4 the time a bend is held. The hold
// time is drawn once for the whole run, while the interval is drawn again for each bend.
void SceneGameCtrol::SetupBend() {
    const auto& curved = Remote().rc_is_curved;
    bendIntervalRange = {float(RunRules::At(curved, 1, 10)), float(RunRules::At(curved, 2, 15))};
    bendHoldRange = {float(RunRules::At(curved, 3, 10)), float(RunRules::At(curved, 4, 15))};
    eng::Random& rng = eng::Random::Global();
    bendHoldTime = rng.Range(bendHoldRange.x, bendHoldRange.y);
    bendInterval = rng.Range(bendIntervalRange.x, bendIntervalRange.y);
    bendTimer = 0;
}

// Counts straight time and starts a bend when the interval is over. The count stands still while a
// bend is in progress, so with an interval of 12 seconds the next bend starts 12 seconds after the
// last one ended, however long that took.
void SceneGameCtrol::StepBend(float dt) {
    if (!cwc || !bendEnabled || bendInProgress) return;
    bendTimer += dt;
    if (bendTimer <= bendInterval) return;
    bendTimer = 0;
    eng::Random& rng = eng::Random::Global();
    bendInterval = rng.Range(bendIntervalRange.x, bendIntervalRange.y);
    curvedDirect = rng.RangeInclusive(1, 8);
    eng::Log::Info(kTag, "弯曲类型: {}", curvedDirect);
    // Set before BeginBend, which clears it again if there is no config. After that only
    // UpdateBend, on reaching Idle, or Cleanup lets the next bend start.
    bendInProgress = true;
    BeginBend();
}

// The bend runs frame by frame as a small state machine rather than a routine, so starting one
// allocates nothing: towards its target for at most curedTimer, a hold, then back to straight for
// at most rest_curedTimer.
void SceneGameCtrol::BeginBend() {
    const GameTotal_SO* total = GameTotal();
    if (!total) {
        bendInProgress = false;
        return;
    }
    bendTarget = RunRules::BendTargets(curvedDirect, *total);
    bendElapsed = 0;
    bendPhase = BendPhase::Toward;
    // If the road already has the wanted shape there is nothing to move, and the hold starts at
    // once.
    if (horizontalBend == bendTarget.x && verticalBend == bendTarget.y) bendPhase = BendPhase::Hold;
}

void SceneGameCtrol::UpdateBend(float dt) {
    if (bendPhase == BendPhase::Idle) return;
    const GameTotal_SO* total = GameTotal();
    if (!total) {
        bendPhase = BendPhase::Idle;
        bendInProgress = false;
        return;
    }
    // The bend values are computed in members and only then copied out, so the phases carry on
    // even if the scene's bend object is gone.
    auto write = [this] {
        if (eng::WorldBend* bend = cwc.Get()) {
            bend->SetHorizontalSize(horizontalBend);
            bend->SetVerticalSize(verticalBend);
        }
    };
    bendElapsed += dt;
    switch (bendPhase) {
        case BendPhase::Toward: {
            // The rate is the product of both settings, per second: a curedTimer of 2 and a
            // curvedTValue of 3 move 0.12 in a frame of 0.02 seconds.
            const float rate = total->curedTimer * total->curvedTValue;
            horizontalBend = MoveTowards(horizontalBend, bendTarget.x, dt * rate);
            verticalBend = MoveTowards(verticalBend, bendTarget.y, dt * rate);
            write();
            // Ends on time or on arrival. If time runs out first, the bend is held where it got
            // to, short of its target.
            if (bendElapsed >= total->curedTimer || (horizontalBend == bendTarget.x && verticalBend == bendTarget.y)) {
                bendPhase = BendPhase::Hold;
                // Each phase measures its own time, so the elapsed time is cleared at every change
                // of phase.
                bendElapsed = 0;
            }
            break;
        }
        case BendPhase::Hold:
            if (bendElapsed < bendHoldTime) break;
            bendElapsed = 0;
            bendPhase = BendPhase::Back;
            // A bend whose target was straight ahead needs no way back and ends here.
            if (horizontalBend == 0 && verticalBend == 0) {
                bendPhase = BendPhase::Idle;
                bendInProgress = false;
            }
            break;
        case BendPhase::Back: {
            // Back to a straight road, or as far as the reset time allows.
            const float resetRate = total->rest_curedTimer * total->resetCurvedTValue;
            horizontalBend = MoveTowards(horizontalBend, 0, dt * resetRate);
            verticalBend = MoveTowards(verticalBend, 0, dt * resetRate);
            write();
            // If the reset time ends first, the rest of the bend stays, and the next one starts
            // from there and not from zero.
            if (bendElapsed >= total->rest_curedTimer || (horizontalBend == 0 && verticalBend == 0)) {
                bendPhase = BendPhase::Idle;
                bendInProgress = false;
            }
            break;
        }
        case BendPhase::Idle:
            break;
    }
}
