/*
 * Declares a row type whose Read fills three fields, and a table class built on the shared
 * template over that row. Load hands its path and error string to LoadTableFile, with the class as
 * type argument.
 */
#pragma once
// Table TrafficCarExcelData: traffic cars in pool-position order (config/ExcelData/TrafficCarExcelData).

#include "data/ExcelDataBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct TrafficCarExcelItem : TableRowId {
    int indexID = 0;
    std::string namer;
    std::string xxx;
    void Read(TableReader& r);
};

class TrafficCarExcelData : public ExcelDataBase<TrafficCarExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/TrafficCarExcelData";
    static std::shared_ptr<TrafficCarExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<TrafficCarExcelData>(path, error);
    }
};
