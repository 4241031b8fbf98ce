#pragma once
// How templates name meshes, materials and textures:
//   mesh:     a built-in ("Cube", "Quad", "Plane", "Sphere", "Cylinder"), an address of a ".mesh"
//             JSON file, or an inline description (MeshBuilder::FromJson)
//   material: a built-in shader name ("Lit", "Unlit", "Particle"...), an address of a ".mat"
//             file, or an inline description (Material::FromJson)
//   texture:  an address of a PNG
// Identical inline descriptions share one object, so their renderers batch. A missing asset logs
// and falls back (no mesh, the plain material, white).

#include "engine/reflect/FieldCodec.h"

#include <memory>

namespace eng {

class Mesh;
class Material;
class Texture;

template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<Mesh>& out, FieldContext& ctx, std::string& err);
};
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<Material>& out, FieldContext& ctx, std::string& err);
};
template <>
struct FieldCodec<std::shared_ptr<Texture>> {
    static bool Read(const nlohmann::json& j, std::shared_ptr<Texture>& out, FieldContext& ctx, std::string& err);
};

// A mesh by built-in name ("Cube", "Quad", "Plane", "Sphere", "Cylinder"), else null.
std::shared_ptr<Mesh> BuiltinMesh(std::string_view name);

}  // namespace eng
