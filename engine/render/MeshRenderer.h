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

    // Overrides for one material slot (submesh index), on top of the ones above and winning
    // over them for the same name.
    void SetSlotPropertyColor(size_t slot, std::string_view name, const Color& c) { SlotOwn(slot).SetColor(name, c); }
    void SetSlotPropertyFloat(size_t slot, std::string_view name, float v) { SlotOwn(slot).SetFloat(name, v); }
    void SetSlotPropertyVector(size_t slot, std::string_view name, const Vec4& v) { SlotOwn(slot).SetVector(name, v); }
    void SetSlotPropertyTexture(size_t slot, std::string_view name, std::shared_ptr<Texture> t) { SlotOwn(slot).SetTexture(name, std::move(t)); }
    void ClearSlotProperties(size_t slot);
    // Null when the slot has none of its own.
    const MaterialProperties* SlotProperties(size_t slot) const;
    // What a submesh draws with: the renderer's overrides with its slot's over them (merged once
    // per change, so a steady frame builds nothing).
    const MaterialProperties& PropertiesFor(size_t submesh) const;
    bool OverridesBatchable(size_t submesh) const;

    Bounds worldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    MeshRenderer();
    ~MeshRenderer() override;

private:
    friend void RegisterRender(ComponentRegistry&);

    std::shared_ptr<Mesh> meshRef;
    std::vector<std::shared_ptr<Material>> slots;
    MaterialProperties& SlotOwn(size_t slot);

    MaterialProperties overrides;
    struct SlotOverrides {
        MaterialProperties own;
        mutable MaterialProperties merged;
        mutable uint32_t mergedFrom[2] = {0, 0};  // versions of overrides and own it was built from
    };
    std::vector<SlotOverrides> slotOverrides;
    bool ownCopy = false;
};

}  // namespace eng
