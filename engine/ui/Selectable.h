#pragma once
// Base of the controls: interactable (and allowed by the canvas groups above), and a colour-tint
// transition of the target graphic for normal, highlighted, pressed and disabled.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Graphic.h"

namespace eng {

class ComponentRegistry;

enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition : uint8_t { None, ColorTint };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Component, public PointerHandler {
public:
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value);
    // Interactable, enabled and allowed by every canvas group above.
    bool IsInteractable() const;

    Ref<Graphic> targetGraphic;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return hovered; }
    bool isPointerDown() const { return pressedCount > 0; }
    // Shows the state now (instant) or with the fade.
    void RefreshTransition(bool instant);

    uint32_t HandledPointerEvents() const override { return kPointerEnter | kPointerExit | kPointerDown | kPointerUp; }
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUi(ComponentRegistry&);

    bool interactableValue = true;
    bool hovered = false;
    int pressedCount = 0;  // pointers holding it down (multi-touch)
};

}  // namespace eng
