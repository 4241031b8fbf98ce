#pragma once
// Rides a real run on the shipped assets, standing in for what is not built yet: the menus (the
// mode and place of the run), the loading screen (the direct start and its ready event) and the
// HUD (its crash flow: a respawn 3 s after a Career crash with time left, the revive offer or
// the game over otherwise). The game's own settlement screens open at the run's end.
//
//   test::TestEngine engine(test::RunDriver::EngineOptions());
//   test::RunDriver driver(engine);
//   ASSERT_TRUE(driver.Start({}));
//   driver.Ride(10, driver.LineBetweenLanes());

#include "gameplay/run/GameStateData.h"
#include "gameplay/run/RunSeams.h"
#include "support/TestEngine.h"

#include <functional>
#include <string>
#include <vector>

class SceneGameCtrol;
class MotorMover;
class M_G_Road;
class TrafficManager;
class AICar;

namespace test {

class HudStandIn;

class RunDriver : public IHudGameOver {
public:
    struct Setup {
        GameMode mode = GameMode::Career;
        // Outside Career (which takes them from its level).
        Location location = Location::Highway;
        TimeOfDay timeOfDay = TimeOfDay::Noon;
        DifficultyMode difficulty = DifficultyMode::OneWay;
        bool driveOnLeft = false;
        // The revive offer's stand-in: a crash that gets no respawn is revived instead of ending
        // the run (while this is set).
        bool reviveOnCrash = false;
        // Before the scene loads, after the set-up above (more changes to the configuration).
        std::function<void()> beforeScene;
    };

    // The harness options a ride needs: tests/assets searched after assets/ (test templates),
    // a seed.
    static TestEngine::Options EngineOptions(uint64_t seed = 12345);

    explicit RunDriver(TestEngine& engine);
    ~RunDriver() override;
    RunDriver(const RunDriver&) = delete;
    RunDriver& operator=(const RunDriver&) = delete;

    // Fresh save (the harness's preferences), direct start, and frames until the run has begun.
    bool Start(const Setup& setup, int maxFrames = 1800);

    SceneGameCtrol& run() const;
    MotorMover& bike() const;
    M_G_Road* road() const;
    TrafficManager* traffic() const;

    // Input as the HUD's buttons give it.
    void Throttle(bool on);
    // Holds left or right for one frame to bring the bike towards world x.
    void SteerTo(float x);
    // Steps seconds of frames with the throttle on, steering towards x.
    void Ride(float seconds, float x);
    // The x of the line between the first two lanes of the rider's direction.
    float LineBetweenLanes() const;
    // The nearest car ahead in the rider's direction, or null.
    AICar* CarAhead(float maxAhead = 150) const;
    // Steers onto the nearest car ahead until the bike crashes; false when none crashed it.
    bool CrashIntoCarAhead(float maxSeconds = 40);

    // What the HUD stand-in saw.
    int crashes = 0;
    int respawns = 0;
    int revives = 0;
    int gameOvers = 0;
    bool settlementOpened = false;
    std::vector<float> timeLeftAtRespawn;  // Career: timeLeft just before and after the penalty
    bool gameOverAvailable = true;
    // Where each crash happened: bike x, z, km/h and the nearest car's x, z (for messages).
    std::vector<std::string> crashNotes;
    // Seconds of sideways speed taken off the steering error.
    float steerDamping = 0.35f;

    void SetGameOverAvailable(bool available) override { gameOverAvailable = available; }

private:
    friend class HudStandIn;
    void OnGameOver();

    TestEngine& engine;
    Setup setup;
    HudStandIn* hud = nullptr;
    bool listening = false;
    float lastX = 0;
    bool haveLastX = false;
};

}  // namespace test
