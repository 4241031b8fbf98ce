#pragma once
// Table CareerLevel_1ExcelData: career level variant with the columns of CareerLevelExcelData
// (config/ExcelData/CareerLevel_1ExcelData).

#include "data/CareerLevelExcelData.h"

struct CareerLevel_1ExcelItem : CareerLevelExcelItem {};

class CareerLevel_1ExcelData : public ExcelDataBase<CareerLevel_1ExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/CareerLevel_1ExcelData";
    static std::shared_ptr<CareerLevel_1ExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<CareerLevel_1ExcelData>(path, error);
    }
};
