/*
 * Computes what the result screens show, from plain values and without touching a screen.
 * Fractions are worked in double and pass through RoundHalfEven, so the rows and the animated
 * total round alike.
 */
#include "screens/SettlementRewardTally.h"

#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

int CountUpValue::At(float elapsed, float duration) const {
    // The negated comparisons also catch NaN, so a zero, negative or undefined duration shows the
    // target at once.
    if (!(duration > 0) || !(elapsed < duration)) return targetValue;
    const double t = std::max(0.0, double(elapsed) / double(duration));
    // Halfway to a target of 100, t is 0.5 and eased is 0.75, which shows 75.
    const double eased = 1.0 - (1.0 - t) * (1.0 - t);
    return SettlementRules::RoundHalfEven(double(targetValue) * eased);
}

int SettlementRewardTally::Total() const { return SettlementRules::RoundHalfEven(_reward); }

namespace SettlementRules {

float ResultScore(const RunResult& r) {
    const double score = std::max(double(r.timeLeft), 0.0) * 150 + double(r.highSpeedTime) * 50 +
                         double(r.overtakes) * 100 + double(r.oppositeLaneTime) * 100;
    // An infinite or NaN time gives a score of 0.
    if (!std::isfinite(score)) return 0;
    return float(std::floor(score));
}

SettlementRows RewardRows(const RunResult& r) {
    SettlementRows rows;
    rows.overtakes = RoundHalfEven(double(r.overtakes) * 5);
    rows.levelCoins = r.levelCoins;
    rows.highSpeed = RoundHalfEven(double(r.highSpeedTime) * 10);
    rows.oppositeLane = r.twoWay ? RoundHalfEven(double(r.oppositeLaneTime) * 12) : 0;
    return rows;
}

int RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // Clamping comes before the cast, because converting an out-of-range double to int is
    // undefined.
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // The default rounding mode sends halves to the even neighbour.
    const double rounded = std::nearbyint(std::clamp(value, lo, hi));
    return int(rounded);
}

int PoliceFine(int finesTimes) {
    // Counts 0, 1, 2 and 3 give 50, 100, 150 and 200.
    const int times = std::clamp(finesTimes, 0, 3);
    return std::min(50 + times * 50, 200);
}

int PolicePayout(int policeCoins, int fine) { return std::max(policeCoins - fine, 0); }

std::string CoinText(int64_t coins) {
    // Negative amounts also take this branch.
    if (coins < 1000) return std::to_string(coins);
    return eng::TextFormat::FormatGrouped(coins);
}

}  // namespace SettlementRules
