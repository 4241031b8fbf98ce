/*
 * Lists enabled flares in the shared RenderWorld and computes their size on screen, which shrinks
 * past a reference distance.
 */
#include "engine/render/LensFlare.h"

#include "engine/render/RenderWorld.h"

namespace eng {

void LensFlare::OnEnable() { RenderWorld::Get().flares.Add(this); }
void LensFlare::OnDisable() { RenderWorld::Get().flares.Remove(this); }
LensFlare::LensFlare() { RenderWorld::Get().flares.Created(); }
LensFlare::~LensFlare() {
    RenderWorld::Get().flares.Remove(this);
    RenderWorld::Get().flares.Destroyed();
}

float LensFlare::PixelSize(float screenHeight, float distance) const {
    float size = flareScale / 100.0f * 0.08f * screenHeight;
    // With the defaults, a height of 1000 pixels gives 80 up to 10 m, 40 at 20 m and never under
    // 12.
    if (referenceDistance > 0 && distance > referenceDistance)
        size *= std::max(referenceDistance / distance, minDistanceScale);
    return size;
}

}  // namespace eng
