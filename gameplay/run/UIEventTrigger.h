#pragma once
// Bound to pointer events of a UI element: tells the garage showcase whether the UI is dragged.

#include "engine/scene/Component.h"

class UIEventTrigger : public eng::Component {
public:
    // Raises "OnDragUI_Event" with the flag.
    void OnDrargUITrigger(bool dragging);
};
