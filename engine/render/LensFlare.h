#pragma once
// A screen-space light flare at the object's position: a glow and a horizontal streak sized in
// pixels, optionally with ghosts mirrored through the screen centre (the sun). It is hidden by
// geometry in front of the point and fades in fog. Its position is used as given: things on the
// bent world place it at their bent position themselves.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry;

class LensFlare : public Component {
public:
    const Color& color() const { return flareColor; }
    void SetColor(const Color& c) { flareColor = c; }
    float brightness() const { return flareBrightness; }
    void SetBrightness(float b) { flareBrightness = std::max(b, 0.0f); }
    // 100 is the base size: 8% of the screen height at the reference distance.
    float scale() const { return flareScale; }
    void SetScale(float s) { flareScale = std::max(s, 0.0f); }

    bool streak = true;
    int ghostCount = 0;
    // Shrinks with distance past this many metres (0 keeps the size at any distance).
    float referenceDistance = 10.0f;
    float minDistanceScale = 0.15f;
    // Pulled this far toward the camera for the depth test, so the surface it sits on does not hide it.
    float depthOffset = 0.6f;

    // Pixel size for a screen height and a distance from the camera.
    float PixelSize(float screenHeight, float distance) const;

    void OnEnable() override;
    void OnDisable() override;
    LensFlare();
    ~LensFlare() override;

private:
    friend void RegisterRender(ComponentRegistry&);

    Color flareColor{1.0f, 0.85f, 0.6f, 1.0f};
    float flareBrightness = 1.0f;
    float flareScale = 100.0f;
};

}  // namespace eng
