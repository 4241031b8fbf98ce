#pragma once
// A list of object templates found by their root object's name: the traffic cars and roadblocks
// (config/SORes/TrafficCarPrefabs_SO). The file lists template addresses.

#include "data/TableReader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct Template;
}

class Prefabs_SO {
public:
    static constexpr const char* kTrafficCarAddress = "config/SORes/TrafficCarPrefabs_SO";

    // An entry whose template did not load stays empty (logged), so positions keep their meaning.
    std::vector<std::shared_ptr<eng::Template>> templates;

    // The first non-empty entry whose root object is called name; null when none is.
    std::shared_ptr<eng::Template> FindByName(std::string_view name) const;

    static std::shared_ptr<Prefabs_SO> FromJson(const nlohmann::json& j, std::string_view source);
    static std::shared_ptr<Prefabs_SO> Load(const std::filesystem::path& path, std::string& error);
};
