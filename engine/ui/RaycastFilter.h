#pragma once
// A component's say on whether a pointer at a screen point hits its object (masks with holes).
// Filters on the hit object and on its parents are all asked.

#include "engine/math/Math.h"

namespace eng {

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace eng
