#pragma once
// The core configuration: game-wide tuning, the sounds list, the weathers and every table
// (config/CoreSoConfig). The file names each member's asset by address:
//
//   {"gameTotal_SO": "config/SORes/GameTotal_SO", "soundsConfig": "config/SoundList", ...}

#include "data/BuffExcelData.h"
#include "data/CareerLevelExcelData.h"
#include "data/CareerLevel_1ExcelData.h"
#include "data/CareerLevel_eExcelData.h"
#include "data/CareerLevelnewExcelData.h"
#include "data/GameTotal_SO.h"
#include "data/MotoDecalsExcelData.h"
#include "data/MotoHandsExcelData.h"
#include "data/MotorPropertiesExcelData.h"
#include "data/MotorProperties_eExcelData.h"
#include "data/MultilingualExcelData.h"
#include "data/SoundsConfig.h"
#include "data/TemplateExcelData.h"
#include "data/TerrainLotExcelData.h"
#include "data/TrafficCarExcelData.h"
#include "data/WaysExcelData.h"
#include "data/Weathers_SO.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class CoreSoConfig {
public:
    static constexpr const char* kAddress = "config/CoreSoConfig";

    std::shared_ptr<GameTotal_SO> gameTotal_SO;
    std::shared_ptr<SoundsConfig> soundsConfig;
    std::shared_ptr<Weathers_SO> weathers_SO;
    std::shared_ptr<MultilingualExcelData> multilingualExcelData;
    std::shared_ptr<TrafficCarExcelData> trafficCarExcelData;
    std::shared_ptr<CareerLevelExcelData> careerLevelExcelData;
    std::shared_ptr<CareerLevel_1ExcelData> careerLevel_1ExcelData;
    std::shared_ptr<CareerLevel_eExcelData> careerLevel_eExcelData;
    std::shared_ptr<CareerLevelnewExcelData> careerLevelnewExcelData;
    std::shared_ptr<MotoHandsExcelData> motoHandsExcelData;
    std::shared_ptr<MotoDecalsExcelData> motoDecalsExcelData;
    std::shared_ptr<MotorPropertiesExcelData> motorPropertiesExcelData;
    std::shared_ptr<MotorProperties_eExcelData> motorProperties_eExcelData;
    std::shared_ptr<TerrainLotExcelData> terrainLotExcelData;
    std::shared_ptr<TemplateExcelData> templateExcelData;
    std::shared_ptr<WaysExcelData> waysExcelData;
    std::shared_ptr<BuffExcelData> buffExcelData;

    // Every member must name an asset that loads (else null, error naming the member and its
    // address): the game cannot run on part of its data. Problems inside a table are the table's
    // own log lines.
    static std::shared_ptr<CoreSoConfig> FromJson(const nlohmann::json& j, std::string_view source, std::string& error);
    static std::shared_ptr<CoreSoConfig> Load(const std::filesystem::path& path, std::string& error);
};
