/*
 * Walks the listed objects' mesh renderers and overrides the colour of each slot whose material
 * name marks it changeable.
 */
#include "gameplay/look/MotoColor.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

bool MotoColor::IsChangeable(std::string_view materialName) {
    // Without "_" find returns npos and the whole name is compared: "change" and "change_body"
    // match, "changer_body" does not.
    return materialName.substr(0, materialName.find('_')) == "change";
}

void MotoColor::SetColor(const eng::Color& colour) {
    std::vector<eng::MeshRenderer*> renderers;
    for (const eng::Ref<eng::GameObject>& ref : objs) {
        eng::GameObject* object = ref.Get();
        if (!object) continue;
        renderers.clear();
        object->GetComponents(renderers);
        for (eng::MeshRenderer* renderer : renderers) {
            const auto& slots = renderer->sharedMaterials();
            for (size_t slot = 0; slot < slots.size(); ++slot) {
                // Empty slots are skipped before their name is read.
                if (slots[slot] && IsChangeable(slots[slot]->name)) renderer->SetSlotPropertyColor(slot, "_Color", colour);
            }
        }
    }
}
