/*
 * Reads three lists of tip and sound pairs, each under a JSON key spelled like its member, while
 * FromJson and Load leave opening and parsing to the shared config helpers.
 */
#include "data/PoliceRoleTips_SO.h"

#include "data/ConfigAsset.h"

void RoleTipsItem::Read(TableReader& r) {
    r.Read("tips", tips);
    r.Read("sound", sound);
}

void PoliceRoleTips_SO::Read(TableReader& r) {
    r.ReadList("state1", state1);
    r.ReadList("state2", state2);
    r.ReadList("state3", state3);
}

std::shared_ptr<PoliceRoleTips_SO> PoliceRoleTips_SO::FromJson(const nlohmann::json& j, std::string_view source) {
    return ConfigFromJson<PoliceRoleTips_SO>(j, source);
}

std::shared_ptr<PoliceRoleTips_SO> PoliceRoleTips_SO::Load(const std::filesystem::path& path, std::string& error) {
    return LoadConfigFile<PoliceRoleTips_SO>(path, error);
}
