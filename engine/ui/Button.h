#pragma once
// A control that fires onClick when a pointer presses and releases on it.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Fires onClick as a click would (when interactable).
    void Press();

    uint32_t HandledPointerEvents() const override { return Selectable::HandledPointerEvents() | kPointerClick; }
    void OnPointerClick(PointerEventData&) override { Press(); }
};

}  // namespace eng
