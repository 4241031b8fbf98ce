#pragma once
// Table TemplateExcelData: number lists the level generator and others read by row id
// (config/ExcelData/TemplateExcelData).

#include "data/ExcelDataBase.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct TemplateExcelItem : TableRowId {
    int type = 0;
    std::vector<float> value;
    std::string des;
    void Read(TableReader& r);
};

class TemplateExcelData : public ExcelDataBase<TemplateExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/TemplateExcelData";
    static std::shared_ptr<TemplateExcelData> Load(const std::filesystem::path& path, std::string& error) {
        return LoadTableFile<TemplateExcelData>(path, error);
    }
};
