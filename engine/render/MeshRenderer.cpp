/*
 * Keeps a renderer's material slots and property overrides and resolves what each submesh draws
 * with. Enabling and disabling adds and removes it in the RenderWorld registry, whose counts
 * follow construction and destruction. MaterialFor picks the slot's material, while PropertiesFor
 * layers slot overrides over renderer-wide ones. That merge is cached per slot and rebuilt inside
 * const calls, so concurrent readers would need outside locking.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Transform.h"

namespace eng {

void MeshRenderer::OnEnable() { RenderWorld::Get().meshRenderers.Add(this); }
void MeshRenderer::OnDisable() { RenderWorld::Get().meshRenderers.Remove(this); }
MeshRenderer::MeshRenderer() { RenderWorld::Get().meshRenderers.Created(); }
MeshRenderer::~MeshRenderer() {
    // Covers destruction while still enabled; after OnDisable this is a second Remove.
    RenderWorld::Get().meshRenderers.Remove(this);
    RenderWorld::Get().meshRenderers.Destroyed();
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const { return slots.empty() ? nullptr : slots[0]; }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (slots.empty())
        slots.push_back(std::move(m));
    else
        slots[0] = std::move(m);
    // Slot 0 is shared again, so the next material() call clones it instead of handing it out for
    // editing.
    ownCopy = false;
}

const std::shared_ptr<Material>& MeshRenderer::material() {
    if (slots.empty()) slots.push_back(nullptr);
    if (!ownCopy) {
        // The clone replaces slot 0, so sharedMaterial() and MaterialFor(0) return it too from
        // here on. An empty slot clones the default, leaving the common one unchanged.
        slots[0] = (slots[0] ? slots[0] : Material::Default())->Clone();
        ownCopy = true;
    }
    return slots[0];
}

const std::shared_ptr<Material>& MeshRenderer::MaterialFor(size_t submesh) const {
    if (slots.empty()) return Material::Default();
    // With 2 slots, submesh 5 gives min(5, 1) = 1, the last slot.
    const std::shared_ptr<Material>& m = slots[std::min(submesh, slots.size() - 1)];
    return m ? m : Material::Default();
}

bool MeshRenderer::OverridesBatchable() const {
    for (const MaterialProperty& p : overrides.Entries())
        if (p.name != "_Color" && p.name != "_EmissionColor") return false;
    return true;
}

MaterialProperties& MeshRenderer::SlotOwn(size_t slot) {
    // Growing can move the entries, so references from PropertiesFor or SlotProperties must not be
    // held across this.
    if (slot >= slotOverrides.size()) slotOverrides.resize(slot + 1);
    return slotOverrides[slot].own;
}

void MeshRenderer::ClearSlotProperties(size_t slot) {
    if (slot < slotOverrides.size()) slotOverrides[slot].own.Clear();
}

const MaterialProperties* MeshRenderer::SlotProperties(size_t slot) const {
    if (slot >= slotOverrides.size() || slotOverrides[slot].own.Empty()) return nullptr;
    return &slotOverrides[slot].own;
}

const MaterialProperties& MeshRenderer::PropertiesFor(size_t submesh) const {
    const MaterialProperties* own = SlotProperties(submesh);
    if (!own) return overrides;
    const SlotOverrides& s = slotOverrides[submesh];
    if (s.mergedFrom[0] != overrides.Version() || s.mergedFrom[1] != own->Version()) {
        s.merged.Clear();
        // Order matters: own is written last, so its value replaces a renderer-wide one of the
        // same name.
        for (const MaterialProperties* from : {&overrides, own})
            for (const MaterialProperty& p : from->Entries()) {
                switch (p.type) {
                    case PropertyType::Color: s.merged.SetColor(p.name, {p.value.x, p.value.y, p.value.z, p.value.w}); break;
                    case PropertyType::Float: s.merged.SetFloat(p.name, p.value.x); break;
                    case PropertyType::Vector: s.merged.SetVector(p.name, p.value); break;
                    case PropertyType::Texture: s.merged.SetTexture(p.name, p.texture); break;
                }
            }
        s.mergedFrom[0] = overrides.Version();
        s.mergedFrom[1] = own->Version();
    }
    return s.merged;
}

bool MeshRenderer::OverridesBatchable(size_t submesh) const {
    // Tests the merged set, so one renderer-wide override of another name makes every submesh
    // unbatchable.
    for (const MaterialProperty& p : PropertiesFor(submesh).Entries())
        if (p.name != "_Color" && p.name != "_EmissionColor") return false;
    return true;
}

Bounds MeshRenderer::worldBounds() const {
    if (!meshRef) return {transform().position(), {0, 0, 0}};
    return meshRef->LocalBounds().Transformed(transform().localToWorldMatrix());
}

}  // namespace eng
