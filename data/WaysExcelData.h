/*
 * Declares a row holding a list of integers, and the table class over such rows. Load passes path
 * and error on to LoadTableFile, naming this class as the type to build.
 */
#pragma once
// Table WaysExcelData: road-piece group lists of the dynamic levels (config/ExcelData/WaysExcelData).

#include "data/ExcelDataBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct WaysExcelItem : TableRowId {
    std::vector<int> value;
    void Read(TableReader& r);
};

class WaysExcelData : public ExcelDataBase<WaysExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/WaysExcelData";
    static std::shared_ptr<WaysExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<WaysExcelData>(path, error);
    }
};
