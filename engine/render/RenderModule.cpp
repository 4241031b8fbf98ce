/*
 * Connects the render components to the template system: RegisterRender ties each JSON key to a
 * member or a reader, and RegisterRenderAssets ties file extensions to loaders. Plain members go
 * through Field and the codecs; Custom covers enum names, values that need a setter, and the
 * free-form property table of MeshRenderer. The custom readers share one contract: true when the
 * value was taken, false with the message in the error string.
 */
#include "engine/render/RenderModule.h"

#include "engine/asset/Template.h"

#include "engine/asset/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderFields.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldBend.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>

namespace eng {

namespace {

// An enum field written as one of its names (any case) or as its number.
template <class E>
auto EnumReader(std::vector<std::string> names) {
    // The position in names becomes the enum value, so the list must follow the order of the
    // enum's declaration: for ParticleShape, "sphere" and 1 both give Sphere. The lambda owns the
    // names, since it is used after this call returns.
    return [names = std::move(names)](const nlohmann::json& j, E& out, std::string& err) {
        if (j.is_number_integer()) {
            int64_t v = JsonIndex(j);
            // Checked as a 64-bit value before the cast, so an out-of-range number cannot become
            // an enum value without a name.
            if (v < 0 || v >= int64_t(names.size())) {
                err = "value " + std::to_string(v) + " is out of range";
                return false;
            }
            out = E(v);
            return true;
        }
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            for (size_t i = 0; i < names.size(); ++i) {
                // Equal lengths are required first, which also keeps k inside both strings below.
                if (names[i].size() != s.size()) continue;
                bool same = true;
                // std::tolower is only defined for unsigned char values and EOF, hence the casts.
                // A char may be negative.
                for (size_t k = 0; k < s.size() && same; ++k)
                    same = std::tolower(uint8_t(s[k])) == std::tolower(uint8_t(names[i][k]));
                if (same) {
                    out = E(i);
                    return true;
                }
            }
        }
        // Reached for an unknown name and for other JSON types, including a fraction such as 1.5.
        // For text alignment the message reads "expected one of Left, Center, Right".
        std::string list;
        for (auto& n : names) list += (list.empty() ? "" : ", ") + n;
        err = "expected one of " + list;
        return false;
    };
}

// Wraps the codec so the value can be returned directly. On failure v may hold anything the codec
// left in it, so callers look at ok before using it.
template <class T>
T Read(const nlohmann::json& j, FieldContext& ctx, std::string& err, bool& ok) {
    T v{};
    ok = FieldCodec<T>::Read(j, v, ctx, err);
    return v;
}

std::shared_ptr<Mesh> LoadMeshFile(const std::filesystem::path& path, std::string& error) {
    nlohmann::json j;
    if (!ReadJsonFile(path, j, error)) return nullptr;
    // The file stem is passed as the mesh name: "props/crate.mesh" gives "crate".
    return MeshBuilder::FromJson(j, path.stem().string(), error);
}

}  // namespace

// Each loader is registered for the type it produces, the same types that the field codecs request
// with LoadNow. It takes the store as an argument and so does not need a current Engine.
void RegisterRenderAssets(AssetStore& assets) {
    assets.RegisterLoader<Texture>({".png"}, &Texture::LoadPng);
    assets.RegisterLoader<Material>({".mat"}, &Material::Load);
    assets.RegisterLoader<Shader>({".shader"}, &Shader::Load);
    assets.RegisterLoader<Mesh>({".mesh"}, &LoadMeshFile);
}

void RegisterRender(ComponentRegistry& registry) {
    // Without an Engine the components are still registered, only the loaders are left out. Asset
    // addresses then find nothing, and the codecs use their fallbacks.
    if (Engine::Exists()) RegisterRenderAssets(Engine::Current().Assets());

    auto clearNames = EnumReader<CameraClear>({"Skybox", "SolidColor", "DepthOnly", "Nothing"});
    // The name reader is captured by value here and in the readers below, because the registry
    // calls them after this function has returned and its locals are gone.
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fov)
        .Field("nearClipPlane", &Camera::nearPlane)
        .Field("farClipPlane", &Camera::farPlane)
        .Custom("clearFlags", [clearNames](Camera& c, const nlohmann::json& j, FieldContext&, std::string& e) { return clearNames(j, c.clear, e); })
        .Field("backgroundColor", &Camera::background)
        .Field("depth", &Camera::order)
        .Field("cullingMask", &Camera::mask)
        .Field("orthographic", &Camera::ortho)
        .Field("orthographicSize", &Camera::orthoSize)
        .Field("rect", &Camera::viewport);

    // A number in a template selects by position in this list: 0 is Directional, 1 Spot, 2 Point.
    auto lightNames = EnumReader<LightType>({"Directional", "Spot", "Point"});
    registry.Register<Light>("Light")
        .Custom("lightType", [lightNames](Light& l, const nlohmann::json& j, FieldContext&, std::string& e) { return lightNames(j, l.lightType, e); })
        .Field("color", &Light::lightColor)
        .Field("intensity", &Light::lightIntensity)
        .Field("range", &Light::lightRange)
        .Field("spotAngle", &Light::angle);

    // "materials" fills the whole slot list, while "material" goes through the renderer's setter
    // for a single one.
    registry.Register<MeshRenderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::meshRef)
        .Field("materials", &MeshRenderer::slots)
        .Custom("material",
                [](MeshRenderer& r, const nlohmann::json& j, FieldContext& ctx, std::string& e) {
                    bool ok = false;
                    auto m = Read<std::shared_ptr<Material>>(j, ctx, e, ok);
                    // The renderer is changed only after a successful read. An unknown material
                    // name counts as success, since the codec puts the default material in its
                    // place.
                    if (ok) r.SetSharedMaterial(m);
                    return ok;
                })
        .Custom("properties", [](MeshRenderer& r, const nlohmann::json& j, FieldContext& ctx, std::string& e) {
            if (!j.is_object()) {
                e = "expected an object of property values";
                return false;
            }
            // The table has no declared types, so the JSON value and sometimes the key decide
            // which setter is used: 2 is a float, "#ff0000" a colour, [1, 0, 0, 1] a colour under
            // "_BaseColor" but a vector under "_Offset", and any other string a texture address.
            // The order of the tests matters, as the special cases come before the general ones.
            // Entries set before a failing one stay set.
            for (auto it = j.begin(); it != j.end(); ++it) {
                bool ok = false;
                if (it->is_number()) {
                    float f = 0;
                    if (!ReadNumber(*it, f, e)) {
                        // The key is put in front, because the error would otherwise not tell
                        // which property was wrong.
                        e = it.key() + ": " + e;
                        return false;
                    }
                    r.SetPropertyFloat(it.key(), f);
                } else if (it->is_string() && it->get<std::string>().starts_with("#")) {
                    Color c = Read<Color>(*it, ctx, e, ok);
                    if (!ok) return false;
                    r.SetPropertyColor(it.key(), c);
                } else if (it->is_array() && it.key().find("Color") != std::string::npos) {
                    Color c = Read<Color>(*it, ctx, e, ok);
                    if (!ok) return false;
                    r.SetPropertyColor(it.key(), c);
                } else if (it->is_array()) {
                    Vec4 v = Read<Vec4>(*it, ctx, e, ok);
                    if (!ok) return false;
                    r.SetPropertyVector(it.key(), v);
                } else if (it->is_string()) {
                    // A texture that cannot be found is still a success; the property is then set
                    // to null after the codec's warning.
                    auto t = Read<std::shared_ptr<Texture>>(*it, ctx, e, ok);
                    if (!ok) return false;
                    r.SetPropertyTexture(it.key(), t);
                } else {
                    // Booleans, nulls and nested objects end here.
                    e = it.key() + ": expected a number, colour, vector or texture";
                    return false;
                }
            }
            return true;
        });

    // These three lists repeat the order of the enums in ParticleSystem.h. A value inserted there
    // has to be inserted at the same place here, or names and numbers select the wrong entry.
    auto shapeNames = EnumReader<ParticleShape>({"Box", "Sphere", "Cone"});
    auto spaceNames = EnumReader<ParticleSpace>({"Local", "World"});
    auto modeNames = EnumReader<ParticleRenderMode>({"Billboard", "Stretched"});
    // The rate, color and speed members are private and reached through the friend declaration.
    // Binding them directly passes by the setters that raise negatives to zero; a negative rate
    // still emits nothing, because Step clamps the carry at 0, and a negative speed gives Update
    // no time to step.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularSpeed", &ParticleSystem::angularSpeed)
        .Field("startVelocity", &ParticleSystem::startVelocity)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("boxSize", &ParticleSystem::boxSize)
        .Field("radius", &ParticleSystem::radius)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("endSizeScale", &ParticleSystem::endSizeScale)
        .Field("fadeIn", &ParticleSystem::fadeIn)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("material", &ParticleSystem::material)
        .Field("lengthScale", &ParticleSystem::lengthScale)
        .Field("seed", &ParticleSystem::seed)
        .Field("emissionRate", &ParticleSystem::rate)
        .Custom("maxParticles",
                [](ParticleSystem& p, const nlohmann::json& j, FieldContext& ctx, std::string& e) {
                    // Read into a local first, so a bad value leaves the old limit in place.
                    int n = 0;
                    if (!FieldCodec<int>::Read(j, n, ctx, e)) return false;
                    // The setter also trims live particles: 250000 becomes 100000, and a negative
                    // count becomes 0.
                    p.SetMaxParticles(n);  // within the cap
                    return true;
                })
        .Field("startColor", &ParticleSystem::color)
        .Field("simulationSpeed", &ParticleSystem::speed)
        .Custom("shape", [shapeNames](ParticleSystem& p, const nlohmann::json& j, FieldContext&, std::string& e) { return shapeNames(j, p.shape, e); })
        .Custom("simulationSpace", [spaceNames](ParticleSystem& p, const nlohmann::json& j, FieldContext&, std::string& e) {
            return spaceNames(j, p.simulationSpace, e);
        })
        .Custom("renderMode", [modeNames](ParticleSystem& p, const nlohmann::json& j, FieldContext&, std::string& e) {
            return modeNames(j, p.renderMode, e);
        });

    // The JSON keys are the template format and need not match the members: "color" fills
    // flareColor. A member can be renamed freely, but a changed key breaks the templates that use
    // it.
    registry.Register<LensFlare>("LensFlare")
        .Field("color", &LensFlare::flareColor)
        .Field("brightness", &LensFlare::flareBrightness)
        .Field("scale", &LensFlare::flareScale)
        .Field("streak", &LensFlare::streak)
        .Field("ghostCount", &LensFlare::ghostCount)
        .Field("referenceDistance", &LensFlare::referenceDistance)
        .Field("minDistanceScale", &LensFlare::minDistanceScale)
        .Field("depthOffset", &LensFlare::depthOffset);

    registry.Register<WorldBend>("WorldBend")
        .Field("horizontalSize", &WorldBend::horizontal)
        .Field("verticalSize", &WorldBend::vertical)
        .Field("pivot", &WorldBend::pivotPoint)
        .Field("flatDistance", &WorldBend::flat);

    // A volume needs bloomIntensity above 0 or a nonzero temperature to have an effect;
    // bloomThreshold alone changes nothing.
    registry.Register<PostProcessVolume>("PostProcessVolume")
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("priority", &PostProcessVolume::priority)
        .Field("bloomIntensity", &PostProcessVolume::bloomIntensity)
        .Field("bloomThreshold", &PostProcessVolume::bloomThreshold)
        .Field("temperature", &PostProcessVolume::temperature);

    // A texture that is null or cannot be found leaves the pointer null, and the sprite is still
    // registered as usual.
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Field("texture", &SpriteRenderer::texture)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("billboard", &SpriteRenderer::billboard)
        .Field("additive", &SpriteRenderer::additive)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder);

    // As with the other enums, 0, 1 and 2 stand for Left, Center and Right.
    auto alignNames = EnumReader<TextAlignment>({"Left", "Center", "Right"});
    registry.Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("billboard", &TextMesh::billboard)
        .Custom("alignment", [alignNames](TextMesh& t, const nlohmann::json& j, FieldContext&, std::string& e) { return alignNames(j, t.alignment, e); });

    registry.Register<ScreenOverlay>("ScreenOverlay")
        .Field("color", &ScreenOverlay::color)
        .Field("fadeRadius", &ScreenOverlay::fadeRadius)
        .Field("fadeSoftness", &ScreenOverlay::fadeSoftness)
        .Field("texture", &ScreenOverlay::texture)
        .Field("sortingOrder", &ScreenOverlay::sortingOrder);

    // Reading these fields does not touch RenderSettings; the values get there when OnEnable or
    // Start calls Apply. The sun is a reference to a Light and may be resolved only after
    // OnEnable, which is why the second Apply matters.
    registry.Register<RenderEnvironment>("RenderEnvironment")
        .Field("ambientLight", &RenderEnvironment::ambientLight)
        .Field("fog", &RenderEnvironment::fog)
        .Field("fogColor", &RenderEnvironment::fogColor)
        .Field("fogStart", &RenderEnvironment::fogStart)
        .Field("fogEnd", &RenderEnvironment::fogEnd)
        .Field("skybox", &RenderEnvironment::skybox)
        .Field("sun", &RenderEnvironment::sun);
}

}  // namespace eng
