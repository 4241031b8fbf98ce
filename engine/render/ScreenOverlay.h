#pragma once
// A full-screen quad over the 3D view (flashes, tints, vignettes): a colour with alpha, an optional
// texture, and a centre fade radius inside which it is clear (0 covers evenly). Overlays draw after
// post-processing and before the UI, by ascending sorting order.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace eng {

class ComponentRegistry;
class Texture;

class ScreenOverlay : public Component {
public:
    Color color{1, 1, 1, 0};
    // Radius in 0..1 (centre to corner) where the overlay starts, and the width of its ramp.
    float fadeRadius = 0.0f;
    float fadeSoftness = 0.3f;
    std::shared_ptr<Texture> texture;
    int sortingOrder = 0;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = math::Clamp01(a); }

    void OnEnable() override;
    void OnDisable() override;
    ~ScreenOverlay() override;
};

}  // namespace eng
