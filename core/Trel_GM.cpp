#include "core/Trel_GM.h"

#include "core/Debugger.h"
#include "data/CareerLevelFactory.h"
#include "data/PlayerDataStore.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/system/SystemInfo.h"
#include "gameplay/run/GameStateData.h"

#include <fmt/format.h>

void Trel_GM::Awake() { RegisterInstance(); }
void Trel_GM::OnEnable() {}
void Trel_GM::OnDestroy() { INetworkRetry::Unbind(this); }
void Trel_GM::OnApplicationFocus(bool) {}
void Trel_GM::StartGame(int code) { sceneCode = code; }
bool Trel_GM::CheckNetwork() { return true; }
void Trel_GM::OnNetworkLost() {}
void Trel_GM::OnAppInOut(const std::string&) {}
void Trel_GM::SendFirstReport(const std::string&) {}

void Trel_GM::SetLevelForMode() {
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    if (!player) Debugger::LogWarning("SetLevelForMode: the PLAYER record is not loaded, keeping the level id");
    switch (GameStateData::gameMode) {
    case GameMode::Career:
        if (player) currentLevelID = player->currentCareerLevel;
        break;
    case GameMode::Endless:
        if (player) currentLevelID = player->currentEndlessLevel;
        break;
    case GameMode::TimeTrial:
        if (player) currentLevelID = player->currentTimeTrailLevel;
        break;
    case GameMode::Boss:
        break;
    }
    eng::Log::Info("Trel_GM", "currentLevelID:{}", currentLevelID);
    GameStateData::ResetRun();
    if (GameStateData::gameMode == GameMode::Career) {
        Debugger::Log(fmt::format("职业的关卡：{}", currentLevelID + 1));
        CareerLevelDefinition level = CareerLevelFactory::GetLevel(currentLevelID);
        GameStateData::location = static_cast<Location>(level.sceneID);
        GameStateData::timeOfDay = static_cast<TimeOfDay>(level.weatherID);
        GameStateData::difficultyMode = level.isTwoWay ? DifficultyMode::TwoWay : DifficultyMode::OneWay;
    }
    Debugger::Log(fmt::format("游戏模式：{}，地点:{}，天时：{},{}", ToString(GameStateData::gameMode), ToString(GameStateData::location),
                              ToString(GameStateData::timeOfDay), ToString(GameStateData::difficultyMode)));
}

void Trel_GM::DetectDeviceTier() { DetectDeviceTier(eng::SystemInfo::DeviceMemoryMB()); }

void Trel_GM::DetectDeviceTier(int memoryMB) {
    if (memoryMB < 2500) {
        memoryLevel = "low";
        memoryLevelInt = 1;
        eng::QualitySettings::SetLevel(1);
        Debugger::Log(fmt::format("  系统内存大小: {}MB 低端机", memoryMB));
    } else if (memoryMB < 5000) {
        memoryLevel = "mid";
        memoryLevelInt = 2;
        eng::QualitySettings::SetLevel(2);
        Debugger::Log(fmt::format("  系统内存大小: {}MB 中端机", memoryMB));
    } else {
        memoryLevel = "high";
        memoryLevelInt = 3;
        eng::QualitySettings::SetLevel(2);
        eng::Log::Info("Trel_GM", "  系统内存大小: {}MB 高端机", memoryMB);
    }
}
