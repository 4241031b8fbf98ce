#pragma once
// The multilingual table: one row per text key with the text of every language. Loaded from
// config/ExcelData/MultilingualExcelData (an array of rows with these column names).

#include "data/ExcelDataBase.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct MultilingualExcelItem : TableRowId {
    std::string dic_key;
    std::string cn_value;
    std::string us_value;
    std::string br_value;
    std::string tr_value;
    std::string es_value;
    std::string in_value;
};

class MultilingualExcelData : public ExcelDataBase<MultilingualExcelItem> {
public:
    static constexpr const char* kAddress = "config/ExcelData/MultilingualExcelData";

    // A row that is not an object or has no "dic_key" text is skipped with a log line naming
    // source; a missing or non-text column reads as empty text. Not an array: an empty table.
    static std::shared_ptr<MultilingualExcelData> FromJson(const nlohmann::json& rows, std::string_view source);
    // Loads the table now through the engine's asset store; null (logged) when it cannot.
    static std::shared_ptr<MultilingualExcelData> Load(std::string_view address = kAddress);
    // The asset store's loader.
    static std::shared_ptr<MultilingualExcelData> LoadFile(const std::filesystem::path& path, std::string& error);
};
