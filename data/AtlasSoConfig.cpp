/*
 * Builds the atlas configuration from JSON, loading each atlas it names on the way. Load parses
 * the file and passes the result to FromJson, which reads the "atlas" list and then the three
 * single keys through LoadAtlas. The first bad entry ends the work with a null result and an error
 * that names the source and the key, so a caller gets no half-filled configuration.
 */
#include "data/AtlasSoConfig.h"

#include "data/AssetMember.h"
#include "engine/asset/Template.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

// True with out still null means an empty address, so callers must test out as well as the result.
bool LoadAtlas(const nlohmann::json& name, std::string_view source, const std::string& key,
               std::shared_ptr<eng::SpriteAtlas>& out, std::string& error) {
    if (!name.is_string()) {
        error = std::string(source) + ": \"" + key + "\" should be an atlas address";
        return false;
    }
    const std::string& address = name.get_ref<const std::string&>();
    if (address.empty()) return true;
    std::string why;
    out = LoadAssetMember<eng::SpriteAtlas>(address, &eng::SpriteAtlas::Load, why);
    if (!out) error = std::string(source) + ": \"" + key + "\": " + why;
    return out != nullptr;
}

}  // namespace

std::shared_ptr<AtlasSoConfig> AtlasSoConfig::FromJson(const nlohmann::json& j, std::string_view source, std::string& error) {
    if (!j.is_object()) {
        error = std::string(source) + " is not a JSON object";
        return nullptr;
    }
    auto config = std::make_shared<AtlasSoConfig>();
    if (auto it = j.find("atlas"); it != j.end()) {
        if (!it->is_array()) {
            error = std::string(source) + ": \"atlas\" should be a list of atlas addresses";
            return nullptr;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            std::shared_ptr<eng::SpriteAtlas> atlas;
            if (!LoadAtlas((*it)[i], source, "atlas[" + std::to_string(i) + "]", atlas, error)) return nullptr;
            // Empty entries are skipped, so positions can shift: ["a", "", "b"] gives two atlases
            // with b at index 1, while an error about b would say atlas[2].
            if (atlas) config->atlas.push_back(std::move(atlas));
        }
    }
    struct Single {
        const char* key;
        std::shared_ptr<eng::SpriteAtlas> AtlasSoConfig::*member;
    };
    static constexpr Single kSingles[] = {{"motoAtlas", &AtlasSoConfig::motoAtlas},
                                          {"leveImgAtlas", &AtlasSoConfig::leveImgAtlas},
                                          {"storeAtlas", &AtlasSoConfig::storeAtlas}};
    for (const Single& s : kSingles) {
        auto it = j.find(s.key);
        // An absent key is no error and leaves its member null.
        if (it != j.end() && !LoadAtlas(*it, source, s.key, (*config).*(s.member), error)) return nullptr;
    }
    return config;
}

std::shared_ptr<AtlasSoConfig> AtlasSoConfig::Load(const std::filesystem::path& path, std::string& error) {
    nlohmann::json j;
    if (!eng::ReadJsonFile(path, j, error)) return nullptr;
    return FromJson(j, path.filename().string(), error);
}
