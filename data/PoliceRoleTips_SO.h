#pragma once
// The police's spoken tips for each chase state: a text key and the clip said with it
// (config/SORes/PoliceRoleTips_SO).

#include "data/TableReader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct RoleTipsItem {
    std::string tips;
    std::string sound;
    void Read(TableReader& r);
};

class PoliceRoleTips_SO {
public:
    static constexpr const char* kAddress = "config/SORes/PoliceRoleTips_SO";

    std::vector<RoleTipsItem> state1;
    std::vector<RoleTipsItem> state2;
    std::vector<RoleTipsItem> state3;

    void Read(TableReader& r);
    static std::shared_ptr<PoliceRoleTips_SO> FromJson(const nlohmann::json& j, std::string_view source);
    static std::shared_ptr<PoliceRoleTips_SO> Load(const std::filesystem::path& path, std::string& error);
};
