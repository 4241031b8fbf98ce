/*
 * Declares the constants together with their starting values, which a new object holds until Read
 * replaces them from the asset. The two enums come with name tables that Read uses to turn text
 * into values.
 */
#pragma once
// Tuning constants read across the game (config/SORes/ComConstant).

#include "data/TableReader.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

enum class LanguageCode { US = 0, BR = 1, TR = 2, ES = 3, IN = 4 };
enum class SpeedUnit { Kmh = 0, Mph = 1 };

// Listed in the order of the enum, so that position equals value: "ES" sits at 3, as
// LanguageCode::ES does. A new language needs its name at the matching place and a larger array
// size.
inline constexpr std::array<std::string_view, 5> kLanguageCodeNames = {"US", "BR", "TR", "ES", "IN"};
// Same order rule as the language names.
inline constexpr std::array<std::string_view, 2> kSpeedUnitNames = {"Kmh", "Mph"};

class ComConstant {
public:
    static constexpr const char* kAddress = "config/SORes/ComConstant";

    bool isPAD = false;
    bool isLog = true;
    bool jumpVideo = false;
    LanguageCode multilingualType = LanguageCode::US;
    int rewardCoin = 5000;
    int rewardGem = 10;
    float distanceToDestroy_f = 450;
    float distanceToDestroy_b = 50;
    float minOvertakeSpeed = 100;
    float oppositeLaneSpeed = 30;
    float upMoto_ratio = 5;
    float levelPointScale = 1.5f;
    float speedRatioX = 0.8f;
    float speedRatioZ = 1;
    int skill1 = 2;
    int skill2 = 4;
    float aiZ_kkk = 2.5f;
    SpeedUnit speedUnit = SpeedUnit::Kmh;
    float tiltSeneitivity = 0.5f;
    float overtakeX = 1;
    float overtakeY = -3.5f;
    float speedRatio = 0.87f;
    int test_systemMemory = 3000;
    float js_smoothingfactor = 2.5f;
    float ss_smoothingfactor = 0.5f;
    float sc_smoothingfactor = 4.5f;

    // Keep its keys in step with the members above; a member without a line there stays at its
    // starting value.
    void Read(TableReader& r);
    static std::shared_ptr<ComConstant> FromJson(const nlohmann::json& j, std::string_view source);
    static std::shared_ptr<ComConstant> Load(const std::filesystem::path& path, std::string& error);
};
