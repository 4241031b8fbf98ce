/*
 * A handlebar row adds its columns to the id from TableRowId; a price not filled by Read stays 0.
 * The table class builds on ExcelDataBase, and Load passes its own type to LoadTableFile.
 */
#pragma once
// Table MotoHandsExcelData: handlebars: texture, store picture and price
// (config/ExcelData/MotoHandsExcelData).

#include "data/ExcelDataBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct MotoHandsExcelItem : TableRowId {
    std::string tex_name;
    std::string spr_name;
    int price = 0;
    void Read(TableReader& r);
};

class MotoHandsExcelData : public ExcelDataBase<MotoHandsExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/MotoHandsExcelData";
    static std::shared_ptr<MotoHandsExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<MotoHandsExcelData>(path, error);
    }
};
