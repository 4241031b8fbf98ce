/*
 * Turns a level index into a playable CareerLevelDefinition. GetLevel takes one of two paths: test
 * group 1 gets a generated level, built once by BuildDynamicLevel and then kept in the COMMON save
 * data, while other players get a table row chosen by LevelRow and kept in a memory cache. Both
 * paths end with the remote overrides and the timer factor. OnDynamicLevelFinished and
 * OnMotorBought move the counters in D_Common that the generator reads, so they shape levels not
 * yet built and leave stored ones alone.
 */
#include "data/CareerLevelFactory.h"

#include "core/CommonUtils.h"
#include "core/Debugger.h"
#include "core/SingletonRegistry.h"
#include "data/CoreSoConfig.h"
#include "data/D_Common.h"
#include "data/DynamicLevelData.h"
#include "data/M_Excel.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "data/RemoteConfigManager.h"
#include "data/SaveSectionNames.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "gameplay/run/GameStateData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace {

constexpr std::string_view kTag = "CareerLevelFactory";
// The rows past the end of a table repeat in a cycle of this many, ending one before the last.
constexpr int kLoopRows = 30;

// Table levels by level index, not by row id: two indexes that share a row differ in their timer
// reduction. Generated levels never enter it.
std::map<int, CareerLevelDefinition>& Cache() {
    static std::map<int, CareerLevelDefinition> cache;
    return cache;
}

// Registers the cache clean-up once. The callback resets the flag, so the next cached level after
// a clean-up registers again.
void Track() {
    static bool tracked = false;
    if (tracked) return;
    tracked = true;
    SingletonRegistry::Track([] {
        Cache().clear();
        tracked = false;
    });
}

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }

// Null when the core configuration, its template table or the row is absent, so callers must
// check.
const TemplateExcelItem* TemplateRow(int id) {
    const CoreSoConfig* config = M_Excel::coreSoConfig.get();
    return config && config->templateExcelData ? config->templateExcelData->GetById(id) : nullptr;
}

// The entry of a template row for level L (L mod its length), rounded half to even; 0 (logged)
// when the row is missing or empty.
int PerLevel(int rowId, int level) {
    const TemplateExcelItem* row = TemplateRow(rowId);
    if (!row || row->value.empty()) {
        eng::Log::Error(kTag, "template row {} is missing or empty; 0 used for level {}", rowId, level);
        return 0;
    }
    const int n = int(row->value.size());
    // The second modulo keeps the index in range for a negative level: -1 with 5 entries gives 4.
    return RoundEven(row->value[size_t(((level % n) + n) % n)]);
}

// value[0]..value[1] of a template row, both ends possible; 1 (logged) when the row lacks them.
float RandomInRow(int rowId) {
    const TemplateExcelItem* row = TemplateRow(rowId);
    if (!row || row->value.size() < 2) {
        eng::Log::Error(kTag, "template row {} needs two values; 1 used", rowId);
        return 1.0f;
    }
    return eng::Random::Global().Range(row->value[0], row->value[1]);
}

// Replaces distance, timer and the two traffic intervals when the remote table has the id. Table
// levels pass their row id, so levels that repeat a row share its override; generated levels pass
// their level index.
void ApplyRemoteLevel(CareerLevelDefinition& d, int rowId) {
    const auto& table = RemoteConfigManager::Instance().configs.rc_is_level;
    auto it = table.find(rowId);
    if (it == table.end()) return;
    d.taskDis = it->second[0];
    d.originTimerCount = static_cast<int>(it->second[1]);
    d.aiSpwanCD = it->second[2];
    d.aiSpwanCDmin = it->second[3];
}

// The first record for the level decides: a streak of 3 or more gives 0.5, a shorter one gives 1.
// With no record the factor stays as it was.
void RefreshTimerFactor(CareerLevelDefinition& d) {
    PlayerDataStore& store = PlayerDataStore::Instance();
    if (!store.DPlayer) return;
    for (const CareerLevelCompleted& c : store.DPlayer->careerLevelCompleted) {
        if (c.lvID != d.id) continue;
        d.timerFactor = c.continueFailCount > 2 ? 0.5f : 1.0f;
        return;
    }
}

CareerLevelDefinition FromRow(int index, const CareerLevelExcelItem& r) {
    CareerLevelDefinition d;
    d.id = index;
    d.isTwoWay = r.isTwoWay;
    d.sceneID = r.sceneID;
    d.weatherID = r.weatherID;
    d.MissionType = r.MissionType;
    d.taskDis = r.taskDis;
    d.addTimerPoint = r.addTimerPoint;
    d.addTimer = r.addTimer;
    d.originTimerCount = r.timerCount;
    d.targetCount = r.targetCount;
    d.firstCoinReward = r.firstCoinReward;
    d.coinReward = r.coinReward;
    d.leadReward = r.leadReward;
    d.leadTime = static_cast<int>(r.leadTime);
    d.aiSpwanCD = r.aiSpwanCD;
    d.aiSpwanCDmin = r.aiSpwanCDmin;
    d.aiCar = r.aiCar;
    d.safeSpedd = r.safeSpedd;
    d.roads = r.roads;
    ApplyRemoteLevel(d, r.id);
    return d;
}

// Generated levels carry no coinReward or leadReward, so both keep their default of 0.
CareerLevelDefinition FromDynamic(int index, const DynamicLevelData& D) {
    CareerLevelDefinition d;
    d.id = index;
    d.isTwoWay = D.isTwoWay;
    d.sceneID = D.sceneID;
    d.weatherID = D.weatherID;
    d.MissionType = D.missionType;
    d.taskDis = D.levelDistance;
    d.addTimerPoint = D.addTimerPoint;
    d.addTimer = D.addTimer;
    d.originTimerCount = D.levelTime;
    d.targetCount = D.targetCount;
    d.firstCoinReward = D.firstCoinReward;
    d.leadTime = D.gemRemainTime;
    d.aiSpwanCD = D.aiSpwanCD;
    d.aiSpwanCDmin = D.aiSpwanCDmin;
    d.aiCar = D.aiCar;
    d.safeSpedd = float(D.safeSpedd);
    d.roads = D.roads;
    ApplyRemoteLevel(d, D.levelId);
    return d;
}

// The row of the table the test group plays.
const CareerLevelExcelItem* LevelRow(int rowId, const char*& tableName) {
    const CoreSoConfig* config = M_Excel::coreSoConfig.get();
    if (!config) {
        tableName = "(core configuration not loaded)";
        return nullptr;
    }
    const RemoteConfigManager& remote = RemoteConfigManager::Instance();
    // rc_e is tested first and so wins over group 4.
    if (remote.configs.rc_e == 1) {
        tableName = "CareerLevel_e";
        return config->careerLevel_eExcelData ? config->careerLevel_eExcelData->GetById(rowId) : nullptr;
    }
    if (remote.IsGroup4()) {
        tableName = "CareerLevelnew";
        return config->careerLevelnewExcelData ? config->careerLevelnewExcelData->GetById(rowId) : nullptr;
    }
    tableName = "CareerLevel";
    return config->careerLevelExcelData ? config->careerLevelExcelData->GetById(rowId) : nullptr;
}

// The count comes from CareerLevel_1 whichever table LevelRow reads, so the loop starts at the
// same index for all of them.
int RowCount() {
    const CoreSoConfig* config = M_Excel::coreSoConfig.get();
    return config && config->careerLevel_1ExcelData ? config->careerLevel_1ExcelData->Count() : 0;
}

}  // namespace

int CareerLevelFactory::RowIdFor(int index, int rowCount) {
    // With 100 rows, index 99 is still its own row. Index 100 has over = 1 and gives row 70, index
    // 128 gives 98, and index 129 wraps to 69. The formula needs at least 31 rows to stay at or
    // above 0.
    const int over = index - rowCount + 1;
    if (over <= 0) return index;
    return rowCount - kLoopRows - 1 + over % kLoopRows;
}

CareerLevelDefinition CareerLevelFactory::GetLevel(int index) {
    PlayerDataStore& store = PlayerDataStore::Instance();
    if (index < 0) index = store.DPlayer ? store.DPlayer->currentCareerLevel : 0;

    if (RemoteConfigManager::Instance().IsGroup1() && store.DCommon) {
        D_Common& common = *store.DCommon;
        auto it = common.dynamicLevelDatas.find(index);
        if (it == common.dynamicLevelDatas.end()) {
            DynamicLevelData level;
            BuildDynamicLevel(index, MotorTable::GetMotor(common.defaultMotoId), common, level);
            it = common.dynamicLevelDatas.insert_or_assign(index, std::move(level)).first;
            // Building also moves counters in D_Common, so this save keeps the new level and those
            // counters in step.
            store.Save(SaveSectionNames::COMMON);
            Debugger::Log(SaveJson::ToText(it->second));
        }
        // Made afresh from the stored level on each call, so overrides and the failure streak are
        // current.
        CareerLevelDefinition d = FromDynamic(index, it->second);
        RefreshTimerFactor(d);
        return d;
    }

    auto& cache = Cache();
    if (auto it = cache.find(index); it != cache.end()) {
        // The streak can change between calls, so the factor is worked out again even for a cached
        // level.
        RefreshTimerFactor(it->second);
        return it->second;
    }
    const int n = RowCount();
    const int over = index - n + 1;
    const int rowId = RowIdFor(index, n);
    const char* tableName = "";
    const CareerLevelExcelItem* row = LevelRow(rowId, tableName);
    if (!row) {
        // A data error: answered with defaults and not cached, so the level is read again.
        eng::Log::Error(kTag, "career level {}: row {} is not in the {} table", index, rowId, tableName);
        CareerLevelDefinition missing;
        missing.id = index;
        return missing;
    }
    CareerLevelDefinition d = FromRow(index, *row);
    // Three seconds more for each level past the table, up to 30. With 100 rows, index 104 has
    // over = 5 and so 15 seconds: timerCount() takes off 15 at factor 1 and 7 at factor 0.5.
    if (over > 0) d.timerCountReduceTime = std::min(3 * over, 30);
    RefreshTimerFactor(d);
    Track();
    return cache.insert_or_assign(index, std::move(d)).first->second;
}

// Besides filling level, this changes common: the time limit flag, the road list positions and the
// count of reduced targets. The caller must save it. The order of steps matters, since distance,
// speed and rewards use the full level time that the mission step may shorten.
bool CareerLevelFactory::BuildDynamicLevel(int L, const MotorDefinition& M, D_Common& common, DynamicLevelData& level) {
    level = DynamicLevelData{};
    level.levelId = L;
    eng::Random& random = eng::Random::Global();

    // 1. Level time.
    if (common.levelTimeLimit) {
        const TemplateExcelItem* row = TemplateRow(M.levelTimeTemplate);
        // Row 20001 stands in when the bike's own row lacks a low and a high value.
        const int rowId = row && row->value.size() >= 2 ? M.levelTimeTemplate : 20001;
        level.levelTime = static_cast<int>(std::ceil(M.levelTimeMax * RandomInRow(rowId)));
    } else {
        // The increase is a percentage per pass: a base of 60 with increase 5 after 4 passes gives
        // 60 * 1.2, about 72.
        float t = M.baseLevelTime * (M.levelTimeIncrease * float(common.defaultMotoPassTimes) * 0.01f + 1);
        if (M.levelTimeMax <= t) {
            // From the next level on, the time is drawn at random around the maximum instead of
            // growing.
            common.levelTimeLimit = true;
            t = M.levelTimeMax;
        }
        level.levelTime = static_cast<int>(std::ceil(t));
    }

    // 2. Distance from the difficulty factor.
    bool built = true;
    // Levels since the default bike took over; it picks the entry in the bike's difficulty row.
    const int k = L - common.defaultChangeMotoLevelId;
    float r = 1;
    const TemplateExcelItem* difficulty = TemplateRow(M.difficultlyTemplate);
    if (M.usedLevel < k) {
        r = RandomInRow(20002);
    } else if (!difficulty || difficulty->value.empty() || k < 0) {
        if (!difficulty || difficulty->value.empty()) {
            Debugger::LogError(fmt::format("序号为【{0}】的模板不存在", M.difficultlyTemplate));
            built = false;
        } else {
            // A negative k would give a negative remainder and so an index outside the row. The
            // result still counts as built.
            eng::Log::Error(kTag, "level {} lies before the default bike's first level {}; row 20002's range used", L,
                            common.defaultChangeMotoLevelId);
        }
        r = RandomInRow(20002);
    } else {
        const int len = int(difficulty->value.size());
        // Each full pass through the row adds 0.1: with 10 entries, k = 23 takes entry 3 plus 0.2.
        r = difficulty->value[size_t(k % len)] + float(k / len) * 0.1f;
    }
    // Truncating before dividing by 100 leaves kilometres with two decimals. Difficulty 1, r 1,
    // speed 40 and 62 seconds give 248, so 2.48.
    const double raw = double(M.baseDifficultly) * r * M.baseSpeed * level.levelTime / 10.0;
    level.levelDistance = CommonUtils::RoundHalfEven(2, float(std::trunc(raw) / 100.0));

    // 3. Scene, roads and traffic.
    level.sceneID = PerLevel(30002, L);
    if (const TemplateExcelItem* ways = TemplateRow(31001 + level.sceneID); ways && !ways->value.empty()) {
        // Each scene has its own position in its road lists, so visits to a scene take them in
        // turn: 0, 1, 2, 0 for three lists.
        int& flag = common.waysIndexFlag[level.sceneID];
        // A saved position may lie past the end if the row has since become shorter.
        if (flag < 0 || flag >= int(ways->value.size())) flag = 0;
        const int wayId = RoundEven(ways->value[size_t(flag)]);
        const CoreSoConfig* config = M_Excel::coreSoConfig.get();
        const WaysExcelItem* way = config && config->waysExcelData ? config->waysExcelData->GetById(wayId) : nullptr;
        if (way)
            level.roads = way->value;
        else
            eng::Log::Error(kTag, "level {}: road list {} is not in the ways table", L, wayId);
        flag = flag + 1 >= int(ways->value.size()) ? 0 : flag + 1;
    } else {
        eng::Log::Error(kTag, "level {}: template row {} lists no road lists", L, 31001 + level.sceneID);
    }
    // The average speed needed, in metres per second, rounded up: 2.5 km in 62 seconds is 40.3, so
    // 41. Zero time is guarded against division.
    level.safeSpedd = level.levelTime > 0 ? static_cast<int>(std::ceil(level.levelDistance * 1000 / float(level.levelTime))) : 0;
    level.weatherID = PerLevel(30003, L);
    level.isTwoWay = PerLevel(30004, L) == 0;
    // Level 0 gives 500, and the cap of 2000 is reached at level 30.
    level.firstCoinReward = std::min(500 + 50 * L, 2000);
    level.gemRemainTime = static_cast<int>(std::floor(float(level.levelTime) * 0.3f));
    const int a = random.RangeInclusive(0, 3);
    // Drawn from a upwards, so aiSpwanCDmin never exceeds aiSpwanCD. Both fall between 0 and 1.5
    // in steps of 0.5.
    const int b = random.RangeInclusive(a, 3);
    level.aiSpwanCD = float(b) * 0.5f;
    level.aiSpwanCDmin = float(a) * 0.5f;
    const int carsRow = PerLevel(30005, L);
    if (const TemplateExcelItem* cars = TemplateRow(carsRow)) {
        for (float v : cars->value) level.aiCar.push_back(static_cast<int>(std::ceil(v)));
    } else {
        eng::Log::Error(kTag, "level {}: traffic list row {} is missing", L, carsRow);
    }

    // 4. Mission.
    level.missionType = PerLevel(30001, L);
    if (level.missionType == 2) {
        // While the counter is above 0, each level of this type uses one up and asks for one
        // target fewer. For 62 seconds, an addition of 2 and m = 3, the target is 4 + 2 - 1 = 5.
        const int m = common.targetMinusCount;
        common.targetMinusCount = std::max(0, m - 1);
        level.targetCount = static_cast<int>(std::ceil(float(level.levelTime) * 0.05f)) + common.targetAdditionCount - (m > 0 ? 1 : 0);
    } else if (level.missionType == 0) {
        const int d = random.RangeInclusive(0, 2);
        const int e = random.RangeInclusive(1, 3);
        const float f = 0.3f + 0.1f * float(d);
        level.addTimerPoint = e;
        // Must come before levelTime is cut, as it shares out the part taken away. With 62
        // seconds, f = 0.4 and e = 2, addTimer is 19 and the starting time becomes 25.
        level.addTimer = static_cast<int>(std::ceil((1 - f) * float(level.levelTime) / float(e)));
        level.levelTime = static_cast<int>(std::ceil(f * float(level.levelTime)));
    }
    return built;
}

void CareerLevelFactory::OnDynamicLevelFinished(int L) {
    PlayerDataStore& store = PlayerDataStore::Instance();
    if (!store.DCommon) return;
    D_Common& c = *store.DCommon;
    // Runs of levels from before the bike change do not count towards its time growth.
    if (L >= c.defaultChangeMotoLevelId) ++c.defaultMotoPassTimes;
    // The target counters rest until the reduced levels are used up.
    if (c.targetMinusCount <= 0) {
        if (GameStateData::deadCount <= 0) c.targetAdditionCount = std::min(c.targetAdditionCount + 1, 5);
        // Reads the addition just raised above: from 0, a run without deaths but with the mission
        // missed makes it 1 and then grants three reduced levels.
        if (c.targetAdditionCount > 0 && !GameStateData::missionCompleted) c.targetMinusCount = 3;
    }
    store.Save(SaveSectionNames::COMMON);
}

void CareerLevelFactory::OnMotorBought(int motoId) {
    PlayerDataStore& store = PlayerDataStore::Instance();
    if (!store.DCommon) return;
    D_Common& c = *store.DCommon;
    auto& changed = c.defaultMotoChangedList;
    // A bike is handled once; a repeated call changes nothing and saves nothing.
    if (std::find(changed.begin(), changed.end(), motoId) != changed.end()) return;
    if (MotorTable::GetMotor(motoId).tier >= MotorTable::GetMotor(c.defaultMotoId).tier) {
        c.defaultMotoId = motoId;
        // The bike counts from the level after the current one, so k is 0 there and its difficulty
        // row starts at the first entry.
        c.defaultChangeMotoLevelId = (store.DPlayer ? store.DPlayer->currentCareerLevel : 0) + 1;
        c.defaultMotoPassTimes = 0;
    }
    // Recorded even when the tier was too low to become the default.
    changed.push_back(motoId);
    store.Save(SaveSectionNames::COMMON);
}

// Generated levels are kept in the save data and stay.
void CareerLevelFactory::Clear() { Cache().clear(); }
