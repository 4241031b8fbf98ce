/*
 * Pairs a shader with render state and named property values, and builds such materials from JSON.
 * Reads go through one lookup that tries the material's own values first and the shader's declared
 * defaults second. The shader reference is dereferenced without checks, so SetShader puts the Lit
 * shader in place of null. SetShader also resets the render state, which is why cloning and JSON
 * loading construct the material first and apply their own state afterwards.
 */
#include "engine/render/Material.h"

#include "engine/asset/Template.h"

#include "engine/asset/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace eng {

Material::Material(std::shared_ptr<Shader> shader, std::string materialName) : name(std::move(materialName)) {
    SetShader(std::move(shader));
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    // When null is passed, Lit has to be in the ShaderLibrary by now, since the next line
    // dereferences the result.
    shaderRef = shader ? std::move(shader) : ShaderLibrary::Find("Lit");
    state = shaderRef->DefaultState();
}

namespace {
const MaterialProperty* Lookup(const MaterialProperties& own, const Shader& shader, std::string_view prop) {
    // An own entry wins even when it holds a null texture, so it hides the shader's default of
    // that name.
    if (const MaterialProperty* p = own.Find(prop)) return p;
    return shader.Defaults().Find(prop);
}
}  // namespace

Color Material::GetColor(std::string_view prop) const {
    const MaterialProperty* p = Lookup(props, *shaderRef, prop);
    // The stored type isn't checked: a property set as float 0.5 reads here as (0.5, 0, 0, 0).
    return p ? Color(p->value.x, p->value.y, p->value.z, p->value.w) : Color::White();
}

float Material::GetFloat(std::string_view prop) const {
    const MaterialProperty* p = Lookup(props, *shaderRef, prop);
    return p ? p->value.x : 0.0f;
}

Vec4 Material::GetVector(std::string_view prop) const {
    const MaterialProperty* p = Lookup(props, *shaderRef, prop);
    return p ? p->value : Vec4(0);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view prop) const {
    const MaterialProperty* p = Lookup(props, *shaderRef, prop);
    return p ? p->texture : nullptr;
}

bool Material::HasProperty(std::string_view prop) const { return Lookup(props, *shaderRef, prop) != nullptr; }

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(shaderRef, name);
    // The constructor has just set the shader's default state, so this copy must come after it.
    // Textures inside props stay shared with the source.
    m->state = state;
    m->props = props;
    return m;
}

const std::shared_ptr<Material>& Material::Default() {
    // Made on first use and handed to every caller as the same object, so a change to it shows
    // wherever it is used.
    static const std::shared_ptr<Material> def = std::make_shared<Material>(ShaderLibrary::Find("Lit"), "Default");
    return def;
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, const std::string& matName, std::string& error) {
    if (!j.is_object()) {
        error = "a material must be a JSON object";
        return nullptr;
    }
    std::shared_ptr<Shader> shader;
    if (j.contains("shader") && !j["shader"].is_string()) {
        error = "shader: expected a shader name";
        return nullptr;
    }
    std::string shaderName = MemberOr<std::string>(j, "shader", "Lit");
    shader = ShaderLibrary::Find(shaderName);
    // A name in the library wins over an asset of that name; without an engine only the library is
    // searched.
    if (!shader && Engine::Exists()) shader = Engine::Current().Assets().LoadNow<Shader>(shaderName);
    if (!shader) {
        Log::Warning("render", "material '{}': no shader '{}', using Lit", matName, shaderName);
        shader = ShaderLibrary::Find("Lit");
    }
    auto m = std::make_shared<Material>(shader, matName);
    // An integer that ReadNumber rejects fails the load, while a value of another type is skipped
    // and the shader's queue stays.
    if (j.contains("queue") && j["queue"].is_number_integer()) {
        std::string e;
        if (!ReadNumber(j["queue"], m->state.queue, e)) {
            error = "queue: " + e;
            return nullptr;
        }
    }
    if (j.contains("blend") && j["blend"].is_string()) {
        std::string b = j["blend"];
        // An unknown word selects Opaque even if the shader's default blend is another; a missing
        // or non-string value keeps that default.
        m->state.blend = b == "alpha" ? BlendMode::Alpha : b == "additive" ? BlendMode::Additive : BlendMode::Opaque;
    }
    if (j.contains("cull") && j["cull"].is_string()) {
        std::string c = j["cull"];
        m->state.cull = c == "off" ? CullMode::Off : c == "front" ? CullMode::Front : CullMode::Back;
    }
    if (j.contains("zWrite") && j["zWrite"].is_boolean()) m->state.zWrite = j["zWrite"].get<bool>();
    if (j.contains("zTest") && j["zTest"].is_boolean()) m->state.zTest = j["zTest"].get<bool>();

    auto props = j.find("properties");
    if (props == j.end()) return m;
    if (!props->is_object()) {
        error = "properties must be an object";
        return nullptr;
    }
    for (auto it = props->begin(); it != props->end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        const MaterialProperty* declared = shader->Defaults().Find(key);
        // The shader's declared type decides. Undeclared keys are typed by their look: 30 is a
        // float, "#FF0000" a colour, "textures/x" a texture, and an array a vector.
        PropertyType type = declared ? declared->type
                            : v.is_number()                                    ? PropertyType::Float
                            : v.is_string() && !v.get<std::string>().empty() && v.get<std::string>()[0] == '#'
                                ? PropertyType::Color
                            : v.is_string() ? PropertyType::Texture
                                            : PropertyType::Vector;
        FieldContext ctx;
        std::string e;
        switch (type) {
            case PropertyType::Float: {
                float f = 0;
                if (!ReadNumber(v, f, e)) {
                    error = key + ": " + e;
                    return nullptr;
                }
                m->SetFloat(key, f);
                break;
            }
            case PropertyType::Color: {
                Color c;
                if (!FieldCodec<Color>::Read(v, c, ctx, e)) {
                    error = key + ": " + e;
                    return nullptr;
                }
                m->SetColor(key, c);
                break;
            }
            case PropertyType::Vector: {
                Vec4 vec{0, 0, 0, 0};
                if (!ReadFloats(v, &vec.x, 4, e)) {
                    error = key + ": " + e;
                    return nullptr;
                }
                m->SetVector(key, vec);
                break;
            }
            case PropertyType::Texture: {
                if (!v.is_string()) {
                    error = key + ": expected a texture address";
                    return nullptr;
                }
                std::shared_ptr<Texture> tex;
                if (Engine::Exists()) tex = Engine::Current().Assets().LoadNow<Texture>(v.get<std::string>());
                if (!tex) Log::Warning("render", "material '{}': texture '{}' for {} is missing; drawing white", matName, v.get<std::string>(), key);
                // A failed load still stores a null texture, so the property exists and overrides
                // the shader's default.
                m->SetTexture(key, tex);
                break;
            }
        }
    }
    return m;
}

std::shared_ptr<Material> Material::Load(const std::filesystem::path& path, std::string& error) {
    nlohmann::json j;
    if (!ReadJsonFile(path, j, error)) return nullptr;
    // The file name without directory and extension names the material: materials/Gold.mat gives
    // "Gold".
    return FromJson(j, path.stem().string(), error);
}

}  // namespace eng
