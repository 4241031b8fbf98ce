#pragma once
// Shared pieces of the model generator: mesh part descriptions (the shapes the engine's mesh
// builder reads), template nodes, and writing the files into the generated assets.
//
//   nlohmann::json body = models::Node("Body", {0, 0.6f, 0});
//   models::AddComponent(body, {{"type", "MeshRenderer"}, {"mesh", models::Mesh({models::Box(...)})}});
//   models::WriteJson(ctx.out / "prefabs" / "Car_Sedan.json", root);

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace models {

using Json = nlohmann::json;
using V3 = std::array<float, 3>;

// What every family of models is given: where to write, and the tables that name the models.
struct Context {
    std::filesystem::path out;     // the generated asset folder
    std::filesystem::path config;  // assets/config (tables and tuning assets)
};

// Reads a JSON file of the committed assets; a failure names the file and stops the build.
Json ReadJson(const std::filesystem::path& path);
// Writes pretty-enough JSON, creating folders; only when the text changed, so builds stay quiet.
void WriteJson(const std::filesystem::path& path, const Json& value);

// "#RRGGBB" text for a colour given as 0..1 components.
std::string Hex(float r, float g, float b);

// Mesh parts, in the keys the engine's mesh builder reads.
Json Box(V3 position, V3 size, std::string_view color, V3 rotation = {0, 0, 0});
Json RoundedBox(V3 position, V3 size, float radius, std::string_view color, V3 rotation = {0, 0, 0});
Json Cylinder(V3 position, float radius, float height, std::string_view color, std::string_view axis = "y",
              int sides = 12, V3 rotation = {0, 0, 0});
Json Sphere(V3 position, float radius, std::string_view color, int rings = 6, int sectors = 10);
// A part list as a mesh description; a part with "submesh": true starts the next material slot.
Json Mesh(std::vector<Json> parts);

// A template node with a transform; components and children are added with the helpers below.
Json Node(std::string_view name, V3 position = {0, 0, 0}, V3 rotation = {0, 0, 0});
Json& AddComponent(Json& node, Json component);
Json& AddChild(Json& node, Json child);

}  // namespace models
