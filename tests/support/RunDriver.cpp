/*
 * Plays a game run by script for the tests. Start boots the run and waits until the bike is ready;
 * after that Ride and CrashIntoCarAhead press the buttons of PlayerInputSys and step the engine
 * one frame at a time. A crash arrives as an event in OnGameOver, which notes it, stops the run
 * and starts the CrashRoutine of HudStandIn, and that respawns the bike, revives it or ends the
 * run. The riding methods need a Start that returned true, as they use the run's objects directly.
 */
#include "support/RunDriver.h"

#include "core/EventBus.h"
#include "core/EventNames.h"
#include "core/Trel_GM.h"
#include "data/CoreSoConfig.h"
#include "data/GameTotal_SO.h"
#include "data/M_Excel.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "gameplay/DirectStart.h"
#include "gameplay/input/PlayerInputSys.h"
#include "gameplay/moto/MotorMover.h"
#include "gameplay/road/M_G_Road.h"
#include "gameplay/run/SceneGameCtrol.h"
#include "gameplay/traffic/AICar.h"
#include "gameplay/traffic/TrafficManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace test {

// The HUD's crash flow on a routine host in the game scene.
class HudStandIn : public eng::Component {
public:
    RunDriver* driver = nullptr;
    // True from the crash until CrashRoutine has finished, so that two routines never overlap.
    bool pending = false;

    eng::Routine CrashRoutine() {
        RunDriver& d = *driver;
        SceneGameCtrol& run = SceneGameCtrol::Instance();
        // Further crash events are ignored from here on. Respawn and revive open the gate again;
        // after a final game over it stays shut.
        d.gameOverAvailable = false;
        if (PlayerInputSys* input = PlayerInputSys::TryGetInstance()) input->ResetInput();
        const GameMode mode = GameStateData::gameMode;
        bool respawn = false;
        float wait = 0;
        if (mode == GameMode::Endless) wait = 2;
        // Career with time left respawns after 3 s. With 0.1 s or less it falls through, without a
        // wait, to the revive or game over below.
        if (mode == GameMode::Career && run.timeLeft > 0.1f) {
            respawn = true;
            wait = 3;
        }
        if (wait > 0 && !GameStateData::planeDeath) co_await eng::WaitSeconds(wait);
        // Looked up afresh, because the scene may have gone during the wait.
        SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance();
        if (!ctrl) co_return;
        if (respawn) {
            // Each respawn adds two entries, the time left before the penalty and after it.
            d.timeLeftAtRespawn.push_back(ctrl->timeLeft);
            if (mode == GameMode::Career) ctrl->ApplyCrashPenalty();
            d.timeLeftAtRespawn.push_back(ctrl->timeLeft);
            if (MotorMover* bike = ctrl->motorMover.Get()) bike->Revive(false);
            ctrl->isPause = false;
            GameStateData::gameState = GameState::Running;
            ++d.respawns;
            d.gameOverAvailable = true;
        } else if (d.setup.reviveOnCrash) {
            ++d.revives;
            ctrl->OnRevive(true);
            d.gameOverAvailable = true;
        } else {
            ++d.gameOvers;
            ctrl->GameOver();
        }
        pending = false;
    }
};

TestEngine::Options RunDriver::EngineOptions(uint64_t seed) {
    TestEngine::Options o;
    o.seed = seed;
    // Ride and CrashIntoCarAhead count 50 frames to a second and SteerTo divides by 0.02 s, so all
    // of them must change together with this.
    o.frameTime = 1.0f / 50.0f;
    o.extraAssetRoots = {std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path() / "tests" / "assets"};
    return o;
}

RunDriver::RunDriver(TestEngine& e) : engine(e) {
    RunSeam<IHudGameOver>::Bind(this);
}

RunDriver::~RunDriver() { RunSeam<IHudGameOver>::Unbind(this); }

// False when either wait, for the scene to start or for the bike to be ready, uses up its own
// maxFrames.
bool RunDriver::Start(const Setup& s, int maxFrames) {
    setup = s;
    GameStateData::gameMode = setup.mode;
    bool started = false;
    DirectStart::Options options;
    options.hudStandIn = false;
    options.beforeScene = [this] {
        // A career run keeps its own place, time of day and difficulty, so those fields of the
        // setup have no effect there.
        if (setup.mode != GameMode::Career) {
            GameStateData::location = setup.location;
            GameStateData::timeOfDay = setup.timeOfDay;
            GameStateData::difficultyMode = setup.difficulty;
        }
        if (M_Excel::coreSoConfig && M_Excel::coreSoConfig->gameTotal_SO)
            M_Excel::coreSoConfig->gameTotal_SO->driveOnLeft = setup.driveOnLeft;
        if (setup.beforeScene) setup.beforeScene();
    };
    options.onStarted = [&started] { started = true; };
    DirectStart::Run(options);
    if (!engine.StepUntil([&] { return started; }, maxFrames)) return false;

    eng::GameObject* host = eng::GameObject::Create("HudStandIn");
    hud = host->AddComponent<HudStandIn>();
    hud->driver = this;
    if (!listening) {
        listening = true;
        EventBus::Instance().AddListener(Events::HandleGameOver, hud, [this] { OnGameOver(); });
    }
    if (!engine.StepUntil([] {
            SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance();
            return ctrl && ctrl->isRunning && ctrl->motorMover;
        }, maxFrames))
        return false;
    // Only the driver's own presses should steer the bike.
    if (PlayerInputSys* input = PlayerInputSys::TryGetInstance()) input->desktopKeys = false;
    return true;
}

void RunDriver::OnGameOver() {
    // As the HUD: ignored while its game-over handling is not available again.
    if (!gameOverAvailable || !hud) return;
    ++crashes;
    SceneGameCtrol& ctrl = SceneGameCtrol::Instance();
    if (MotorMover* b = ctrl.motorMover.Get()) {
        const eng::Vec3 p = b->transform().position();
        AICar* nearest = nullptr;
        // Finds the nearest active car for the crash note, which reads like "t 12.3 s bike (1.75,
        // 240.0) 100 km/h, car A (1.80, 243.1) oncoming".
        float best = 1e9f;
        for (AICar* car : eng::FindObjectsOfType<AICar>()) {
            if (!car->gameObject().activeInHierarchy()) continue;
            const float d = glm::length(car->transform().position() - p);
            if (d < best) {
                best = d;
                nearest = car;
            }
        }
        std::string note = fmt::format("t {:.1f} s bike ({:.2f}, {:.1f}) {:.0f} km/h", ctrl.gamePlayTime, p.x, p.z, b->GetSpeedKmh());
        if (nearest) {
            const eng::Vec3 c = nearest->transform().position();
            note += fmt::format(", car {} ({:.2f}, {:.1f}){}", nearest->gameObject().name(), c.x, c.z,
                                nearest->isOnOppositeLane ? " oncoming" : "");
        }
        crashNotes.push_back(note);
    }
    GameStateData::gameState = GameState::Finished;
    ctrl.isPause = true;
    if (hud->pending) return;
    hud->pending = true;
    hud->StartRoutine(hud->CrashRoutine());
}

SceneGameCtrol& RunDriver::run() const { return SceneGameCtrol::Instance(); }
MotorMover& RunDriver::bike() const { return *SceneGameCtrol::Instance().motorMover; }
M_G_Road* RunDriver::road() const { return M_G_Road::TryGetInstance(); }
TrafficManager* RunDriver::traffic() const { return TrafficManager::TryGetInstance(); }

void RunDriver::Throttle(bool on) {
    PlayerInputSys& input = PlayerInputSys::Instance();
    if (on)
        input.PressThrottleButton();
    else
        input.ReleaseThrottleButton();
}

void RunDriver::SteerTo(float x) {
    PlayerInputSys& input = PlayerInputSys::Instance();
    // Steering moves the bike sideways with some lag: damp by its sideways speed, or it swings.
    const float now = bike().transform().position().x;
    // Sideways speed over one frame of 0.02 s, so this must be called once per frame. The first
    // call has no earlier position and takes 0.
    const float speed = haveLastX ? (now - lastX) / 0.02f : 0;
    lastX = now;
    haveLastX = true;
    // With x = 2, now = 1.5, lastX = 1.45 and a damping of 0.3, the speed is 2.5 and the error 0.5
    // - 0.75 = -0.25: it already steers left to brake the swing. Within 0.1 either way both
    // buttons are let go.
    const float error = (x - now) - steerDamping * speed;
    if (error > 0.1f) {
        input.ReleaseLeft();
        input.PressRight();
    } else if (error < -0.1f) {
        input.ReleaseRight();
        input.PressLeft();
    } else {
        input.ReleaseLeft();
        input.ReleaseRight();
    }
}

void RunDriver::Ride(float seconds, float x) {
    Throttle(true);
    const int frames = int(std::lround(seconds * 50));
    for (int i = 0; i < frames; ++i) {
        // The run or its bike may go away during the ride; the frames are still stepped.
        if (SceneGameCtrol::TryGetInstance() && run().motorMover) SteerTo(x);
        engine.Step();
    }
}

float RunDriver::LineBetweenLanes() const {
    const TrafficManager* t = traffic();
    if (!t || t->GetSegment().lanes.size() < 2) return 0;
    // A copy, since mirroring and sorting must not touch the segment's own lanes. Lanes 2, 6, 10
    // mirror to -10, -6, -2 once sorted, with lines at -8 and -4; a rider at -3 gets -4.
    std::vector<float> lanes = t->GetSegment().lanes;
    // Riding on the left mirrors the rider's own lanes.
    if (setup.driveOnLeft)
        for (float& x : lanes) x = -x;
    std::sort(lanes.begin(), lanes.end());
    // The line nearest the start of the rider.
    const float start = bike().transform().position().x;
    float best = (lanes[0] + lanes[1]) * 0.5f;
    for (size_t i = 1; i + 1 < lanes.size(); ++i) {
        const float line = (lanes[i] + lanes[i + 1]) * 0.5f;
        if (std::abs(line - start) < std::abs(best - start)) best = line;
    }
    return best;
}

// The nearest car going the rider's way, more than 5 and less than maxAhead further along z, or
// null.
AICar* RunDriver::CarAhead(float maxAhead) const {
    const float z = bike().transform().position().z;
    AICar* best = nullptr;
    float bestDz = maxAhead;
    for (AICar* car : eng::FindObjectsOfType<AICar>()) {
        if (car->isOnOppositeLane) continue;
        const float dz = car->transform().position().z - z;
        if (dz > 5 && dz < bestDz) {
            bestDz = dz;
            best = car;
        }
    }
    return best;
}

bool RunDriver::CrashIntoCarAhead(float maxSeconds) {
    const int before = crashes;
    Throttle(true);
    const int frames = int(std::lround(maxSeconds * 50));
    // A Ref, not a plain pointer, because the car may be destroyed while the engine steps.
    eng::Ref<AICar> target;
    for (int i = 0; i < frames && crashes == before; ++i) {
        // One car is kept as the target until it is gone or inactive, so the aim does not jump
        // between lanes.
        if (!target || !target->gameObject().activeInHierarchy()) target = CarAhead();
        if (target) SteerTo(target->transform().position().x);
        engine.Step();
    }
    return crashes > before;
}

}  // namespace test
