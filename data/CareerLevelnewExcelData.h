#pragma once
// Table CareerLevelnewExcelData: career level variant with the columns of CareerLevelExcelData
// (config/ExcelData/CareerLevelnewExcelData).

#include "data/CareerLevelExcelData.h"

struct CareerLevelnewExcelItem : CareerLevelExcelItem {};

class CareerLevelnewExcelData : public ExcelDataBase<CareerLevelnewExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/CareerLevelnewExcelData";
    static std::shared_ptr<CareerLevelnewExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<CareerLevelnewExcelData>(path, error);
    }
};
