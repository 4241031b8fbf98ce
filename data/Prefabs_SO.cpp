/*
 * Turns a JSON list of template addresses into loaded templates and finds one by its root object's
 * name. Load reads the file and hands the JSON to FromJson, which logs a bad list or entry and
 * carries on, so a null from Load means the file itself could not be read.
 */
#include "data/Prefabs_SO.h"

#include "data/AssetMember.h"
#include "engine/asset/Template.h"
#include "engine/log/Log.h"

namespace {
constexpr std::string_view kTag = "Prefabs_SO";
}

std::shared_ptr<eng::Template> Prefabs_SO::FindByName(std::string_view name) const {
    for (const auto& t : templates) {
        // Null slots are normal here, and the type checks matter because get_ref throws when
        // "name" is not a string.
        if (!t || !t->root.is_object()) continue;
        auto it = t->root.find("name");
        if (it != t->root.end() && it->is_string() && it->get_ref<const std::string&>() == name) return t;
    }
    return nullptr;
}

std::shared_ptr<Prefabs_SO> Prefabs_SO::FromJson(const nlohmann::json& j, std::string_view source) {
    auto prefabs = std::make_shared<Prefabs_SO>();
    auto list = j.is_object() ? j.find("templates") : j.end();
    // A missing "templates" key gives an empty list without a log line, unlike one of the wrong
    // type.
    if (!j.is_object() || list == j.end()) return prefabs;
    if (!list->is_array()) {
        eng::Log::Error(kTag, "{}: \"templates\" should be a list of template addresses; empty", source);
        return prefabs;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& address = (*list)[i];
        std::shared_ptr<eng::Template> t;
        std::string error;
        if (!address.is_string())
            error = "not an address";
        else
            t = LoadAssetMember<eng::Template>(address.get_ref<const std::string&>(), &eng::Template::Load, error);
        if (!t) eng::Log::Error(kTag, "{}: templates[{}]: {}; left empty", source, i, error);
        prefabs->templates.push_back(std::move(t));
    }
    return prefabs;
}

std::shared_ptr<Prefabs_SO> Prefabs_SO::Load(const std::filesystem::path& path, std::string& error) {
    nlohmann::json j;
    if (!eng::ReadJsonFile(path, j, error)) return nullptr;
    return FromJson(j, path.filename().string());
}
