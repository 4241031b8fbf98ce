/*
 * Holds the parts of the scene-wide look that are not inline: setting the sun and restoring the
 * defaults.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace eng {

void RenderSettings::SetSun(Light* light) { sunLight = light; }

void RenderSettings::Reset() {
    // These values repeat the header's initialisers, so change both together.
    ambient = {0.45f, 0.47f, 0.52f, 1.0f};
    fogOn = false;
    fogCol = {0.72f, 0.8f, 0.88f, 1.0f};
    fogStart = 30.0f;
    fogEnd = 200.0f;
    sky.reset();
    sunLight.Reset();
}

}  // namespace eng
