#pragma once
// Conversions between screen points and UI rectangles. Under an overlay canvas the world is
// screen pixels, so these are the rectangle's own transform.

#include "engine/math/Math.h"

namespace eng {

class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rectangle's local space (origin at its pivot); false when the
    // rectangle is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
    // The screen point of a point in the rectangle's space.
    static Vec2 LocalPointToScreenPoint(const RectTransform& rect, Vec2 local);
    // Centre of the rectangle on screen.
    static Vec2 ScreenCenter(const RectTransform& rect);
};

}  // namespace eng
