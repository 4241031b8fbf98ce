/*
 * Keeps the player's progress in the preferences: three JSON sections, held in memory as records,
 * and single values under their own keys. LoadAll fills the records, with ReadSection and
 * WriteSection converting between a record and its stored text. Changes to a record reach storage
 * through Save, while the single-value setters write and save at once. The daily login check and
 * the novice band need loaded records and return early without them.
 */
#include "data/PlayerDataStore.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "data/MotorTable.h"
#include "data/RemoteConfigManager.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/TextFormat.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kTag = "PlayerDataStore";

eng::Preferences& Prefs() { return eng::Preferences::Current(); }

void SetIntNow(const char* key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

// The first few, so one bad list cannot make the line endless.
std::string JoinIssues(const SaveJson::Issues& issues) {
    // With 10 issues the text lists 8 and ends in " and 2 more".
    constexpr size_t kShown = 8;
    std::string text;
    for (size_t i = 0; i < issues.size() && i < kShown; ++i) text += (i ? "; " : "") + issues[i];
    if (issues.size() > kShown) text += fmt::format(" and {} more", issues.size() - kShown);
    return text;
}

// Stored 64-bit integers are decimal text; nullopt when absent or unreadable (logged).
std::optional<int64_t> ReadInt64Text(const char* key) {
    if (!Prefs().HasKey(key)) return std::nullopt;
    std::string text = Prefs().GetString(key);
    int64_t value = 0;
    // Text is used because the full 64-bit range does not fit the int that SetInt is given here.
    if (eng::TextFormat::TryParseInt64(text, value)) return value;
    eng::Log::Error(kTag, "\"{}\" holds \"{}\", not a whole number; taken as absent", key, text);
    return std::nullopt;
}

}  // namespace

template <class T>
bool PlayerDataStore::ReadSection(const char* key, T& record) {
    if (!Prefs().HasKey(key)) return false;
    std::string text = Prefs().GetString(key);
    SaveJson::Issues issues;
    std::string error;
    // Parsing goes into a fresh object, so record is untouched when this returns false.
    T read;
    bool parsed = SaveJson::FromText(text, read, issues, &error);
    if (!parsed || !issues.empty()) {
        // Whatever was wrong, the stored text survives for a later look.
        Prefs().SetString(std::string(key) + "_corrupt", text);
        if (!parsed) {
            eng::Log::Error(kTag, "section \"{}\" does not parse ({}); kept under \"{}_corrupt\", a new record replaces it",
                            key, error, key);
            return false;
        }
        eng::Log::Error(kTag, "section \"{}\": defaults kept for {}; the text is kept under \"{}_corrupt\"", key,
                        JoinIssues(issues), key);
    }
    record = std::move(read);
    return true;
}

template <class T>
void PlayerDataStore::WriteSection(const char* key, const T& record) {
    std::string text = SaveJson::ToText(record);
    // Empty text means there is nothing to store, and the section already stored stays.
    if (text.empty()) return;
    Prefs().SetString(key, text);
    Prefs().Save();
}

// CheckDailyLogin comes last because it changes the player and guide records, and does nothing
// while either is missing.
void PlayerDataStore::LoadAll() {
    LoadCommon();
    LoadPlayer();
    LoadGuide();
    CheckDailyLogin();
}

void PlayerDataStore::LoadCommon() {
    D_Common record;
    if (ReadSection(SaveSectionNames::COMMON, record)) {
        // A stored section may lack signInData; filling it here means that code using DCommon
        // after loading finds it present.
        if (!record.signInData) record.signInData = SignInData{};
    } else {
        record.signInData = SignInData{};
        WriteSection(SaveSectionNames::COMMON, record);
    }
    // An existing record is assigned in place, so pointers to it stay valid across a reload.
    // LoadPlayer and LoadGuide do the same.
    if (DCommon)
        *DCommon = std::move(record);
    else
        DCommon = std::make_unique<D_Common>(std::move(record));
    AudioManager::music_on = Prefs().GetInt("musicBtn", 1);
    AudioManager::sound_on = Prefs().GetInt("soundBtn", 1);
    // The check comes first so that the record is not turned into text when logging is off.
    if (Debugger::logEnabled) Debugger::Log("<color=green>读取 D_Common===</color>\n" + SaveJson::ToText(*DCommon));
}

// Takes bike 0 from MotorTable, so the core configuration should be loaded before a first run;
// otherwise the bike gets the default paint of MotosData.
D_Player PlayerDataStore::FirstRunPlayer() {
    D_Player player;
    // Bike 0 in its catalogue paint; a table without it (logged there) leaves the record's defaults.
    MotosData bike;
    const MotorDefinition first = MotorTable::GetMotor(0);
    if (!first.defaultColor.empty()) bike.defaultColor = first.defaultColor;
    // Both coordinates are needed, so a shorter list leaves the defaults of 180 and 180.
    if (first.defaultPixel.size() >= 2) {
        bike.pixelColor_x = first.defaultPixel[0];
        bike.pixelColor_y = first.defaultPixel[1];
    }
    player.motos.push_back(bike);
    player.motoHands = {0};
    return player;
}

void PlayerDataStore::LoadPlayer() {
    D_Player record;
    // The new record is written at once, so the next start reads it back and does not build it
    // again.
    if (!ReadSection(SaveSectionNames::PLAYER, record)) {
        record = FirstRunPlayer();
        WriteSection(SaveSectionNames::PLAYER, record);
    }
    if (DPlayer)
        *DPlayer = std::move(record);
    else
        DPlayer = std::make_unique<D_Player>(std::move(record));
    if (Debugger::logEnabled) Debugger::Log("<color=green>读取 D_Player===</color>\n" + SaveJson::ToText(*DPlayer));
}

void PlayerDataStore::LoadGuide() {
    D_NoviceGuide record;
    // On a first run the default record is both stored and used.
    if (!ReadSection(SaveSectionNames::GUIDE, record)) WriteSection(SaveSectionNames::GUIDE, record);
    if (DNoviceGuide)
        *DNoviceGuide = record;
    else
        DNoviceGuide = std::make_unique<D_NoviceGuide>(record);
    if (Debugger::logEnabled) Debugger::Log("<color=green>读取 D_NoviceGuide===</color>\n" + SaveJson::ToText(*DNoviceGuide));
}

// A section that has not been loaded, or a name that is none of the three, is ignored, so an empty
// record never replaces stored data.
void PlayerDataStore::Save(std::string_view section) {
    if (section == SaveSectionNames::PLAYER) {
        if (DPlayer) WriteSection(SaveSectionNames::PLAYER, *DPlayer);
    } else if (section == SaveSectionNames::COMMON) {
        if (DCommon) WriteSection(SaveSectionNames::COMMON, *DCommon);
    } else if (section == SaveSectionNames::GUIDE) {
        if (DNoviceGuide) WriteSection(SaveSectionNames::GUIDE, *DNoviceGuide);
    }
}

// Counts days with a login by comparing calendar dates, not elapsed hours: 23:59 and 00:01 are two
// days. Two counters are kept, DPlayer->loginDay and the "loginDay" preference.
void PlayerDataStore::CheckDailyLogin() {
    if (!DPlayer || !DNoviceGuide) return;
    int64_t stamp = ReadInt64Text("loginDay_stamp").value_or(0);
    int64_t now = eng::WallClock::UnixNowSeconds();
    // First login, or an unreadable stamp: only the record's counter goes up. The preference stays
    // as it is and reads as 1 when absent, so the next new day makes it 2.
    if (stamp == 0) {
        Prefs().SetString("loginDay_stamp", std::to_string(now));
        DPlayer->loginDay += 1;
        Save(SaveSectionNames::PLAYER);
        return;
    }
    eng::CivilDate then = eng::WallClock::CivilFromUnix(stamp);
    eng::CivilDate today = eng::WallClock::CivilFromUnix(now);
    // Only equality is tested, so a clock set back to an earlier date also counts as a new day.
    if (then.year == today.year && then.month == today.month && then.day == today.day) {
        Debugger::Log("同天");
        return;
    }
    Prefs().SetString("loginDay_stamp", std::to_string(now));
    DPlayer->loginDay += 1;
    Prefs().SetInt("loginDay", GetLoginDay() + 1);
    Debugger::Log("不同天");
    // Step 10 of the guide and the first-death value start over each day.
    DNoviceGuide->step10 = false;
    Prefs().SetInt("playerFirstDeath", 0);
    // The stamp and counters above were only set; the Save calls also write them out, as
    // WriteSection saves the whole preferences.
    Save(SaveSectionNames::GUIDE);
    Save(SaveSectionNames::PLAYER);
}

void PlayerDataStore::AdjustNoviceBand(bool won) {
    AdjustNoviceBand(won, RemoteConfigManager::Instance().configs.rc_metauser);
}

// Shifts the novice band after a race. metauser[0] must be above 0 to enable it, [1] is the step
// up after a loss and [2] the step down after a win. With {1, 0.5, 0.25}, a band of 1 to 2 becomes
// 1.5 to 2.5 on a loss or 0.75 to 1.75 on a win.
void PlayerDataStore::AdjustNoviceBand(bool won, const std::vector<float>& metauser) {
    if (!DCommon || !DPlayer) return;
    // Missing entries count as 0, so an empty list switches the adjustment off and a short one
    // gives a step of 0.
    auto at = [&](size_t i) { return i < metauser.size() ? metauser[i] : 0.0f; };
    if (!(at(0) > 0)) return;
    D_Common& common = *DCommon;
    // With a nonzero noob_vet the band does not move, but it is still clamped and saved below.
    if (DPlayer->noob_vet == 0) {
        float step = won ? -at(2) : at(1);
        common.noob_vet_min += step;
        common.noob_vet_max += step;
    }
    // Each end is clamped by itself, so the band can narrow at a limit: 4.5 to 5 raised by 0.5
    // becomes 5 to 5.
    common.noob_vet_min = std::clamp(common.noob_vet_min, 0.0f, 5.0f);
    common.noob_vet_max = std::clamp(common.noob_vet_max, 0.0f, 5.0f);
    Debugger::Log(eng::TextFormat::Format("noob_vet=={0},{1}", common.noob_vet_min, common.noob_vet_max));
    Save(SaveSectionNames::COMMON);
}

int PlayerDataStore::GetLoginDay() const { return Prefs().GetInt("loginDay", 1); }

int PlayerDataStore::GetPlayerFirstDeath() const { return Prefs().GetInt("playerFirstDeath", 0); }
void PlayerDataStore::SetPlayerFirstDeath(int value) { SetIntNow("playerFirstDeath", value); }

float PlayerDataStore::GetCurPoliceSpeed() const { return Prefs().GetFloat("curPoliceSpeed", 0); }
void PlayerDataStore::SetCurPoliceSpeed(float value) {
    Prefs().SetFloat("curPoliceSpeed", value);
    Prefs().Save();
}

int PlayerDataStore::GetTimeTrial_Plane_First() const { return Prefs().GetInt("timeTrial_plane_first", 0); }
void PlayerDataStore::SetTimeTrial_Plane_First() { SetIntNow("timeTrial_plane_first", 1); }

// Pending until the stored flag is something other than 0; an absent key counts as 0.
bool PlayerDataStore::IsObstacleGuidePending() const { return Prefs().GetInt("obsGuideShow", 0) == 0; }
void PlayerDataStore::MarkObstacleGuideShown() { SetIntNow("obsGuideShow", 1); }

// The key's spelling is part of the saved data: with another spelling, players who have seen the
// tip would get it again.
bool PlayerDataStore::IsPlaneFirstTipPending() const { return Prefs().GetInt("palneFirstTip", 0) == 0; }
void PlayerDataStore::MarkPlaneFirstTipShown() { SetIntNow("palneFirstTip", 1); }

int PlayerDataStore::GetSettlementPoliceNum() const { return Prefs().GetInt("settlementPoliceNum", 1); }
void PlayerDataStore::IncrementSettlementPoliceNum() {
    int n = GetSettlementPoliceNum();
    // Stops at the largest int, since adding 1 there would overflow.
    SetIntNow("settlementPoliceNum", n < std::numeric_limits<int>::max() ? n + 1 : n);
}

// 0 stands for both an absent and an unreadable time.
int64_t PlayerDataStore::GetLastShowInterTime() const { return ReadInt64Text("LastShowInterTime").value_or(0); }
void PlayerDataStore::SetLastShowInterTime(int64_t value) {
    Prefs().SetString("LastShowInterTime", std::to_string(value));
    Prefs().Save();
}

void PlayerDataStore::AddCareerWinNum(int value) {
    // Added in 64 bits so the sum cannot overflow, then limited to 0 and the largest int: 5 plus
    // -8 stores 0.
    int64_t n = int64_t(GetCareerWinNum()) + value;
    SetIntNow("careerWinNum", int(std::clamp<int64_t>(n, 0, std::numeric_limits<int>::max())));
}
int PlayerDataStore::GetCareerWinNum() const { return Prefs().GetInt("careerWinNum", 0); }
