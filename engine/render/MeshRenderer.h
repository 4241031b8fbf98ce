#pragma once
// Draws a mesh with one material per submesh. Renderers that share mesh and material draw in one
// instanced call; per-renderer overrides of "_Color" and "_EmissionColor" keep that, any other
// override draws the renderer on its own. Cameras draw it when their culling mask has the
// object's layer.

#include "engine/render/Bounds.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace eng {

class ComponentRegistry;
class Mesh;
class Material;

class MeshRenderer : public Component {
public:
    const std::shared_ptr<Mesh>& mesh() const { return meshRef; }
    void SetMesh(std::shared_ptr<Mesh> m) { meshRef = std::move(m); }

    // Slot 0, shared with other renderers.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) { slots = std::move(m); }
    // This renderer's own copy of slot 0, made on first use; later calls answer the same copy.
    const std::shared_ptr<Material>& material();
    // The material a submesh draws with (the last slot repeats; none gives the default).
    const std::shared_ptr<Material>& MaterialFor(size_t submesh) const;

    // Overrides on top of every slot's material.
    void SetPropertyColor(std::string_view name, const Color& c) { overrides.SetColor(name, c); }
    void SetPropertyFloat(std::string_view name, float v) { overrides.SetFloat(name, v); }
    void SetPropertyVector(std::string_view name, const Vec4& v) { overrides.SetVector(name, v); }
    void SetPropertyTexture(std::string_view name, std::shared_ptr<Texture> t) { overrides.SetTexture(name, std::move(t)); }
    void ClearProperties() { overrides.Clear(); }
    const MaterialProperties& Properties() const { return overrides; }
    // Whether every override is one the instanced path carries.
    bool OverridesBatchable() const;

    Bounds worldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    ~MeshRenderer() override;

private:
    friend void RegisterRender(ComponentRegistry&);

    std::shared_ptr<Mesh> meshRef;
    std::vector<std::shared_ptr<Material>> slots;
    MaterialProperties overrides;
    bool ownCopy = false;
};

}  // namespace eng
