/*
 * Keeps enabled lights in the shared RenderWorld list and picks the directional light that acts as
 * the sun from the render settings or from that list.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

namespace eng {

void Light::OnEnable() { RenderWorld::Get().lights.Add(this); }
void Light::OnDisable() { RenderWorld::Get().lights.Remove(this); }
Light::Light() { RenderWorld::Get().lights.Created(); }
Light::~Light() {
    RenderWorld::Get().lights.Remove(this);
    RenderWorld::Get().lights.Destroyed();
}

Light* Light::Sun() {
    if (Light* s = RenderSettings::sun().Get(); s && s->isActiveAndEnabled() && s->type() == LightType::Directional) return s;
    Light* best = nullptr;
    for (Light* l : RenderWorld::Get().lights.Items()) {
        if (l->type() != LightType::Directional) continue;
        // Equal intensities fall back to the lower instance id, so the choice doesn't depend on
        // list order.
        if (!best || l->intensity() > best->intensity() ||
            (l->intensity() == best->intensity() && l->InstanceId() < best->InstanceId()))
            best = l;
    }
    return best;
}

}  // namespace eng
