#pragma once
// Puts a scene's look into RenderSettings when it is enabled: ambient light, fog, skybox, sun.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace eng {

class ComponentRegistry;
class Material;
class Light;

class RenderEnvironment : public Component {
public:
    Color ambientLight{0.45f, 0.47f, 0.52f, 1.0f};
    bool fog = false;
    Color fogColor{0.72f, 0.8f, 0.88f, 1.0f};
    float fogStart = 30.0f;
    float fogEnd = 200.0f;
    std::shared_ptr<Material> skybox;
    Ref<Light> sun;

    void Apply() const;
    void OnEnable() override { Apply(); }
    // Again once template references (the sun) are resolved.
    void Start() override { Apply(); }
};

}  // namespace eng
