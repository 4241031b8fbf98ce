#pragma once
// Table CareerLevel_eExcelData: career level variant with the columns of CareerLevelExcelData
// (config/ExcelData/CareerLevel_eExcelData).

#include "data/CareerLevelExcelData.h"

struct CareerLevel_eExcelItem : CareerLevelExcelItem {};

class CareerLevel_eExcelData : public ExcelDataBase<CareerLevel_eExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/CareerLevel_eExcelData";
    static std::shared_ptr<CareerLevel_eExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<CareerLevel_eExcelData>(path, error);
    }
};
