/*
 * Computes the run's scores, times, rewards, road shape and weather from the values passed in.
 * Most functions keep no state; the weather draws also update counters in D_Common and flags in
 * GameStateData. Scoring goes from BoostFor through ScoreMultiplier to StepScore. Weather has an
 * order: DecideWeatherEffects says whether effects may show, ChooseWeatherEffects sets the flags,
 * and DecideSunFlare reads those flags, so it must come last.
 */
#include "gameplay/run/RunRules.h"

#include "data/D_Common.h"
#include "data/GameTotal_SO.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace RunRules {

int At(const std::vector<int>& list, size_t i, int def) {
    return i < list.size() ? list[i] : def;
}

float At(const std::vector<float>& list, size_t i, float def) {
    return i < list.size() ? list[i] : def;
}

// A wheelie outranks the other boosts; ScoreMultiplier then looks at fast and opposite again to
// grade it. Career never gets a boost.
ScoreBoost BoostFor(GameMode mode, bool wheeling, bool fast, bool opposite) {
    if (mode == GameMode::Career) return ScoreBoost::None;
    if (wheeling) return ScoreBoost::Wheelie;
    if (fast && opposite) return ScoreBoost::Two;
    if (fast || opposite) return ScoreBoost::One;
    return ScoreBoost::None;
}

float ScoreMultiplier(ScoreBoost boost, bool fast, bool opposite) {
    switch (boost) {
        case ScoreBoost::One: return 1.4f;
        case ScoreBoost::Two: return 1.8f;
        case ScoreBoost::Wheelie:
            if (fast && opposite) return 4.0f;
            if (fast || opposite) return 2.4f;
            return 1.4f;
        case ScoreBoost::None: break;
    }
    return 1.0f;
}

// At 100 km/h with boost One, a step gives 1.4 * 100 * 0.01 = 1.4 in Endless and 2.8 in the other
// modes.
float StepScore(GameMode mode, ScoreBoost boost, bool fast, bool opposite, float speedKmh) {
    if (!(speedKmh > 40)) return 0;
    const float rate = mode == GameMode::Endless ? 0.01f : 0.02f;
    return ScoreMultiplier(boost, fast, opposite) * speedKmh * rate;
}

int OvertakePoints(float speedKmh, int combo, bool wheeling, bool opposite) {
    // Truncated toward zero, then to tens toward zero: a slow overtake costs points.
    const double raw = std::clamp(double(speedKmh - 100) * 20 + 500, -1e9, 1e9);
    // The clamp above keeps this cast within int range. At 120 km/h with combo 3, raw is 900 but
    // the combo caps it at 300; wheeling on the opposite side makes that 1800. At 70 km/h the
    // result is -100.
    int points = std::min(int(raw), combo * 100);
    points = points / 10 * 10;
    if (wheeling) points *= 2;
    if (opposite) points *= 3;
    return points;
}

// The first checkpoint lies at share a of the distance, and the rest divide what remains evenly,
// the last at the full distance. With n = 3, a is 0.25; in test group 1 with 30 s at the start and
// 10 s per checkpoint it is 30 / 60 = 0.5.
std::vector<float> CheckpointPositions(float distanceMeters, int n, float initialTime, float addTimer, bool testGroup1) {
    std::vector<float> z;
    n = std::max(n, 0);
    float a = 1.0f / float(n + 1);
    if (testGroup1) {
        const float total = initialTime + addTimer * float(n);
        a = total > 0 ? std::clamp(initialTime / total, 0.0f, 1.0f) : 1.0f;
    }
    z.reserve(size_t(n) + 1);
    z.push_back(a * distanceMeters);
    // With n = 0 the loop does not run, so there is no division by zero, and a = 1 leaves one mark
    // at the finish.
    for (int i = 1; i <= n; ++i) z.push_back((a + (1 - a) / float(n) * float(i)) * distanceMeters);
    return z;
}

float ReviveTimeBonus(GameMode mode, MissionType mission) {
    if (mode == GameMode::Career) return mission == MissionType::Y_MaxCombo_in_X_Secs ? 22.0f : 17.0f;
    if (mode == GameMode::TimeTrial) return 22.0f;
    return 0;
}

// With the default entries, level 4 loses nothing, while level 5 with 1.5 s left drops to 0 rather
// than below.
float AfterCrashPenalty(float timeLeft, int levelId, const std::vector<int>& rc_crash) {
    const int fromLevel = At(rc_crash, 1, 5);
    const int seconds = At(rc_crash, 2, 2);
    if (levelId < fromLevel) return timeLeft;
    return std::max(timeLeft - float(seconds), 0.0f);
}

void GainMissionExperience(int& level, float& experience) {
    experience += 100;
    // Level 3 needs 300, so three missions from an empty bar. Anything above the threshold is
    // dropped, not carried over.
    if (experience >= float(level) * 100) {
        level += 1;
        experience = 0;
    }
}

int BossReward(float levelValue, bool won, float hitPoints, float maxHitPoints) {
    const double full = double(levelValue) * 1000;
    if (won) return int(full);
    // Level value 2 with half the hit points removed pays 0.5 * 2000 * 0.7 = 700. A maximum of 0
    // or less counts as nothing removed.
    const double removed = maxHitPoints > 0 ? std::clamp(1.0 - double(hitPoints) / double(maxHitPoints), 0.0, 1.0) : 0.0;
    // A hair over, so a share written in tenths does not lose a unit to binary rounding.
    return int(removed * full * 0.7 + 1e-6);
}

float SpinRotation(float current, float speed, float sign, float dt) {
    float r = std::fmod(current + speed * dt * sign, 360.0f);
    // fmod keeps the sign of its input, so -5 becomes 355. Adding 360 to a tiny negative value can
    // round to exactly 360, which the next check turns into 0.
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r = 0;
    return r;
}

eng::Vec2 BendTargets(int kind, const GameTotal_SO& t) {
    switch (kind) {
        case 1: return {t.curved_left, 0};
        case 2: return {t.curved_right, 0};
        case 3: return {0, t.curved_up};
        case 4: return {0, t.curved_down};
        case 5: return {t.curved_left, t.curved_up};
        case 6: return {-t.curved_right, t.curved_up};
        case 7: return {t.curved_left, t.curved_down};
        case 8: return {t.curved_right, t.curved_down};
        default: return {0, 0};
    }
}

bool BendAllowed(GameMode mode, Location location, const std::vector<int>& rc_is_curved, const std::vector<int>& rc_curved,
                 eng::Random& rng) {
    if (At(rc_is_curved, 0, 1) != 1) return false;
    switch (location) {
        case Location::Highway:
        case Location::Desert:
        case Location::City:
        case Location::Winter:
        case Location::Jurassic: break;
        default: return false;
    }
    bool on = true;
    // A zero first entry means no draw and the bend stays on. Otherwise the default 70 passes for
    // 0 to 69 out of 0 to 100. The draw comes before the Boss test, so a Boss run uses up a random
    // number too.
    if (At(rc_curved, 0, 1) != 0) on = rng.RangeInclusive(0, 100) < At(rc_curved, 1, 70);
    return on && mode != GameMode::Boss;
}

// Relies on lanes running left to right and on the last opposite lane being the outermost. Lanes
// {2, 6}, opposite {-2, -6} and width 4 give right 8.2 and left -8.2 two-way, or -0.2 one-way.
bool RoadBorders(const TrafficSegment& segment, DifficultyMode difficulty, float& left, float& right) {
    if (segment.lanes.empty()) return false;
    const float half = segment.laneWidth * 0.5f;
    right = segment.lanes.back() + half + 0.2f;
    const bool twoWay = difficulty == DifficultyMode::TwoWay && !segment.oppositeLanes.empty();
    left = (twoWay ? segment.oppositeLanes.back() : segment.lanes.front()) - half - 0.2f;
    return true;
}

bool DecideWeatherEffects(int careerLevel, bool& weatherLevel3Seen, D_Common& common, eng::Random& rng,
                          bool& firstWeatherRun) {
    firstWeatherRun = false;
    if (careerLevel <= 1) return false;
    if (!weatherLevel3Seen) {
        weatherLevel3Seen = true;
        firstWeatherRun = true;
        return true;
    }
    // A limit of 0 or less means none has been drawn yet. With a limit of 3, two calls answer
    // false, then the third answers true, restarts the count and draws a new limit.
    if (common.weatherShowMax <= 0) common.weatherShowMax = rng.RangeInclusive(3, 4);
    common.weatherShowCurrentNum += 1;
    if (common.weatherShowCurrentNum >= common.weatherShowMax) {
        common.weatherShowMax = rng.RangeInclusive(3, 4);
        common.weatherShowCurrentNum = 0;
        return true;
    }
    return false;
}

void ChooseWeatherEffects(Location location, int weatherType, bool firstWeatherRun, GameMode mode, eng::Random& rng) {
    if (location == Location::Winter) {
        if (weatherType == 0) {
            (rng.RangeExclusive(0, 2) == 0 ? GameStateData::isSnowing : GameStateData::isFog) = true;
        } else if (rng.RangeExclusive(0, 3) == 0) {
            GameStateData::isRaining = true;
        } else {
            (rng.RangeExclusive(0, 3) == 0 ? GameStateData::isFog : GameStateData::isSnowing) = true;
        }
    } else if (weatherType != 0) {
        if (firstWeatherRun)
            GameStateData::isRaining = true;
        else
            (rng.RangeExclusive(0, 2) == 0 ? GameStateData::isRaining : GameStateData::isFog) = true;
    } else if (rng.RangeExclusive(0, 2) == 0) {
        GameStateData::isFog = true;
    }
    // Boss drops fog after the draw, so a Boss run that drew fog shows no effect.
    if (mode == GameMode::Boss) GameStateData::isFog = false;
}

bool DecideSunFlare(TimeOfDay time, int memoryTier, D_Common& common, eng::Random& rng) {
    if (GameStateData::isRaining || GameStateData::isFog || GameStateData::isSnowing || time == TimeOfDay::Night) return false;
    bool show = false;
    // After a successful draw, the next three runs that reach this point only count down. Memory
    // tier 1 still draws and counts, but the answer is false.
    if (common.lensFlareShow > 0) {
        common.lensFlareShow -= 1;
    } else if (rng.RangeExclusive(0, 2) == 0) {
        show = true;
        common.lensFlareShow = 3;
    }
    return show && memoryTier != 1;
}

float SpeedLinesAlpha(float speed, float maxSpeed) {
    const float ratio = maxSpeed > 0 ? speed / maxSpeed : 0;
    if (ratio < 0) return 50.0f / 255.0f;
    // The alpha rises from 50/255 at rest to 150/255 at top speed and stays there beyond it.
    return std::clamp((std::min(ratio, 1.0f) * 100 + 50) / 255.0f, 0.0f, 1.0f);
}

int SpeedLinesMaxParticles(float speed, float maxSpeed, float countFactor, int currentMax, float dt) {
    if (maxSpeed > 0 && speed > maxSpeed * 0.5f) return int(speed * (20 / maxSpeed) * countFactor);
    // At half speed or below the cap fades: 10 with dt 0.02 becomes 9.4, cut to 9. The truncation
    // lets it reach 0 instead of only nearing it.
    return int(float(currentMax) * (1 - std::clamp(3 * dt, 0.0f, 1.0f)));
}

}  // namespace RunRules
