/*
 * Builds the text table from an array of JSON rows. Load takes the JSON from the engine's asset
 * store and LoadFile from a path, and both hand it to FromJson, which checks each row and reads
 * its language columns through TextColumn. Bad rows and values are logged and the rest of the
 * table is kept, so null comes back only when the JSON itself could not be loaded.
 */
#include "data/MultilingualExcelData.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldCodec.h"

namespace {

constexpr std::string_view kTag = "MultilingualExcelData";

// An absent or null column gives empty text silently, and another non-text value does so with a
// warning. The row must already have a "dic_key" string, because the warning reads it without
// checking.
std::string TextColumn(const nlohmann::json& row, const char* column, std::string_view source, size_t index) {
    auto it = row.find(column);
    if (it == row.end() || it->is_null()) return std::string();
    if (it->is_string()) return it->get<std::string>();
    eng::Log::Warning(kTag, "{}: row {} ('{}'): \"{}\" is {}, expected text; left empty", source, index,
                      row["dic_key"].get<std::string>(), column, it->dump());
    return std::string();
}

}  // namespace

std::shared_ptr<MultilingualExcelData> MultilingualExcelData::FromJson(const nlohmann::json& rows, std::string_view source) {
    auto table = std::make_shared<MultilingualExcelData>();
    if (!rows.is_array()) {
        eng::Log::Error(kTag, "{}: the table must be an array of rows; it is empty", source);
        return table;
    }
    table->items.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        // The order matters: contains comes before the index, since indexing a const JSON object
        // by a missing key is not allowed. Rows that pass are kept in file order, including those
        // that repeat a dic_key.
        if (!row.is_object() || !row.contains("dic_key") || !row["dic_key"].is_string()) {
            eng::Log::Error(kTag, "{}: row {} has no \"dic_key\" text; skipped", source, i);
            continue;
        }
        MultilingualExcelItem item;
        item.dic_key = row["dic_key"].get<std::string>();
        if (auto id = row.find("id"); id != row.end()) {
            std::string err;
            // The integer test comes first, so 3.0 or "3" is refused instead of converted. A bad
            // id costs only the id: the row stays with 0, as texts are keyed by dic_key.
            if (!id->is_number_integer() || !eng::ReadNumber(*id, item.id, err))
                eng::Log::Warning(kTag, "{}: row {} ('{}'): \"id\" is {}, expected a whole number; 0 kept", source, i,
                                  item.dic_key, id->dump());
        }
        item.cn_value = TextColumn(row, "cn_value", source, i);
        item.us_value = TextColumn(row, "us_value", source, i);
        item.br_value = TextColumn(row, "br_value", source, i);
        item.tr_value = TextColumn(row, "tr_value", source, i);
        item.es_value = TextColumn(row, "es_value", source, i);
        item.in_value = TextColumn(row, "in_value", source, i);
        table->items.push_back(std::move(item));
    }
    return table;
}

std::shared_ptr<MultilingualExcelData> MultilingualExcelData::Load(std::string_view address) {
    std::string error;
    eng::AssetStore& store = eng::Engine::Current().Assets();
    std::shared_ptr<eng::JsonAsset> asset = store.LoadNow<eng::JsonAsset>(address, &error);
    if (!asset) {
        eng::Log::Error(kTag, "table '{}' not loaded ({})", address, error);
        return nullptr;
    }
    auto table = FromJson(asset->data, address);
    // Released only after FromJson, which reads the asset's data; the items hold their own copies
    // of the strings.
    store.Release<eng::JsonAsset>(address);
    return table;
}

std::shared_ptr<MultilingualExcelData> MultilingualExcelData::LoadFile(const std::filesystem::path& path, std::string& error) {
    nlohmann::json rows;
    // Unlike Load, this logs nothing about an unreadable file and leaves the reason in error.
    if (!eng::ReadJsonFile(path, rows, error)) return nullptr;
    return FromJson(rows, path.filename().string());
}
