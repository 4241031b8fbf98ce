#include "data/MultilingualExcelData.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Template.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace {

constexpr std::string_view kTag = "MultilingualExcelData";

std::string TextColumn(const nlohmann::json& row, const char* column) {
    auto it = row.find(column);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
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
        if (!row.is_object() || !row.contains("dic_key") || !row["dic_key"].is_string()) {
            eng::Log::Error(kTag, "{}: row {} has no \"dic_key\" text; skipped", source, i);
            continue;
        }
        MultilingualExcelItem item;
        if (auto id = row.find("id"); id != row.end()) TableReader::ToInt(*id, item.id);
        item.dic_key = row["dic_key"].get<std::string>();
        item.cn_value = TextColumn(row, "cn_value");
        item.us_value = TextColumn(row, "us_value");
        item.br_value = TextColumn(row, "br_value");
        item.tr_value = TextColumn(row, "tr_value");
        item.es_value = TextColumn(row, "es_value");
        item.in_value = TextColumn(row, "in_value");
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
    store.Release<eng::JsonAsset>(address);
    return table;
}

std::shared_ptr<MultilingualExcelData> MultilingualExcelData::LoadFile(const std::filesystem::path& path, std::string& error) {
    nlohmann::json rows;
    if (!eng::ReadJsonFile(path, rows, error)) return nullptr;
    return FromJson(rows, path.filename().string());
}
