#pragma once
// Drags its content inside a viewport (its own rectangle unless set), horizontally and/or
// vertically, with inertia after a release and an elastic (or clamped) edge. The viewport clips
// the content; it gets a RectMask2D when it has no mask of its own.

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ComponentRegistry;

enum class ScrollMovementType : uint8_t { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    UiEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return speed; }
    void SetVelocity(Vec2 v) { speed = v; }
    void StopMovement() { speed = {0, 0}; }
    // 0..1 on each axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    uint32_t HandledPointerEvents() const override {
        return kInitializePotentialDrag | kBeginDrag | kDrag | kEndDrag | kScroll;
    }
    void OnInitializePotentialDrag(PointerEventData&) override { speed = {0, 0}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend void RegisterUi(ComponentRegistry&);

    RectTransform* View() const;
    void UpdateBounds();
    // How far the content must move for its edges to meet the view's, after moving by delta.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    void SetNormalizedAxis(float value, int axis);

    Rect viewBounds, contentBounds;
    Vec2 speed{0, 0};
    Vec2 pointerStart{0, 0}, contentStart{0, 0}, prevPosition{0, 0};
    bool dragging = false;
    int dragPointer = -2;
};

}  // namespace eng
