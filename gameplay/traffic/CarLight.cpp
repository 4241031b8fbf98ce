/*
 * Keeps a lens flare on the spot where the bent road shows its parent. Awake caches the flare for
 * the scale and brightness setters, which do nothing without one. Follow runs on each LateUpdate
 * but moves nothing until Anchor has set the target.
 */
#include "gameplay/traffic/CarLight.h"

#include "gameplay/run/SceneGameCtrol.h"

#include "engine/render/LensFlare.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void CarLight::Awake() { lensFlare = gameObject().GetComponent<eng::LensFlare>(); }

void CarLight::LateUpdate() { Follow(); }

eng::LensFlare* CarLight::flare() const { return lensFlare.Get(); }

void CarLight::Anchor() { target = transform().parent(); }

void CarLight::Follow() {
    const eng::Transform* anchor = target.Get();
    if (!anchor) return;
    const eng::Vec3 at = anchor->position();
    const SceneGameCtrol* ctrl = SceneGameCtrol::TryGetInstance();
    // With no scene controller or no bend, the flare sits at the anchor's straight position.
    const eng::WorldBend* bend = ctrl ? ctrl->cwc.Get() : nullptr;
    transform().SetPosition(bend ? bend->BentPosition(at) : at);
}

void CarLight::SetTailScale() {
    if (auto* f = lensFlare.Get()) f->SetScale(100);
}

void CarLight::SetBrakeScale() {
    if (auto* f = lensFlare.Get()) f->SetScale(150);
}

void CarLight::SetBrightness(float b) {
    if (auto* f = lensFlare.Get()) f->SetBrightness(b);
}
