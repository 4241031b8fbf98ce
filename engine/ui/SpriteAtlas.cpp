/*
 * Builds a named set of sprites over one shared texture. Load reads the JSON, finds and loads the
 * PNG beside it, then hands both to FromJson, which checks each entry and passes it to Add. Add
 * turns the top-left pixel rectangle into a bottom-left one and stores the sprite. The first bad
 * entry ends the load with a null result and a message in error, so a caller gets a complete atlas
 * or none.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/asset/Template.h"

#include "engine/reflect/FieldCodec.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace eng {

SpriteAtlas::SpriteAtlas(std::string name, std::shared_ptr<Texture> texture) : atlasName(std::move(name)), tex(std::move(texture)) {}

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view spriteName) const {
    auto it = sprites.find(spriteName);
    return it == sprites.end() ? nullptr : it->second;
}

// Names come out sorted, because the map orders its keys.
std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (auto& [n, s] : sprites) out.push_back(n);
    return out;
}

// Flips y: in a texture 256 high, a rect at y 16 with height 32 is stored at 256 - 16 - 32 = 208.
// Adding a name again replaces the map entry, while holders of the earlier shared pointer keep the
// old sprite.
std::shared_ptr<Sprite> SpriteAtlas::Add(const std::string& spriteName, Rect r, Vec4 border, Vec2 pivot) {
    float texH = tex ? float(tex->height()) : r.height;
    // Stored with the bottom-left origin the uv space uses.
    Rect flipped{r.x, texH - r.y - r.height, r.width, r.height};
    auto s = std::make_shared<Sprite>(spriteName, tex, flipped, border, pivot);
    sprites[spriteName] = s;
    return s;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(const nlohmann::json& j, std::shared_ptr<Texture> texture,
                                                   const std::string& name, std::string& error) {
    // The short form is rewritten as a one-entry "sprites" array and sent through this function
    // again, so its border and pivot meet the same checks. It recurses once, as the new object has
    // "sprites". Without a texture there is no size for the rect, and the error below is returned.
    if (j.is_object() && !j.contains("sprites") && texture) {
        // One image with its own description ({"border": [l, b, r, t], "pivot": [x, y]}): a
        // one-sprite atlas named after the file.
        nlohmann::json one = {{"name", name}, {"rect", {0, 0, texture->width(), texture->height()}}};
        if (j.contains("border")) one["border"] = j["border"];
        if (j.contains("pivot")) one["pivot"] = j["pivot"];
        return FromJson({{"sprites", {one}}}, std::move(texture), name, error);
    }
    if (!j.is_object() || !j.contains("sprites") || !j["sprites"].is_array()) {
        error = "an atlas needs a \"sprites\" array";
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>(name, std::move(texture));
    // Read through the atlas because texture has been moved from. With no texture both sizes are
    // 0, so the bounds check below refuses every rect.
    const int tw = atlas->tex ? atlas->tex->width() : 0, th = atlas->tex ? atlas->tex->height() : 0;
    size_t index = 0;
    for (const auto& s : j["sprites"]) {
        // Errors name the entry by its zero-based index until its name is known.
        std::string where = "sprite " + std::to_string(index++);
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            error = where + ": needs a \"name\" string";
            return nullptr;
        }
        where = "sprite '" + s["name"].get<std::string>() + "'";
        Vec4 r{0, 0, 0, 0}, border{0, 0, 0, 0};
        Vec2 pivot{0.5f, 0.5f};
        std::string err;
        // Reading four floats from &r.x fills x, y, z, w in turn, so r.z is the width and r.w the
        // height from here on.
        if (!s.contains("rect") || !ReadFloats(s["rect"], &r.x, 4, err)) {
            error = where + ": rect: " + (err.empty() ? "missing" : err);
            return nullptr;
        }
        if (s.contains("border") && !ReadFloats(s["border"], &border.x, 4, err)) {
            error = where + ": border: " + err;
            return nullptr;
        }
        if (s.contains("pivot") && !ReadFloats(s["pivot"], &pivot.x, 2, err)) {
            error = where + ": pivot: " + err;
            return nullptr;
        }
        if (r.z <= 0 || r.w <= 0 || r.x < 0 || r.y < 0 || r.x + r.z > float(tw) || r.y + r.w > float(th)) {
            error = where + ": rect lies outside the " + std::to_string(tw) + "x" + std::to_string(th) + " texture";
            return nullptr;
        }
        // Border order is left, bottom, right, top, so x + z is measured against the width and y +
        // w against the height. Left 40 and right 30 do not fit a rect 64 wide.
        if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > r.z || border.y + border.w > r.w) {
            error = where + ": border does not fit the rect";
            return nullptr;
        }
        atlas->Add(s["name"].get<std::string>(), {r.x, r.y, r.z, r.w}, border, pivot);
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& path, std::string& error) {
    nlohmann::json j;
    if (!ReadJsonFile(path, j, error)) return nullptr;
    // Without a "texture" string, the PNG is expected to share the description's base name.
    std::string file = j.is_object() && j.contains("texture") && j["texture"].is_string() ? j["texture"].get<std::string>()
                                                                                            : path.stem().string() + ".png";
    // The image sits beside the description; it may not name a path outside that folder.
    std::filesystem::path rel(file);
    if (rel.is_absolute() || rel.has_parent_path()) {
        error = path.string() + ": texture '" + file + "' must be a file name beside the atlas";
        return nullptr;
    }
    std::string texError;
    auto texture = Texture::LoadPng(path.parent_path() / rel, texError);
    if (!texture) {
        error = path.string() + ": " + texError;
        return nullptr;
    }
    // FromJson knows only the atlas name, so the file path is put before its message here.
    auto atlas = FromJson(j, std::move(texture), path.stem().string(), error);
    if (!atlas) error = path.string() + ": " + error;
    return atlas;
}

}  // namespace eng
