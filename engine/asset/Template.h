#pragma once
// Object templates (prefabs, screens) and scenes as JSON object trees, and their instantiation.
//
// A node: {"name": "Bike", "active": true, "tag": "Player", "layer": 8,
//          "transform": {"position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1]},
//          "components": [{"type": "MotorMover", "maxSpeed": 80, "wheel": "Body/Wheel"}],
//          "children": [ ... ]}
// A scene: {"name": "Boot", "objects": [node, ...]}.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class GameObject;
class Transform;
class Scene;
class ComponentRegistry;

// Reads and parses a JSON file; false with an error naming the file on failure. Every JSON-backed
// asset loader goes through here.
bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error);

struct JsonAsset {
    nlohmann::json data;
    static std::shared_ptr<JsonAsset> Load(const std::filesystem::path& path, std::string& error);
};

struct TextAsset {
    std::string text;
    static std::shared_ptr<TextAsset> Load(const std::filesystem::path& path, std::string& error);
};

struct Template {
    std::string source;  // file name, for messages
    nlohmann::json root;
    static std::shared_ptr<Template> Load(const std::filesystem::path& path, std::string& error);
    // The same from text already read; source names it in messages.
    static std::shared_ptr<Template> FromText(std::string_view text, const std::string& source, std::string& error);
};

struct SceneAsset {
    std::string source;
    std::string name;
    nlohmann::json objects;  // array of nodes
    static std::shared_ptr<SceneAsset> Load(const std::filesystem::path& path, std::string& error);
    // defaultName names a scene whose file gives none.
    static std::shared_ptr<SceneAsset> FromText(std::string_view text, const std::string& source,
                                                const std::string& defaultName, std::string& error);
};

// Objects nested deeper than this are refused (the builder recurses per level).
inline constexpr size_t kMaxTemplateDepth = 256;

// Builds the tree of a template under parent (in the parent's scene, else the active scene).
// On any error nothing is left behind: answers null, logs one line naming the file, the object
// path and the field, and fills error.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr, std::string* error = nullptr);
// Builds a node tree given as JSON (tests, generated content); source names it in messages.
GameObject* InstantiateNode(const nlohmann::json& node, const std::string& source, Transform* parent, std::string* error);
// Builds every root of a scene asset into scene; false (with the scene left empty) on error.
bool BuildScene(const SceneAsset& asset, Scene& scene, std::string* error = nullptr);

// Whether the object was made by Instantiate (and so may be handed back to the asset system).
bool IsTemplateInstance(const GameObject* object);
void ForgetTemplateInstance(const GameObject* object);

}  // namespace eng
