/*
 * Describes a motorbike row and the table that holds such rows. The row type is also the base of
 * MotorProperties_eExcelItem and MotorDefinition, so a field added here appears in the variant
 * table and in what MotorTable hands out.
 */
#pragma once
// Table MotorPropertiesExcelData: the motorbikes: template and picture names, prices, performance,
// colours and the level generator columns (config/ExcelData/MotorPropertiesExcelData).

#include "data/ExcelDataBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct MotorPropertiesExcelItem : TableRowId {
    std::string namer;
    std::string template_1;
    std::string template_2;
    int price = 0;
    int baseUpgradePrice = 0;
    float storeMax = 0;
    float powerBase = 0;
    int powerUpgradeMax = 0;
    float handlingBase = 0;
    float brakingBase = 0;
    // x, then y, of the starting point on the garage's colour wheel. The length is not fixed here,
    // so check it before indexing, as PlayerDataStore::FirstRunPlayer does.
    std::vector<float> defaultPixel;
    std::string defaultColor;
    float baseSpeed = 0;
    int tier = 0;
    float baseLevelTime = 0;
    float levelTimeIncrease = 0;
    float levelTimeMax = 0;
    int levelTimeTemplate = 0;
    int usedLevel = 0;
    float baseDifficultly = 0;
    int difficultlyTemplate = 0;
    void Read(TableReader& r);
};

class MotorPropertiesExcelData : public ExcelDataBase<MotorPropertiesExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/MotorPropertiesExcelData";
    static std::shared_ptr<MotorPropertiesExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<MotorPropertiesExcelData>(path, error);
    }
};
