#pragma once
// The player's save sections ("COMMON", "PLAYER", "GUIDE") and the loose flag keys of the
// preferences store.
//
//   PlayerDataStore::Instance().LoadAll();                 // start-up, once
//   auto& store = PlayerDataStore::Instance();
//   store.DPlayer->currentMoto = 3;
//   store.Save(SaveSectionNames::PLAYER);
//
// A section that does not parse is kept under "<KEY>_corrupt" (logged) and replaced by a fresh
// record, the first-run one for "PLAYER"; a member of the wrong kind keeps its default. The flag
// setters write and flush at once.

#include "core/Singleton.h"
#include "data/D_Common.h"
#include "data/D_NoviceGuide.h"
#include "data/D_Player.h"
#include "data/SaveSectionNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PlayerDataStore : public Singleton<PlayerDataStore> {
public:
    // Created by LoadAll and never replaced afterwards (a second load reads into the same records).
    std::unique_ptr<D_Common> DCommon;
    std::unique_ptr<D_Player> DPlayer;
    std::unique_ptr<D_NoviceGuide> DNoviceGuide;

    // LoadCommon, LoadPlayer, LoadGuide, then CheckDailyLogin.
    void LoadAll();
    void LoadCommon();
    void LoadPlayer();
    void LoadGuide();
    // Writes that record's text under its key and flushes the store; any other name, or a
    // section not loaded, writes nothing.
    void Save(std::string_view section);
    void CheckDailyLogin();
    // Moves the novice band after a run by the remote "rc_metauser" values and saves "COMMON".
    void AdjustNoviceBand(bool won);
    // The same with the values given (element 0 > 0 switches it on, 1 is added after a loss, 2
    // taken after a win).
    void AdjustNoviceBand(bool won, const std::vector<float>& metauser);

    int GetLoginDay() const;
    int GetPlayerFirstDeath() const;
    void SetPlayerFirstDeath(int value);
    float GetCurPoliceSpeed() const;
    void SetCurPoliceSpeed(float value);
    int GetTimeTrial_Plane_First() const;
    void SetTimeTrial_Plane_First();
    bool IsObstacleGuidePending() const;
    void MarkObstacleGuideShown();
    bool IsPlaneFirstTipPending() const;
    void MarkPlaneFirstTipShown();
    int GetSettlementPoliceNum() const;
    void IncrementSettlementPoliceNum();
    // Unix time of the last interstitial, as stored text; 0 when absent or unreadable.
    int64_t GetLastShowInterTime() const;
    void SetLastShowInterTime(int64_t value);
    // "careerWinNum" = max(0, stored + value).
    void AddCareerWinNum(int value);
    int GetCareerWinNum() const;

private:
    friend class Singleton<PlayerDataStore>;
    PlayerDataStore() = default;

    // Reads the record stored under key into record; false when the key is absent or its text
    // does not parse (then kept aside under "<key>_corrupt").
    template <class T>
    bool ReadSection(const char* key, T& record);
    template <class T>
    void WriteSection(const char* key, const T& record);
    static D_Player FirstRunPlayer();
};
