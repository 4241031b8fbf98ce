#pragma once
// Seams of the run: the pieces a later issue builds (police chase, obstacles, boss fight, weather
// effects, novice guide, the HUD) reached through small interfaces. A binder registers itself with
// Bind and takes itself out with Unbind before it goes away. Unbound, the run goes without: no
// chase, no obstacles (next obstacle z -1), no boss fight, no effects, no guide step, no HUD flag.
// Main thread only; nothing here owns what it points at.

#include "data/GuideStep.h"
#include "engine/math/Math.h"

#include <functional>

namespace eng {
class GameObject;
}

// One slot per seam interface.
template <class I>
class RunSeam {
public:
    static I* Get() { return bound; }
    static void Bind(I* impl) { bound = impl; }
    static void Unbind(I* impl) {
        if (bound == impl) bound = nullptr;
    }

private:
    static inline I* bound = nullptr;
};

// The TimeTrial police chase. Unbound, a TimeTrial run is not chased.
class IPoliceChase {
public:
    virtual ~IPoliceChase() = default;
    // Run start: the chase's own counters back to their start.
    virtual void BeginRun() = 0;
    // The chase's part of the physics step (TimeTrial, not paused).
    virtual void Step(float dt) = 0;
    // The chase state (0 calm ... 2-5 warned/chasing/slowing); the police settlement takes
    // "being chased" from it.
    virtual int ChaseState() const = 0;
    virtual void SetSirenMuted(bool muted) = 0;
    // High-speed thresholds of the chase (seconds).
    virtual void SetHighSpeedThresholds(float first, float second) = 0;
    // Leaving the run: the warning marker and the chase objects go.
    virtual void Cleanup() = 0;
};

// The obstacle director (roadblocks, traps and the scanning plane). The factory makes it on the
// run's "ObsCtrl" object when rc_block[0] or rc_plane[0] is 1, owned by that object (a component
// of it); with no factory bound there is none.
class IObstacleDirector {
public:
    virtual ~IObstacleDirector() = default;
    virtual void Init() = 0;
    // z of the nearest obstacle row not yet passed, -1 when none is queued.
    virtual float GetNextObstacleZ() const = 0;
    virtual void StopPlane() = 0;
    virtual void SetSoundsOn(bool on) = 0;
};
using ObstacleDirectorFactory = std::function<IObstacleDirector*(eng::GameObject& obsCtrl)>;
struct ObstacleDirectorSeam {
    static inline ObstacleDirectorFactory factory;
};

// The boss fight (boss, gun, buff gates). Unbound, a Boss run logs and does not begin.
class IBossFight {
public:
    virtual ~IBossFight() = default;
    // Spawns the boss and its pieces; calls ready(false) when it cannot.
    virtual void Spawn(std::function<void(bool ok)> ready) = 0;
    // Boss level (1-based), the rider's gun, the buff-gate spawner.
    virtual void Begin(int bossLevel) = 0;
    // The buff-gate spawner's step (Boss countdown).
    virtual void Step(float dt) = 0;
    // The boss's level value (reward base) and its hit points.
    virtual float LevelValue() const = 0;
    virtual float HitPoints() const = 0;
    virtual float MaxHitPoints() const = 0;
    // The gun stops and the boss is deactivated.
    virtual void Stop() = 0;
};

// The weather effects and the sun flare's look. Unbound, the run shows neither.
class IRunLook {
public:
    virtual ~IRunLook() = default;
    // Starts the effects chosen by the weather set-up (GameStateData's rain/snow/fog flags).
    virtual void StartWeatherEffects(bool firstWeatherRun) = 0;
    // Shows the sun flare at a position, or hides it.
    virtual void ShowSunFlare(bool show, const eng::Vec3& position) = 0;
};

// The novice guide. Unbound, no step is current and completing a step does nothing.
class IGuide {
public:
    virtual ~IGuide() = default;
    virtual GuideStepId CurrentStep() const = 0;
    virtual void CompleteStep(GuideStepId step) = 0;
};

// The HUD's game-over flag: whether its game-over handling may run again (set by a revive).
class IHudGameOver {
public:
    virtual ~IHudGameOver() = default;
    virtual void SetGameOverAvailable(bool available) = 0;
};

// Callers' shorthands with the unbound answers.
namespace RunSeams {
inline GuideStepId CurrentGuideStep() {
    IGuide* guide = RunSeam<IGuide>::Get();
    return guide ? guide->CurrentStep() : GuideStepId::Step0;
}
inline void CompleteGuideStep(GuideStepId step) {
    if (IGuide* guide = RunSeam<IGuide>::Get()) guide->CompleteStep(step);
}
inline void SetHudGameOverAvailable(bool available) {
    if (IHudGameOver* hud = RunSeam<IHudGameOver>::Get()) hud->SetGameOverAvailable(available);
}
}  // namespace RunSeams
