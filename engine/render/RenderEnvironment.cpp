/*
 * Copies the component's fields into the global RenderSettings. Disabling does not undo this, so
 * with several environments the last one applied wins.
 */
#include "engine/render/RenderEnvironment.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace eng {

void RenderEnvironment::Apply() const {
    RenderSettings::SetAmbientLight(ambientLight);
    RenderSettings::SetFog(fog);
    RenderSettings::SetFogColor(fogColor);
    RenderSettings::SetFogStartDistance(fogStart);
    RenderSettings::SetFogEndDistance(fogEnd);
    RenderSettings::SetSkybox(skybox);
    RenderSettings::SetSun(sun.Get());
}

}  // namespace eng
