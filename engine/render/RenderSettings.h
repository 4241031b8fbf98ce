#pragma once
// Scene-wide look: flat ambient light, linear fog, the skybox material and the sun light.
// Process-wide like Time; a scene sets it through a RenderEnvironment component.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace eng {

class Material;
class Light;

class RenderSettings {
public:
    static const Color& ambientLight() { return ambient; }
    static void SetAmbientLight(const Color& c) { ambient = c; }
    static bool fog() { return fogOn; }
    static void SetFog(bool on) { fogOn = on; }
    static const Color& fogColor() { return fogCol; }
    static void SetFogColor(const Color& c) { fogCol = c; }
    static float fogStartDistance() { return fogStart; }
    static void SetFogStartDistance(float d) { fogStart = d; }
    static float fogEndDistance() { return fogEnd; }
    static void SetFogEndDistance(float d) { fogEnd = d; }
    // Null draws the built-in gradient sky.
    static const std::shared_ptr<Material>& skybox() { return sky; }
    static void SetSkybox(std::shared_ptr<Material> m) { sky = std::move(m); }
    static const Ref<Light>& sun() { return sunLight; }
    static void SetSun(Light* light);

    // Back to the defaults (a new scene, a new test).
    static void Reset();

private:
    static inline Color ambient{0.45f, 0.47f, 0.52f, 1.0f};
    static inline bool fogOn = false;
    static inline Color fogCol{0.72f, 0.8f, 0.88f, 1.0f};
    static inline float fogStart = 30.0f;
    static inline float fogEnd = 200.0f;
    static inline std::shared_ptr<Material> sky;
    static inline Ref<Light> sunLight;
};

}  // namespace eng
