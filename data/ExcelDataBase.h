#pragma once
// Spreadsheet-exported tables: an array of row objects with the sheet's column names. Every row
// carries an integer "id"; GetById answers the first row with that id in sheet order.
//
// A row type derives from TableRowId and reads its columns in void Read(TableReader&); a table
// type derives from ExcelDataBase<Row> and names its kAddress.

#include "data/TableReader.h"
#include "engine/asset/Template.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TableRowId {
    int id = 0;
};

template <class Row>
class ExcelDataBase {
public:
    using RowType = Row;

    std::vector<Row> items;

    const Row* GetById(int id) const {
        for (const Row& row : items)
            if (row.id == id) return &row;
        return nullptr;
    }
    int Count() const { return int(items.size()); }

    // Rows that are not objects or have no whole-number "id" are skipped; a bad column keeps its
    // default. Each problem is one log line naming source, row and column. Not an array: empty.
    void ReadRows(const nlohmann::json& rows, std::string_view source) {
        items.clear();
        if (!rows.is_array()) {
            eng::Log::Error("Table", "{}: a table must be an array of rows; it is empty", source);
            return;
        }
        items.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const nlohmann::json& row = rows[i];
            int rowId = 0;
            auto id = row.is_object() ? row.find("id") : row.end();
            if (!row.is_object() || id == row.end() || !TableReader::ToInt(*id, rowId)) {
                eng::Log::Error("Table", "{}: row {} has no whole-number \"id\"; skipped", source, i);
                continue;
            }
            Row item;
            item.id = rowId;
            TableReader reader(row, source, "row " + std::to_string(i) + " (id " + std::to_string(rowId) + ")");
            item.Read(reader);
            items.push_back(std::move(item));
        }
    }
};

// The table type T from JSON rows, from a file (the asset store's loader) or by address through
// the engine's asset store.
template <class T>
std::shared_ptr<T> TableFromJson(const nlohmann::json& rows, std::string_view source) {
    auto table = std::make_shared<T>();
    table->ReadRows(rows, source);
    return table;
}

template <class T>
std::shared_ptr<T> LoadTableFile(const std::filesystem::path& path, std::string& error) {
    nlohmann::json rows;
    if (!eng::ReadJsonFile(path, rows, error)) return nullptr;
    return TableFromJson<T>(rows, path.filename().string());
}
