#pragma once
// The sprite atlases the screens take pictures from: the general ones, the motorbikes' (one
// picture per bike, named by the bike's template_2), the level pictures and the store's
// (config/AtlasSoConfig). Each member names an atlas address.

#include "data/TableReader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class SpriteAtlas;
}

class AtlasSoConfig {
public:
    static constexpr const char* kAddress = "config/AtlasSoConfig";

    std::vector<std::shared_ptr<eng::SpriteAtlas>> atlas;
    std::shared_ptr<eng::SpriteAtlas> motoAtlas;
    std::shared_ptr<eng::SpriteAtlas> leveImgAtlas;
    std::shared_ptr<eng::SpriteAtlas> storeAtlas;

    // Every named atlas must load; an empty name leaves its member null.
    static std::shared_ptr<AtlasSoConfig> FromJson(const nlohmann::json& j, std::string_view source, std::string& error);
    static std::shared_ptr<AtlasSoConfig> Load(const std::filesystem::path& path, std::string& error);
};
