/*
 * Turns a JSON object of material addresses into lists of loaded materials. Load reads the file
 * and passes it to FromJson, which walks a table of keys and members and loads each address with
 * LoadOne. Load returns null only for a file it cannot read as JSON; wrong content is logged and
 * gives a partly filled or empty object.
 */
#include "data/Materials_SO.h"

#include "data/AssetMember.h"
#include "engine/asset/Template.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"

namespace {

constexpr std::string_view kTag = "Materials_SO";

// Null means the entry was not text or its material did not load; where names the entry in the
// log, such as "city_Mat[1]".
std::shared_ptr<eng::Material> LoadOne(const nlohmann::json& address, std::string_view source, const std::string& where) {
    std::string error;
    std::shared_ptr<eng::Material> m;
    if (!address.is_string())
        error = "not an address";
    else
        m = LoadAssetMember<eng::Material>(address.get_ref<const std::string&>(), &eng::Material::Load, error);
    if (!m) eng::Log::Error(kTag, "{}: {}: {}; left out", source, where, error);
    return m;
}

}  // namespace

std::shared_ptr<Materials_SO> Materials_SO::FromJson(const nlohmann::json& j, std::string_view source) {
    auto mats = std::make_shared<Materials_SO>();
    if (!j.is_object()) {
        eng::Log::Error(kTag, "{}: not an object; no materials", source);
        return mats;
    }
    // Pairs a JSON key with the list it fills, so a new location needs a member and a row in
    // kLists.
    struct List {
        const char* key;
        MaterialList Materials_SO::*member;
    };
    static constexpr List kLists[] = {{"city_Mat", &Materials_SO::city_Mat},     {"highway_Mat", &Materials_SO::highway_Mat},
                                      {"desert_Mat", &Materials_SO::desert_Mat}, {"winter_Mat", &Materials_SO::winter_Mat},
                                      {"beach_Mat", &Materials_SO::beach_Mat},   {"factory_Mat", &Materials_SO::factory_Mat},
                                      {"dinos_Mat", &Materials_SO::dinos_Mat}};
    for (const List& l : kLists) {
        auto it = j.find(l.key);
        // A missing key leaves the list empty without a log line.
        if (it == j.end()) continue;
        if (!it->is_array()) {
            eng::Log::Error(kTag, "{}: \"{}\" should be a list of material addresses; empty", source, l.key);
            continue;
        }
        for (size_t i = 0; i < it->size(); ++i)
            if (auto m = LoadOne((*it)[i], source, std::string(l.key) + "[" + std::to_string(i) + "]"))
                ((*mats).*(l.member)).push_back(std::move(m));
    }
    if (auto it = j.find("road_Mat"); it != j.end()) mats->road_Mat = LoadOne(*it, source, "road_Mat");
    return mats;
}

std::shared_ptr<Materials_SO> Materials_SO::Load(const std::filesystem::path& path, std::string& error) {
    nlohmann::json j;
    if (!eng::ReadJsonFile(path, j, error)) return nullptr;
    return FromJson(j, path.filename().string());
}
