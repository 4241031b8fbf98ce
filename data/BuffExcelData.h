#pragma once
// Table BuffExcelData: boss buff gates: what a gate gives or takes, by kind of value
// (config/ExcelData/BuffExcelData).

#include "data/ExcelDataBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct BuffExcelItem : TableRowId {
    int type = 0;
    int valueType = 0;
    int value = 0;
    bool isPercent = false;
    int weight = 0;
    int limit = 0;
    void Read(TableReader& r);
};

class BuffExcelData : public ExcelDataBase<BuffExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/BuffExcelData";
    static std::shared_ptr<BuffExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<BuffExcelData>(path, error);
    }
};
