#pragma once
// A directional sun or a spot (or point) light. It shines along the object's +z. Intensity
// scales the colour; spot and point lights fade to nothing at their range.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry;

enum class LightType { Directional, Spot, Point };

class Light : public Component {
public:
    LightType type() const { return lightType; }
    void SetType(LightType t) { lightType = t; }
    const Color& color() const { return lightColor; }
    void SetColor(const Color& c) { lightColor = c; }
    float intensity() const { return lightIntensity; }
    void SetIntensity(float v) { lightIntensity = std::max(v, 0.0f); }
    float range() const { return lightRange; }
    void SetRange(float v) { lightRange = std::max(v, 0.01f); }
    // Full cone angle in degrees.
    float spotAngle() const { return angle; }
    void SetSpotAngle(float degrees) { angle = std::clamp(degrees, 1.0f, 179.0f); }

    // The enabled directional light that lights the scene: the render settings' sun when set and
    // enabled, else the brightest enabled directional light.
    static Light* Sun();

    void OnEnable() override;
    void OnDisable() override;
    Light();
    ~Light() override;

private:
    friend void RegisterRender(ComponentRegistry&);

    LightType lightType = LightType::Directional;
    Color lightColor = Color::White();
    float lightIntensity = 1.0f;
    float lightRange = 10.0f;
    float angle = 30.0f;
};

}  // namespace eng
