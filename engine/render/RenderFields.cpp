/*
 * Turns template JSON into shared meshes, materials and textures. Names are tried as built-ins
 * first where the type has them, then as addresses loaded at once from the engine's AssetStore;
 * object descriptions are built and cached under their JSON text. An unknown name logs a warning
 * and still counts as success, while a wrong JSON type or a failed description returns false with
 * err filled.
 */
#include "engine/render/RenderFields.h"

#include "engine/asset/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

#include <map>

namespace eng {

namespace {

// Returns the live object stored under key, or makes one. The cache holds weak pointers, so an
// object dies with its last user and is made again on the next request. A failed make is not
// stored and is retried next time.
template <class T>
std::shared_ptr<T> Shared(std::map<std::string, std::weak_ptr<T>, std::less<>>& cache, const std::string& key,
                          const std::function<std::shared_ptr<T>()>& make) {
    if (auto hit = cache[key].lock()) return hit;
    std::shared_ptr<T> made = make();
    if (made) cache[key] = made;
    return made;
}

std::map<std::string, std::weak_ptr<Mesh>, std::less<>>& MeshCache() {
    // A local static is built on first use, so the cache is ready even for calls made during
    // static initialization.
    static std::map<std::string, std::weak_ptr<Mesh>, std::less<>> cache;
    return cache;
}

std::map<std::string, std::weak_ptr<Material>, std::less<>>& MaterialCache() {
    static std::map<std::string, std::weak_ptr<Material>, std::less<>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<Mesh> BuiltinMesh(std::string_view name) {
    static const std::map<std::string, std::function<void(MeshBuilder&)>, std::less<>> builders = {
        {"Cube", [](MeshBuilder& b) { b.Box({0, 0, 0}, {1, 1, 1}); }},
        {"Quad", [](MeshBuilder& b) { b.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}); }},
        {"Plane", [](MeshBuilder& b) { b.Plane({0, 0, 0}, {10, 10}, 10, 10); }},
        {"Sphere", [](MeshBuilder& b) { b.Sphere({0, 0, 0}, 0.5f, 8, 12); }},
        {"Cylinder", [](MeshBuilder& b) { b.Cylinder({0, 0, 0}, 0.5f, 2.0f, 16); }},
    };
    // The transparent comparator lets find take the string_view without building a string.
    auto it = builders.find(name);
    if (it == builders.end()) return nullptr;
    // The prefix keeps these keys apart from inline descriptions, whose dumped text starts with a
    // brace.
    return Shared<Mesh>(MeshCache(), "builtin:" + std::string(name), [&] {
        MeshBuilder b;
        it->second(b);
        return b.Build(std::string(name));
    });
}

bool FieldCodec<std::shared_ptr<Mesh>>::Read(const nlohmann::json& j, std::shared_ptr<Mesh>& out, FieldContext&, std::string& err) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        out = BuiltinMesh(name);
        // A built-in name hides an asset with the same address. With no Engine, only built-ins can
        // be found.
        if (!out && Engine::Exists()) out = Engine::Current().Assets().LoadNow<Mesh>(name);
        if (!out) Log::Warning("render", "mesh '{}' not found; the renderer draws nothing", name);
        return true;
    }
    if (!j.is_object()) {
        err = "expected a mesh name, address or description";
        return false;
    }
    std::string error;
    // The dump lists object keys in sorted order, so two descriptions that differ only in key
    // order share one mesh. The name is part of the text, so a different name gives a separate
    // mesh. On a cache hit the builder does not run and error stays empty.
    out = Shared<Mesh>(MeshCache(), j.dump(), [&] { return MeshBuilder::FromJson(j, MemberOr<std::string>(j, "name", "Mesh"), error); });
    if (!out) {
        err = "mesh: " + error;
        return false;
    }
    return true;
}

bool FieldCodec<std::shared_ptr<Material>>::Read(const nlohmann::json& j, std::shared_ptr<Material>& out, FieldContext&,
                                                 std::string& err) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        if (auto shader = ShaderLibrary::Find(name)) {
            // Every field naming this shader gets the same Material object while one is alive, so
            // a change made through one user shows in the others.
            out = Shared<Material>(MaterialCache(), "shader:" + name, [&] { return std::make_shared<Material>(shader, name); });
            return true;
        }
        if (Engine::Exists()) out = Engine::Current().Assets().LoadNow<Material>(name);
        if (!out) {
            Log::Warning("render", "material '{}' not found; drawing with the plain material", name);
            out = Material::Default();
        }
        return true;
    }
    if (!j.is_object()) {
        err = "expected a shader name, material address or material description";
        return false;
    }
    std::string error;
    out = Shared<Material>(MaterialCache(), j.dump(), [&] { return Material::FromJson(j, MemberOr<std::string>(j, "name", "Material"), error); });
    if (!out) {
        err = "material: " + error;
        return false;
    }
    return true;
}

bool FieldCodec<std::shared_ptr<Texture>>::Read(const nlohmann::json& j, std::shared_ptr<Texture>& out, FieldContext&,
                                                std::string& err) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    if (!j.is_string()) {
        err = "expected a texture address";
        return false;
    }
    const std::string& name = j.get_ref<const std::string&>();
    // With no Engine the result is null, the same as for a missing file.
    out = Engine::Exists() ? Engine::Current().Assets().LoadNow<Texture>(name) : nullptr;
    if (!out) Log::Warning("render", "texture '{}' not found; drawing white", name);
    return true;
}

}  // namespace eng
