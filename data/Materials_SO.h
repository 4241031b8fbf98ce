#pragma once
// The road and roadside materials of each location (config/SORes/Materials_SO); the file lists
// material addresses. Kept for the editor's sake: the game reads none of them.

#include "data/TableReader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Material;
}

class Materials_SO {
public:
    static constexpr const char* kAddress = "config/SORes/Materials_SO";

    using MaterialList = std::vector<std::shared_ptr<eng::Material>>;
    MaterialList city_Mat, highway_Mat, desert_Mat, winter_Mat, beach_Mat, factory_Mat, dinos_Mat;
    std::shared_ptr<eng::Material> road_Mat;

    // A material that does not load is logged and left out.
    static std::shared_ptr<Materials_SO> FromJson(const nlohmann::json& j, std::string_view source);
    static std::shared_ptr<Materials_SO> Load(const std::filesystem::path& path, std::string& error);
};
