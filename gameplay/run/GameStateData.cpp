/*
 * Gives log names for the selection enumerations and puts the per-run static values back to their
 * start.
 */
#include "gameplay/run/GameStateData.h"

#include <array>

namespace {

// Names are found by position, so each array must follow its enumeration's values. A negative
// value becomes a huge size_t and also gives "?".
template <class E, size_t N>
const char* Name(E v, const std::array<const char*, N>& names) {
    auto i = static_cast<size_t>(v);
    return i < N ? names[i] : "?";
}

}  // namespace

const char* ToString(GameMode v) { return Name(v, std::array{"Career", "Endless", "TimeTrial", "Boss"}); }
const char* ToString(DifficultyMode v) { return Name(v, std::array{"OneWay", "TwoWay"}); }
const char* ToString(Location v) {
    return Name(v, std::array{"Highway", "Desert", "City", "Winter", "Beach", "Factory", "Jurassic", "Undersea"});
}
const char* ToString(TimeOfDay v) { return Name(v, std::array{"Noon", "Evening", "Night"}); }

// Selection, weather flags, road borders and the gameOver results keep their values.
void GameStateData::ResetRun() {
    isLensFlareActive = false;
    gameState = GameState::Running;
    motorState = MotorState::Going;
    lifeCount = 1;
    usedLifeCount = 0;
    deadCount = 0;
    isInCrossroad = false;
    totalOpposingLaneTimer = 0;
    escapeTimes = 0;
    escapeTimesNum = 0;
    process = 0;
    planeDeath = false;
}
