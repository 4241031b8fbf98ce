#pragma once
// The run's arithmetic, apart from the controller that applies it: scores, overtake points,
// checkpoints, revive and crash time, experience, the boss reward, the sky spin, the road bend and
// the weather draws. Lists from the remote configuration are read bounds-checked with defaults.

#include "gameplay/run/GameStateData.h"
#include "gameplay/run/MissionType.h"
#include "gameplay/run/ScoreBoost.h"

#include "engine/math/Math.h"

#include <vector>

namespace eng {
class Random;
}
class GameTotal_SO;
struct D_Common;
struct TrafficSegment;

namespace RunRules {

// The list's entry i, or def when the list is too short.
int At(const std::vector<int>& list, size_t i, int def);
float At(const std::vector<float>& list, size_t i, float def);

ScoreBoost BoostFor(GameMode mode, bool wheeling, bool fast, bool opposite);
float ScoreMultiplier(ScoreBoost boost, bool fast, bool opposite);
// Score of one step; nothing at or below 40 km/h.
float StepScore(GameMode mode, ScoreBoost boost, bool fast, bool opposite, float speedKmh);

// Points of one overtake (may be negative below 75 km/h).
int OvertakePoints(float speedKmh, int combo, bool wheeling, bool opposite);

// Checkpoint distances in metres along a task of distanceMeters with n time checkpoints.
std::vector<float> CheckpointPositions(float distanceMeters, int n, float initialTime, float addTimer, bool testGroup1);

// Seconds a revive gives back.
float ReviveTimeBonus(GameMode mode, MissionType mission);
// timeLeft after a Career crash at levelId (rc_crash: [on, from level, seconds]).
float AfterCrashPenalty(float timeLeft, int levelId, const std::vector<int>& rc_crash);
// A completed mission's experience; a full bar raises the level and empties the bar.
void GainMissionExperience(int& level, float& experience);
// Reward of a boss run: full when won, else the share of the boss's hit points taken, at 70 %.
int BossReward(float levelValue, bool won, float hitPoints, float maxHitPoints);

// The sky's rotation after dt, in [0, 360).
float SpinRotation(float current, float speed, float sign, float dt);

// Target bend sizes (horizontal, vertical) of bend kind 1..8; (0, 0) for other kinds.
eng::Vec2 BendTargets(int kind, const GameTotal_SO& total);
// Whether the road bends this run; draws from rng only when rc_curved asks for a chance.
bool BendAllowed(GameMode mode, Location location, const std::vector<int>& rc_is_curved, const std::vector<int>& rc_curved,
                 eng::Random& rng);

// Road borders (world x) of a lane layout; false (borders unchanged) when it has no lanes.
bool RoadBorders(const TrafficSegment& segment, DifficultyMode difficulty, float& left, float& right);

// Weather effects may show this run (career level above 1, then the first run and one run in
// every 3 or 4). Updates the "COMMON" counters; firstWeatherRun is set on the first such run.
bool DecideWeatherEffects(int careerLevel, bool& weatherLevel3Seen, D_Common& common, eng::Random& rng,
                          bool& firstWeatherRun);
// Sets GameStateData's rain/snow/fog flags for an allowed run (all cleared before).
void ChooseWeatherEffects(Location location, int weatherType, bool firstWeatherRun, GameMode mode, eng::Random& rng);
// Whether the sun flare shows; updates D_Common.lensFlareShow.
bool DecideSunFlare(TimeOfDay time, int memoryTier, D_Common& common, eng::Random& rng);

// Speed lines: start-colour alpha and the particle cap of one step.
float SpeedLinesAlpha(float speed, float maxSpeed);
int SpeedLinesMaxParticles(float speed, float maxSpeed, float countFactor, int currentMax, float dt);

}  // namespace RunRules
