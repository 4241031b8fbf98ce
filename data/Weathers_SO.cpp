/*
 * Maps the weather config's keys to fields, from the top-level lists down to a single weather or
 * light setting. FromJson and Load both hand over to shared config helpers, one starting from
 * parsed JSON and the other from a file path.
 */
#include "data/Weathers_SO.h"

#include "data/ConfigAsset.h"

void Weather::Read(TableReader& r) {
    r.Read("weatherName", weatherName);
    r.Read("weatherType", weatherType);
    r.Read("skyboxName", skyboxName);
    r.Read("skyboxRots", skyboxRots);
    r.Read("fogColor", fogColor);
    r.Read("ambientColor", ambientColor);
    r.Read("diffuseColor", diffuseColor);
    r.Read("roadColor", roadColor);
    r.Read("hasWeatherEffects", hasWeatherEffects);
    r.Read("lensFlarePosition", lensFlarePosition);
}

void TimeOfDaySetting::Read(TableReader& r) {
    r.Read("tdName", tdName);
    r.Read("directionalLightIntensity", directionalLightIntensity);
    r.Read("directionalLightColor", directionalLightColor);
    r.Read("carDayColors", carDayColors);
}

void Weathers_SO::Read(TableReader& r) {
    // The key strings, "Wathers" included, are what the reader looks up, so a key renamed here
    // must be renamed in the data too.
    r.ReadList("NoonWathers", NoonWathers);
    r.ReadList("EveningWathers", EveningWathers);
    r.ReadList("NightWathers", NightWathers);
    r.ReadList("timeOfDaySetting", timeOfDaySetting);
    r.Read("tunnelLightRatio", tunnelLightRatio);
}

std::shared_ptr<Weathers_SO> Weathers_SO::FromJson(const nlohmann::json& j, std::string_view source) {
    return ConfigFromJson<Weathers_SO>(j, source);
}

std::shared_ptr<Weathers_SO> Weathers_SO::Load(const std::filesystem::path& path, std::string& error) {
    return LoadConfigFile<Weathers_SO>(path, error);
}
