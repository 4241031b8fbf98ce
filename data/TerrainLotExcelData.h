/*
 * Pairs a row record, which reads its own members, with a table class that passes file loading on
 * to LoadTableFile.
 */
#pragma once
// Table TerrainLotExcelData: road piece groups: start, inner and end pieces, tunnel and train
// (config/ExcelData/TerrainLotExcelData).

#include "data/ExcelDataBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The flags are not derived from the names: a row that gives tunnelObj but no hasTunnel leaves the
// flag false, and the same holds for the train.
struct TerrainLotExcelItem : TableRowId {
    std::string groupName;
    std::string startRoadPart;
    std::vector<std::string> innerRoadsStr;
    std::string endRoadPartStr;
    std::string tunnelObj;
    bool hasTunnel = false;
    std::string trainObj;
    bool hasTrain = false;
    int loopCount = 0;
    int gfxQuality = 0;
    void Read(TableReader& r);
};

class TerrainLotExcelData : public ExcelDataBase<TerrainLotExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/TerrainLotExcelData";
    static std::shared_ptr<TerrainLotExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<TerrainLotExcelData>(path, error);
    }
};
