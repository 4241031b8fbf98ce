#pragma once
// A shader with its property values and render state. Renderers share materials; a renderer that
// needs its own values either takes a copy (MeshRenderer::material()) or sets per-renderer
// overrides, which keep the draw batched when they only touch "_Color" and "_EmissionColor".

#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});

    std::string name;
    RenderState state;

    const std::shared_ptr<Shader>& shader() const { return shaderRef; }
    // Keeps property values; the render state becomes the new shader's.
    void SetShader(std::shared_ptr<Shader> shader);

    void SetColor(std::string_view prop, const Color& c) { props.SetColor(prop, c); }
    void SetFloat(std::string_view prop, float v) { props.SetFloat(prop, v); }
    void SetVector(std::string_view prop, const Vec4& v) { props.SetVector(prop, v); }
    void SetTexture(std::string_view prop, std::shared_ptr<Texture> t) { props.SetTexture(prop, std::move(t)); }
    // The material's value, else the shader's default, else white / 0 / zero / null.
    Color GetColor(std::string_view prop) const;
    float GetFloat(std::string_view prop) const;
    Vec4 GetVector(std::string_view prop) const;
    std::shared_ptr<Texture> GetTexture(std::string_view prop) const;
    bool HasProperty(std::string_view prop) const;

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    const MaterialProperties& Properties() const { return props; }
    std::shared_ptr<Material> Clone() const;

    // A plain white lit material shared by renderers without one.
    static const std::shared_ptr<Material>& Default();
    // Built from JSON: {"shader": "Lit", "queue": 3000, "blend": "alpha", "cull": "off",
    // "zWrite": false, "properties": {"_Color": "#FF0000", "_Rotation": 30, "_MainTex": "textures/x"}}.
    // Texture names load through the engine's AssetStore; a missing one logs and stays white.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& j, const std::string& name, std::string& error);
    // The AssetStore loader for "mat".
    static std::shared_ptr<Material> Load(const std::filesystem::path& path, std::string& error);

private:
    std::shared_ptr<Shader> shaderRef;
    MaterialProperties props;
};

}  // namespace eng
