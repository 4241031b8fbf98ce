/*
 * A decal row adds one column to the id it has from TableRowId. The table class takes its row
 * handling from ExcelDataBase, and Load passes its own type to LoadTableFile.
 */
#pragma once
// Table MotoDecalsExcelData: decals the bikes can wear (config/ExcelData/MotoDecalsExcelData).

#include "data/ExcelDataBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct MotoDecalsExcelItem : TableRowId {
    std::string img;
    void Read(TableReader& r);
};

class MotoDecalsExcelData : public ExcelDataBase<MotoDecalsExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/MotoDecalsExcelData";
    static std::shared_ptr<MotoDecalsExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<MotoDecalsExcelData>(path, error);
    }
};
