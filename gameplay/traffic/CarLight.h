#pragma once
// A car light's lens flare, drawn where the bent road puts its anchor (the light's parent).

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class LensFlare;
class Transform;
}  // namespace eng

class CarLight : public eng::Component {
public:
    // Follows the parent transform from now on.
    void Anchor();
    // Places the light at the bent position of its anchor; nothing without one.
    void Follow();
    void SetTailScale();
    void SetBrakeScale();
    void SetBrightness(float b);

    eng::LensFlare* flare() const;

    void Awake() override;
    void LateUpdate() override;

private:
    eng::Ref<eng::LensFlare> lensFlare;
    eng::Ref<eng::Transform> target;
};
