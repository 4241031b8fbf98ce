#pragma once
// Post-processing for the 3D view: bloom and a colour temperature shift. A global volume applies
// everywhere; a local one (the low quality tier's choice) has no effect. Quality settings can turn
// post-processing off altogether.

#include "engine/scene/Component.h"

namespace eng {

class ComponentRegistry;

class PostProcessVolume : public Component {
public:
    bool isGlobal = true;
    float priority = 0.0f;
    float bloomIntensity = 0.0f;
    float bloomThreshold = 0.75f;
    // -100 (cool) to 100 (warm).
    float temperature = 0.0f;

    bool HasEffect() const { return bloomIntensity > 0.0f || temperature != 0.0f; }
    // The global volume of highest priority, when post-processing is allowed.
    static PostProcessVolume* Active();

    void OnEnable() override;
    void OnDisable() override;
    ~PostProcessVolume() override;
};

}  // namespace eng
