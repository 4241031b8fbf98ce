#pragma once
// Editor aid: a ray along the object's forward direction, drawn by the debug overlay only.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class DrawGizmos_1 : public eng::Component {
public:
    float lineLength = 5;
    eng::Color lineColor{1, 0, 0, 1};

    // World start and end of the ray.
    eng::Vec3 RayStart() const;
    eng::Vec3 RayEnd() const;
};
