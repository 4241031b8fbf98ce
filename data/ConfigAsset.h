#pragma once
// Configuration assets: one JSON object of named values per file. A type T reads its members in
// void Read(TableReader&); members absent from the file keep the defaults of T.

#include "data/TableReader.h"
#include "engine/asset/Template.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Not an object: the defaults, logged.
template <class T>
std::shared_ptr<T> ConfigFromJson(const nlohmann::json& j, std::string_view source) {
    auto record = std::make_shared<T>();
    if (!j.is_object()) {
        eng::Log::Error("Config", "{}: a configuration asset must be an object; defaults used", source);
        return record;
    }
    TableReader reader(j, source);
    record->Read(reader);
    return record;
}

// The asset store's loader: a file that does not parse, or is not an object, fails the load.
template <class T>
std::shared_ptr<T> LoadConfigFile(const std::filesystem::path& path, std::string& error) {
    nlohmann::json j;
    if (!eng::ReadJsonFile(path, j, error)) return nullptr;
    if (!j.is_object()) {
        error = path.filename().string() + " is not a JSON object";
        return nullptr;
    }
    return ConfigFromJson<T>(j, path.filename().string());
}
