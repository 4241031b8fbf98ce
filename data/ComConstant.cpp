/*
 * Fills the tuning constants from their JSON asset. Read pairs each key with the member of the
 * same name, while FromJson and Load pass the work to the shared templates in ConfigAsset.h. Load
 * reports failure through its error text; FromJson has no such parameter.
 */
#include "data/ComConstant.h"

#include "data/ConfigAsset.h"

void ComConstant::Read(TableReader& r) {
    r.Read("isPAD", isPAD);
    r.Read("isLog", isLog);
    r.Read("jumpVideo", jumpVideo);
    // Enum values go through a name table, so the asset's spelling must match an entry of
    // kLanguageCodeNames; speedUnit follows the same rule with kSpeedUnitNames.
    r.ReadEnum("multilingualType", multilingualType, kLanguageCodeNames);
    r.Read("rewardCoin", rewardCoin);
    r.Read("rewardGem", rewardGem);
    r.Read("distanceToDestroy_f", distanceToDestroy_f);
    r.Read("distanceToDestroy_b", distanceToDestroy_b);
    r.Read("minOvertakeSpeed", minOvertakeSpeed);
    r.Read("oppositeLaneSpeed", oppositeLaneSpeed);
    r.Read("upMoto_ratio", upMoto_ratio);
    r.Read("levelPointScale", levelPointScale);
    r.Read("speedRatioX", speedRatioX);
    r.Read("speedRatioZ", speedRatioZ);
    r.Read("skill1", skill1);
    r.Read("skill2", skill2);
    r.Read("aiZ_kkk", aiZ_kkk);
    r.ReadEnum("speedUnit", speedUnit, kSpeedUnitNames);
    r.Read("tiltSeneitivity", tiltSeneitivity);
    r.Read("overtakeX", overtakeX);
    r.Read("overtakeY", overtakeY);
    r.Read("speedRatio", speedRatio);
    r.Read("test_systemMemory", test_systemMemory);
    r.Read("js_smoothingfactor", js_smoothingfactor);
    r.Read("ss_smoothingfactor", ss_smoothingfactor);
    r.Read("sc_smoothingfactor", sc_smoothingfactor);
}

std::shared_ptr<ComConstant> ComConstant::FromJson(const nlohmann::json& j, std::string_view source) {
    return ConfigFromJson<ComConstant>(j, source);
}

std::shared_ptr<ComConstant> ComConstant::Load(const std::filesystem::path& path, std::string& error) {
    return LoadConfigFile<ComConstant>(path, error);
}
