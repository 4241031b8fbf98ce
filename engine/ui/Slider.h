/*
 * Holds one float with its range, whole-number flag and direction, and adds dragging to the
 * pointer events that Selectable already takes. These fields are private behind read-only getters,
 * so other code changes them through the setters, while the event and both rectangles are open to
 * all.
 */
#pragma once
// A value between minValue and maxValue (whole numbers optional), shown by stretching the fill
// rectangle and placing the handle; pressing or dragging sets the value from the pointer.

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/RectTransform.h"

namespace eng {


enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return minV; }
    float maxValue() const { return maxV; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return whole; }
    void SetWholeNumbers(bool value);
    SliderDirection direction() const { return dir; }
    void SetDirection(SliderDirection d);

    float value() const { return current; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    // Extends the base mask instead of replacing it; without the base call the slider would lose
    // the events Selectable asks for.
    uint32_t HandledPointerEvents() const override {
        return Selectable::HandledPointerEvents() | kInitializePotentialDrag | kDrag;
    }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}

    void OnEnable() override;

private:
    // Gives the registration code direct access to the private fields, past the setters.
    friend void RegisterUi(ComponentRegistry&);

    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);

    // The defaults agree with each other: 0 lies within 0 to 1.
    float minV = 0, maxV = 1, current = 0;
    bool whole = false;
    SliderDirection dir = SliderDirection::LeftToRight;
};

}  // namespace eng
