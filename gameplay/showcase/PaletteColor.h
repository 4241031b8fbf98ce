#pragma once
// The garage's colour wheel: a press or drag on the wheel picture picks the colour under the
// pointer (bilinear, from the picture's pixels) and raises OnColorChanged with the normalised
// pick point and the 8-bit colour. Picks in the outer ring keep the last point.

#include "core/Multicast.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/VertexHelper.h"

namespace eng {
class Canvas;
class Image;
class RectTransform;
struct PointerEventData;
}  // namespace eng

class PaletteColor : public eng::Component {
public:
    // Alpha below this lets a pointer through the wheel picture.
    static constexpr float kHitAlpha = 0.5f;
    // Picks this close to the rim (canvas units) are refused.
    static constexpr float kRimMargin = 10.0f;

    eng::Ref<eng::Image> selectorImage;
    eng::Vec2 sePanrect_WH{0, 0};
    eng::Ref<eng::RectTransform> point;
    eng::Ref<eng::Image> showRawImage;
    eng::Ref<eng::Canvas> canvas;
    // (u, v, colour): u, v in 0..1 across the wheel rectangle.
    Multicast<float, float, eng::Color> OnColorChanged;

    eng::Vec2 pixelXY{35, 172};
    eng::Vec2 localPoint{0, 0};
    eng::Vec2 lastPoint{0, 0};
    eng::Color sampledColor{1, 1, 1, 1};
    eng::Color32 lastColor32{255, 255, 255, 255};

    void Start() override;

    // Puts the marker on (x, y) in 0..1 (clamped onto the wheel with a log line when outside).
    void SetPoint(float x, float y);
    // Samples (x, y) into the swatch and answers the marker's position in the wheel rectangle.
    eng::Vec2 PointToPosition(float x, float y);
    // A press or drag on the wheel.
    void OnPointer(const eng::PointerEventData& pointer);
    // The wheel's colour at (u, v) in 0..1, bilinear; white without a picture.
    eng::Color Sample(float u, float v) const;

private:
    void Hook();
    bool hooked = false;
};
