#pragma once
// Named sprites in one texture, read from a JSON description beside a PNG:
//
//   {"texture": "UIKit.png",
//    "sprites": [{"name": "panel", "rect": [x, y, w, h], "border": [l, b, r, t], "pivot": [0.5, 0.5]}]}
//
// Rectangles are in pixels from the image's top-left, as image editors show them. A description
// without "sprites" ({"border": [...], "pivot": [...]}) makes the whole image one sprite named
// after the file.

#include "engine/ui/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Texture;

class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string name, std::shared_ptr<Texture> texture = nullptr);

    const std::string& name() const { return atlasName; }
    const std::shared_ptr<Texture>& texture() const { return tex; }
    std::shared_ptr<Sprite> Find(std::string_view spriteName) const;
    size_t Count() const { return sprites.size(); }
    std::vector<std::string> Names() const;
    // Adds (or replaces) a sprite; rect in pixels from the texture's top-left.
    std::shared_ptr<Sprite> Add(const std::string& spriteName, Rect topLeftRect, Vec4 border = {0, 0, 0, 0},
                                Vec2 pivot = {0.5f, 0.5f});

    // The AssetStore loader (".json" beside its PNG).
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& path, std::string& error);
    static std::shared_ptr<SpriteAtlas> FromJson(const nlohmann::json& j, std::shared_ptr<Texture> texture,
                                                 const std::string& name, std::string& error);

private:
    std::string atlasName;
    std::shared_ptr<Texture> tex;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

}  // namespace eng
