/*
 * Tracks hover and press from pointer events and tints a graphic to match. Handlers change the
 * stored flags first and then call RefreshTransition, which derives the state afresh each time, so
 * the colour follows the flags and not the event.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

void Selectable::SetInteractable(bool value) {
    if (interactableValue == value) return;
    interactableValue = value;
    // Forgets held pointers, so enabling again does not show a stale press; the OnPointerUp that
    // comes later stops at zero.
    if (!value) pressedCount = 0;
    RefreshTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactableValue && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order sets the priority: disabled beats pressed, and pressed beats highlighted.
SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressedCount > 0) return SelectionState::Pressed;
    if (hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshTransition(bool instant) {
    if (transition != SelectableTransition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    // Capped at 1 per channel: a multiplier of 2 turns 0.78 into 1, not 1.56.
    c = {std::min(c.r * m, 1.0f), std::min(c.g * m, 1.0f), std::min(c.b * m, 1.0f), std::min(c.a * m, 1.0f)};
    g->CrossFadeColor(c, instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered = true;
    RefreshTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered = false;
    RefreshTransition(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    ++pressedCount;
    RefreshTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    if (pressedCount > 0) --pressedCount;
    RefreshTransition(false);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTransition(true); }

// Sets normalColor directly, since RefreshTransition would pick disabledColor for a component that
// is not enabled.
void Selectable::OnDisable() {
    hovered = false;
    pressedCount = 0;
    if (Graphic* g = targetGraphic.Get(); g && transition == SelectableTransition::ColorTint)
        g->CrossFadeColor(colors.normalColor, 0, true);
}

}  // namespace eng
