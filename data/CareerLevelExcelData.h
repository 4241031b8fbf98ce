/*
 * Holds level rows as the table states them, before play-time changes. CareerLevelFactory copies a
 * row into a CareerLevelDefinition, where remote overrides and the shorter timer are applied, so
 * the row itself stays as loaded. The variant tables derive their items from this one and share
 * its columns.
 */
#pragma once
// Table CareerLevelExcelData: the career levels: road, place, weather, mission, timer, rewards and
// traffic of each (config/ExcelData/CareerLevelExcelData).

#include "data/ExcelDataBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct CareerLevelExcelItem : TableRowId {
    bool isTwoWay = false;
    std::string way_descr;
    int sceneID = 0;
    std::string scene_descr;
    int weatherID = 0;
    std::string weather_descr;
    int MissionType = 0;
    float taskDis = 0;
    int addTimerPoint = 0;
    int addTimer = 0;
    // Becomes originTimerCount in the definition, whose timerCount() is the reduced value.
    int timerCount = 0;
    int targetCount = 0;
    int firstCoinReward = 0;
    int coinReward = 0;
    int leadReward = 0;
    // A float here, but the definition keeps whole numbers: 12.7 becomes 12.
    float leadTime = 0;
    float aiSpwanCD = 0;
    float aiSpwanCDmin = 0;
    std::vector<int> aiCar;
    float safeSpedd = 0;
    std::vector<int> roads;
    bool hasWeatherEffects = false;
    bool isThunder = false;
    void Read(TableReader& r);
};

class CareerLevelExcelData : public ExcelDataBase<CareerLevelExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/CareerLevelExcelData";
    static std::shared_ptr<CareerLevelExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<CareerLevelExcelData>(path, error);
    }
};
