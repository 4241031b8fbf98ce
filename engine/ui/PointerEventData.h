#pragma once
// What a pointer (the mouse or one touch) is doing, handed to pointer handlers. Positions are
// screen pixels from the bottom-left.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace eng {

class GameObject;

struct PointerEventData {
    int pointerId = -1;            // -1 the mouse, 0.. touches
    Vec2 position{0, 0};
    Vec2 delta{0, 0};              // since the last event of this pointer
    Vec2 pressPosition{0, 0};
    Vec2 scrollDelta{0, 0};
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;
    Ref<GameObject> pointerEnter;     // the object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object hit by the press
    Ref<GameObject> pointerDrag;      // the object being dragged
    Ref<GameObject> pointerCurrentRaycast;  // the graphic's object hit last
};

}  // namespace eng
