/*
 * Changes the player's balances, bests and counters and carries each change through to the store.
 * A currency call refuses negative amounts, updates the members with saturating arithmetic, saves
 * the PLAYER section and then broadcasts UpdateAsset, so the new balance is in place before
 * listeners hear of it. The score and distance calls save only on an improvement. EndlessNum lives
 * in the preferences store instead, outside the section.
 */
#include "data/D_Player.h"

#include "core/AudioManager.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "data/PlayerDataStore.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Sent as the last UpdateAsset argument, to tell coins from gems.
constexpr int kCoins = 2;
constexpr int kGems = 1;

// Balances and totals stop at the largest int instead of wrapping to a negative amount.
int SaturatingAdd(int a, int b) {
    // The sum is formed in 64 bits, where two ints cannot overflow: 2147483647 + 1 becomes
    // 2147483648 and is clamped back to 2147483647.
    return int(std::clamp<int64_t>(int64_t(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// True means the caller must return at once, before changing anything; zero passes.
bool Refused(const char* operation, int value) {
    if (value >= 0) return false;
    eng::Log::Error("D_Player", "{}({}) refused: the amount is negative", operation, value);
    return true;
}

void SavePlayer() { PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER); }

void BroadcastAsset(int amount, bool isDynamic, int kind) {
    EventBus::Instance().Broadcast(Events::UpdateAsset, float(amount), isDynamic, kind);
}

}  // namespace

void D_Player::AddCoin(int value, bool isDynamic, bool noSound) {
    if (Refused("AddCoin", value)) return;
    coin = SaturatingAdd(coin, value);
    addCoinAll = SaturatingAdd(addCoinAll, value);
    SavePlayer();
    BroadcastAsset(coin, isDynamic, kCoins);
    if (!noSound) AudioManager::Instance().PlayEffect("buy");
}

void D_Player::CutCoin(int value) {
    if (Refused("CutCoin", value)) return;
    // Refused has ruled out negatives, so -value cannot overflow. With 30 coins, cutting 50 gives
    // -20, and max stores 0.
    coin = std::max(0, SaturatingAdd(coin, -value));
    cutCoinAll = SaturatingAdd(cutCoinAll, value);
    SavePlayer();
    BroadcastAsset(value, true, kCoins);
    AudioManager::Instance().PlayEffect("buy");
}

void D_Player::AddGem(int value, bool isDynamic) {
    if (Refused("AddGem", value)) return;
    gem = SaturatingAdd(gem, value);
    SavePlayer();
    BroadcastAsset(value, isDynamic, kGems);
}

void D_Player::CutGem(int value) {
    if (Refused("CutGem", value)) return;
    gem = std::max(0, SaturatingAdd(gem, -value));
    SavePlayer();
    BroadcastAsset(value, true, kGems);
}

void D_Player::AddVideo(int count) {
    video = SaturatingAdd(video, count);
    SavePlayer();
}

bool D_Player::SetHighestScore(int mode, int score) {
    // Modes other than 1 and 2 have no best here: the pointer is null and the call returns false.
    int* best = mode == 2 ? &timeTrailHighestScore : mode == 1 ? &endlessHighestScore : nullptr;
    if (!best || score <= *best) return false;
    *best = score;
    SavePlayer();
    return true;
}

bool D_Player::SetHighestDistance(int mode, float km) {
    float* best = mode == 2 ? &timeTrailHighestDistance : mode == 1 ? &endlessHighestDistance : nullptr;
    // The negated test also rejects NaN, for which km <= *best would be false and let it through.
    if (!best || !(km > *best)) return false;
    *best = km;
    SavePlayer();
    return true;
}

void D_Player::SetHighestEscapeTimes(int mode, int times) {
    if (mode != 2) return;
    // Adds one per call, whatever times is, so call it once per run.
    timeTrailEscapeTimes = SaturatingAdd(timeTrailEscapeTimes, 1);
    if (times > timeTrailHighestEscapeTimes) timeTrailHighestEscapeTimes = times;
    SavePlayer();
}

void D_Player::SetTimeTrailEscapeTimes(int value) {
    timeTrailWinNum = std::max(0, SaturatingAdd(timeTrailWinNum, value));
    SavePlayer();
}

int D_Player::GetEndlessNum() const { return eng::Preferences::Current().GetInt("EndlessNum", 0); }

void D_Player::SetEndlessNum() {
    auto& prefs = eng::Preferences::Current();
    prefs.SetInt("EndlessNum", SaturatingAdd(GetEndlessNum(), 1));
    prefs.Save();
}
