/*
 * Keeps a value inside a range and shows it by moving the anchors of a fill and a handle. Pointer
 * input is turned into a 0..1 fraction of the track, then into a value, and ends in Set like the
 * value setters, which clamps, redraws and, if asked, notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace eng {

float Slider::Clamp(float v) const {
    // std::clamp needs lo <= hi, so a range given high to low is put in order first.
    float lo = std::min(minV, maxV), hi = std::max(minV, maxV);
    v = std::clamp(v, lo, hi);
    if (whole) v = std::round(v);
    return v;
}

void Slider::SetRange(float min, float max) {
    minV = min;
    maxV = max;
    if (whole) {
        minV = std::round(minV);
        maxV = std::round(maxV);
    }
    Set(current, true);
    // Set returns early when the value is unchanged, yet a new range still moves it along the
    // track: 5 is halfway in 0..10 but a quarter of 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    whole = value;
    SetRange(minV, maxV);
}

void Slider::SetDirection(SliderDirection d) {
    dir = d;
    UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == current) return;
    current = v;
    UpdateVisuals();
    // Runs last, so listeners see the new value and visuals, and one that sets the same value
    // again stops at the check above.
    if (notify) onValueChanged.Invoke(current);
}

float Slider::normalizedValue() const {
    if (minV == maxV) return 0;
    return math::InverseLerp(minV, maxV, current);
}

void Slider::SetNormalizedValue(float n) { SetValue(minV + (maxV - minV) * math::Clamp01(n)); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned without Set, so enabling does not raise onValueChanged.
    current = Clamp(current);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool horizontal = dir == SliderDirection::LeftToRight || dir == SliderDirection::RightToLeft;
    const bool reverse = dir == SliderDirection::RightToLeft || dir == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        // With n = 0.25, left to right fills 0..0.25 and right to left fills 0.75..1.
        if (reverse)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        lo[axis] = hi[axis] = reverse ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.Get()) track = h->parentRect();
    if (!track)
        if (RectTransform* f = fillRect.Get()) track = f->parentRect();
    if (!track) track = dynamic_cast<RectTransform*>(&transform());
    if (!track) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position, local)) return;
    const Rect r = track->rect();
    const bool horizontal = dir == SliderDirection::LeftToRight || dir == SliderDirection::RightToLeft;
    const bool reverse = dir == SliderDirection::RightToLeft || dir == SliderDirection::TopToBottom;
    float size = horizontal ? r.width : r.height;
    if (size <= 0) return;
    // A track starting at -100 with width 200 and a local.x of 50 gives 0.75, which becomes 0.25
    // when reversed.
    float n = horizontal ? (local.x - r.xMin()) / size : (local.y - r.yMin()) / size;
    n = math::Clamp01(n);
    SetNormalizedValue(reverse ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The base call returns silently when not interactable, so the check is repeated here.
    if (!IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateDrag(e);
}

}  // namespace eng
