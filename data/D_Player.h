#pragma once
// The "PLAYER" section: currencies, owned bikes and parts, bests, career progress and mode
// flags. The currency and best operations save the section themselves; callers that change other
// members save it through PlayerDataStore::Save.

#include "data/CareerLevelCompleted.h"
#include "data/CareerLevelData.h"
#include "data/MotosData.h"
#include "data/SaveJsonCodec.h"

#include <optional>
#include <string>
#include <vector>

struct D_Player {
    std::optional<std::string> namer;
    int gem = 0;
    int coin = 0;
    int addCoinAll = 0;
    int cutCoinAll = 0;
    int loginDay = 0;
    int addGemAll = 0;
    int cutGemAll = 0;
    // A new record's list is empty; the first-run record holds bike 0.
    std::vector<MotosData> motos;
    int currentMoto = 0;
    std::vector<int> motoHands;
    int currentHand = 0;
    std::vector<int> motoDecals;
    int level = 1;
    float experience = 0;
    int endlessHighestScore = 0;
    // Kilometres.
    float endlessHighestDistance = 0;
    int timeTrailHighestScore = 0;
    float timeTrailHighestDistance = 0;
    int timeTrailHighestEscapeTimes = 0;
    int timeTrailEscapeTimes = 0;
    int timeTrailWinNum = 0;
    bool settlementPolice_vet_noob = false;
    // Non-zero freezes the novice band.
    int noob_vet = 0;
    bool endlessModePopup = false;
    bool timeTrialModePopup = false;
    bool bossModePopup = false;
    bool timeTrialGuidePopup = false;
    bool bossGuidePopup = false;
    std::vector<CareerLevelData> unlockCareerLevel;
    std::vector<CareerLevelCompleted> careerLevelCompleted;
    int currentCareerLevel = 0;
    int currentEndlessLevel = 0;
    int currentTimeTrailLevel = 0;
    int currentBossLevel = 0;
    int video = 0;
    bool skill1 = false;
    bool skill2 = false;
    int escapeTimesTask = 1;

    // Negative values are refused (logged): a -1 price never pays out. Balances stop at the
    // largest int rather than wrapping; cuts stop at 0.
    void AddCoin(int value, bool isDynamic = false, bool noSound = false);
    void CutCoin(int value);
    void AddGem(int value, bool isDynamic = false);
    void CutGem(int value);
    void AddVideo(int count);
    // Mode 1 endless, 2 time trial; true (and saved) only for a strictly higher value.
    bool SetHighestScore(int mode, int score);
    bool SetHighestDistance(int mode, float km);
    // Time trial only: counts the run, keeps the best.
    void SetHighestEscapeTimes(int mode, int times);
    // timeTrailWinNum += value, never below 0.
    void SetTimeTrailEscapeTimes(int value);
    // The loose key "EndlessNum".
    int GetEndlessNum() const;
    void SetEndlessNum();

    static constexpr auto JsonFields() {
        using P = D_Player;
        using SaveJson::Field;
        return std::tuple{Field("namer", &P::namer),
                          Field("gem", &P::gem),
                          Field("coin", &P::coin),
                          Field("addCoinAll", &P::addCoinAll),
                          Field("cutCoinAll", &P::cutCoinAll),
                          Field("loginDay", &P::loginDay),
                          Field("addGemAll", &P::addGemAll),
                          Field("cutGemAll", &P::cutGemAll),
                          Field("motos", &P::motos),
                          Field("currentMoto", &P::currentMoto),
                          Field("motoHands", &P::motoHands),
                          Field("currentHand", &P::currentHand),
                          Field("motoDecals", &P::motoDecals),
                          Field("level", &P::level),
                          Field("experience", &P::experience),
                          Field("endlessHighestScore", &P::endlessHighestScore),
                          Field("endlessHighestDistance", &P::endlessHighestDistance),
                          Field("timeTrailHighestScore", &P::timeTrailHighestScore),
                          Field("timeTrailHighestDistance", &P::timeTrailHighestDistance),
                          Field("timeTrailHighestEscapeTimes", &P::timeTrailHighestEscapeTimes),
                          Field("timeTrailEscapeTimes", &P::timeTrailEscapeTimes),
                          Field("timeTrailWinNum", &P::timeTrailWinNum),
                          Field("settlementPolice_vet_noob", &P::settlementPolice_vet_noob),
                          Field("noob_vet", &P::noob_vet),
                          Field("endlessModePopup", &P::endlessModePopup),
                          Field("timeTrialModePopup", &P::timeTrialModePopup),
                          Field("bossModePopup", &P::bossModePopup),
                          Field("timeTrialGuidePopup", &P::timeTrialGuidePopup),
                          Field("bossGuidePopup", &P::bossGuidePopup),
                          Field("unlockCareerLevel", &P::unlockCareerLevel),
                          Field("careerLevelCompleted", &P::careerLevelCompleted),
                          Field("currentCareerLevel", &P::currentCareerLevel),
                          Field("currentEndlessLevel", &P::currentEndlessLevel),
                          Field("currentTimeTrailLevel", &P::currentTimeTrailLevel),
                          Field("currentBossLevel", &P::currentBossLevel),
                          Field("video", &P::video),
                          Field("skill1", &P::skill1),
                          Field("skill2", &P::skill2),
                          Field("escapeTimesTask", &P::escapeTimesTask)};
    }
};
