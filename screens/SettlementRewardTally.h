#pragma once
// The arithmetic of the result screens, kept apart from the screens so it can be checked on its
// own: the result score, the reward rows, the police fine and payout, the coin texts; and the two
// small values a result screen animates, the count-up and the running reward total.

#include "engine/scene/Ref.h"

#include <cstdint>
#include <string>

class BaseUI;

// The total's count-up: currentValue is what it shows, on its way from 0 to targetValue.
struct CountUpValue {
    int currentValue = 0;
    int targetValue = 0;

    // The value due after `elapsed` of `duration` seconds from 0, with out-quad easing; from the
    // end on it is the target.
    int At(float elapsed, float duration) const;
};

// The coin reward of one opening of a result screen, summed row by row.
struct SettlementRewardTally {
    eng::Ref<BaseUI> owner;
    float _reward = 0;

    void Add(float coins) { _reward += coins; }
    int Total() const;
};

// The results a run hands to the result screen.
struct RunResult {
    float timeLeft = 0;
    float distance = 0;
    float highSpeedTime = 0;
    int overtakes = 0;
    float oppositeLaneTime = 0;
    bool twoWay = false;
    int levelCoins = 0;
};

// The reward rows of a result, each already rounded; oppositeLane is 0 on one-way roads.
struct SettlementRows {
    int overtakes = 0;
    int levelCoins = 0;
    int highSpeed = 0;
    int oppositeLane = 0;
    int Total() const { return overtakes + levelCoins + highSpeed + oppositeLane; }
};

namespace SettlementRules {

// floor(max(timeLeft, 0) x 150 + highSpeed x 50 + overtakes x 100 + oppositeLane x 100).
float ResultScore(const RunResult& r);
// The rows: overtakes x 5, level coins, high speed x 10, opposite lane x 12 (two-way only),
// each rounded to the nearest integer, halves to even.
SettlementRows RewardRows(const RunResult& r);
// Rounds to the nearest integer, halves to the even one, held inside the int range.
int RoundHalfEven(double value);
// min(50 + finesTimes x 50, 200); a negative count counts as 0.
int PoliceFine(int finesTimes);
// What the run's police coins pay once the fine is taken; never below 0.
int PolicePayout(int policeCoins, int fine);
// The number as it is below 1000, from 1000 with thousands separators.
std::string CoinText(int64_t coins);

}  // namespace SettlementRules
