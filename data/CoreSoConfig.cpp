/*
 * Builds the core configuration by following a JSON object of asset addresses and loading the
 * asset behind each one. Load reads the file and hands the parsed JSON to FromJson, which calls
 * Member once per key to check the entry, run that type's loader and store the result. It is all
 * or nothing: the first failure ends the work, and the caller gets null and an error text instead
 * of a partly filled object.
 */
#include "data/CoreSoConfig.h"

#include "data/AssetMember.h"
#include "engine/asset/Template.h"

namespace {

// The loader and the destination field share T, so pairing a field with another table's loader
// does not compile. True is returned only with out set.
template <class T>
bool Member(const nlohmann::json& j, std::string_view source, const char* key, MemberLoader<T> load,
            std::shared_ptr<T>& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) {
        // With source core.json and no "waysExcelData" entry, the text reads: core.json:
        // "waysExcelData" should name an asset address.
        error = std::string(source) + ": \"" + key + "\" should name an asset address";
        return false;
    }
    std::string why;
    out = LoadAssetMember<T>(it->get_ref<const std::string&>(), load, why);
    if (!out) error = std::string(source) + ": \"" + key + "\": " + why;
    return out != nullptr;
}

}  // namespace

std::shared_ptr<CoreSoConfig> CoreSoConfig::FromJson(const nlohmann::json& j, std::string_view source, std::string& error) {
    if (!j.is_object()) {
        error = std::string(source) + " is not a JSON object";
        return nullptr;
    }
    auto c = std::make_shared<CoreSoConfig>();
    // && stops at the first false, so error describes the earliest failing key in this order and
    // later assets are not loaded. A new member needs a line here, or it stays null in the
    // returned object.
    bool ok = Member(j, source, "gameTotal_SO", &GameTotal_SO::Load, c->gameTotal_SO, error) &&
              Member(j, source, "soundsConfig", &SoundsConfig::LoadFile, c->soundsConfig, error) &&
              Member(j, source, "weathers_SO", &Weathers_SO::Load, c->weathers_SO, error) &&
              Member(j, source, "multilingualExcelData", &MultilingualExcelData::LoadFile, c->multilingualExcelData, error) &&
              Member(j, source, "trafficCarExcelData", &TrafficCarExcelData::Load, c->trafficCarExcelData, error) &&
              Member(j, source, "careerLevelExcelData", &CareerLevelExcelData::Load, c->careerLevelExcelData, error) &&
              Member(j, source, "careerLevel_1ExcelData", &CareerLevel_1ExcelData::Load, c->careerLevel_1ExcelData, error) &&
              Member(j, source, "careerLevel_eExcelData", &CareerLevel_eExcelData::Load, c->careerLevel_eExcelData, error) &&
              Member(j, source, "careerLevelnewExcelData", &CareerLevelnewExcelData::Load, c->careerLevelnewExcelData, error) &&
              Member(j, source, "motoHandsExcelData", &MotoHandsExcelData::Load, c->motoHandsExcelData, error) &&
              Member(j, source, "motoDecalsExcelData", &MotoDecalsExcelData::Load, c->motoDecalsExcelData, error) &&
              Member(j, source, "motorPropertiesExcelData", &MotorPropertiesExcelData::Load, c->motorPropertiesExcelData, error) &&
              Member(j, source, "motorProperties_eExcelData", &MotorProperties_eExcelData::Load, c->motorProperties_eExcelData,
                     error) &&
              Member(j, source, "terrainLotExcelData", &TerrainLotExcelData::Load, c->terrainLotExcelData, error) &&
              Member(j, source, "templateExcelData", &TemplateExcelData::Load, c->templateExcelData, error) &&
              Member(j, source, "waysExcelData", &WaysExcelData::Load, c->waysExcelData, error) &&
              Member(j, source, "buffExcelData", &BuffExcelData::Load, c->buffExcelData, error);
    return ok ? c : nullptr;
}

std::shared_ptr<CoreSoConfig> CoreSoConfig::Load(const std::filesystem::path& path, std::string& error) {
    nlohmann::json j;
    if (!eng::ReadJsonFile(path, j, error)) return nullptr;
    // Only the file name, without its directories, becomes the source prefix of the messages.
    return FromJson(j, path.filename().string(), error);
}
