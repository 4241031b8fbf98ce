/*
 * Holds three lists of weathers, one per hour of the day, beside a list of light settings and one
 * ratio for tunnels. The same Weather layout serves all three lists, so a field added there
 * reaches every hour. The two static functions build a whole object, from JSON or from a file.
 */
#pragma once
// The weathers of each hour of the day and the light of each hour (config/SORes/Weathers_SO).

#include "data/TableReader.h"
#include "engine/math/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The initial values are what a weather holds until Read fills it, for example a grey diffuse
// colour of 0.5 and an opaque white fog.
struct Weather {
    std::string weatherName;
    int weatherType = 1;
    std::string skyboxName;
    std::vector<float> skyboxRots;
    eng::Color fogColor{1, 1, 1, 1};
    eng::Color ambientColor{1, 0.92156863f, 0.015686275f, 1};
    eng::Color diffuseColor{0.5f, 0.5f, 0.5f, 1};
    eng::Color roadColor{1, 1, 1, 1};
    bool hasWeatherEffects = false;
    eng::Vec3 lensFlarePosition{23, 26, 70};
    void Read(TableReader& r);
};

struct TimeOfDaySetting {
    std::string tdName;
    float directionalLightIntensity = 1;
    eng::Color directionalLightColor{1, 1, 1, 1};
    eng::Color carDayColors{1, 1, 1, 1};
    void Read(TableReader& r);
};

class Weathers_SO {
public:
    static constexpr const char* kAddress = "config/SORes/Weathers_SO";

    std::vector<Weather> NoonWathers;
    std::vector<Weather> EveningWathers;
    std::vector<Weather> NightWathers;
    std::vector<TimeOfDaySetting> timeOfDaySetting;
    float tunnelLightRatio = 0.2f;

    void Read(TableReader& r);
    static std::shared_ptr<Weathers_SO> FromJson(const nlohmann::json& j, std::string_view source);
    static std::shared_ptr<Weathers_SO> Load(const std::filesystem::path& path, std::string& error);
};
