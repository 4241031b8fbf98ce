/*
 * Turns a press or drag on a wheel picture into a colour, and can also place the marker on a
 * stored pick. Hook listens on the picture's event trigger and sends both event types to
 * OnPointer, which moves the marker, samples the sprite's texture, tints the swatch and raises
 * OnColorChanged. SetPoint takes the other way in, from normalised coordinates through
 * PointToPosition, and raises no event. Both paths leave the accepted marker position in
 * lastPoint, which a later refused pick falls back to.
 */
#include "gameplay/showcase/PaletteColor.h"

#include "engine/log/Log.h"
#include "engine/render/TextureSampling.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kTag = "Palette";
}

void PaletteColor::Start() { Hook(); }

// Runs from Start and again from SetPoint, so a pick can be placed before Start. hooked keeps the
// listeners from being added twice and stays false without a wheel, so a later call tries again.
void PaletteColor::Hook() {
    if (hooked) return;
    eng::Image* wheel = selectorImage.Get();
    if (!wheel) {
        eng::Log::Error(kTag, "{}: no selectorImage, the colour wheel does not react", gameObject().name());
        return;
    }
    hooked = true;
    if (sePanrect_WH.x <= 0 || sePanrect_WH.y <= 0) sePanrect_WH = wheel->rectTransform().rect().size();
    wheel->alphaHitTestMinimumThreshold = kHitAlpha;
    eng::EventTrigger* trigger = wheel->gameObject().GetComponent<eng::EventTrigger>();
    if (!trigger) trigger = wheel->gameObject().AddComponent<eng::EventTrigger>();
    eng::Ref<PaletteColor> self(this);
    for (eng::EventTriggerType type : {eng::EventTriggerType::PointerDown, eng::EventTriggerType::Drag})
        trigger->AddListener(type, [self](eng::PointerEventData& e) {
            if (PaletteColor* p = self.Get()) p->OnPointer(e);
        });
}

eng::Color PaletteColor::Sample(float u, float v) const {
    const eng::Image* wheel = selectorImage.Get();
    const auto* sprite = wheel ? wheel->sprite().get() : nullptr;
    if (!sprite || !sprite->texture()) return eng::Color::White();
    // (u, v) spans the sprite, which may sit anywhere in its texture.
    const eng::Rect uv = sprite->uvRect();
    return eng::SampleBilinear(*sprite->texture(), uv.x + u * uv.width, uv.y + v * uv.height);
}

void PaletteColor::SetPoint(float x, float y) {
    Hook();
    // The pick radius in 0..1 units of the rectangle; a stored pick beyond it goes onto the rim.
    const float w = std::max(sePanrect_WH.x, 1.0f), h = std::max(sePanrect_WH.y, 1.0f);
    // Stays one unit inside the radius OnPointer refuses. At 200 by 200 the limit is (100 - 10 -
    // 1) / 200 = 0.445, so the pick (1, 0.5) becomes (0.945, 0.5) and the marker lands 89 units
    // from the centre.
    const float limit = std::max(0.0f, (w * 0.5f - kRimMargin - 1.0f) / w);
    const bool finite = std::isfinite(x) && std::isfinite(y);
    // Both offsets are measured in widths, hence h / w, so the limit is a circle on an oblong
    // rectangle too. A pick that is not finite becomes the centre, and len > 0 below avoids
    // dividing by zero.
    float dx = finite ? x - 0.5f : 0.0f, dy = finite ? (y - 0.5f) * h / w : 0.0f;
    const float len = std::hypot(dx, dy);
    if (!finite || len > limit) {
        eng::Log::Warning(kTag, "SetPoint: the pick ({}, {}) lies off the wheel; put on its rim", x, y);
        if (len > 0) {
            dx *= limit / len;
            dy *= limit / len;
        }
        x = 0.5f + dx;
        y = 0.5f + dy * w / h;
    }
    pixelXY = {x, y};
    const eng::Vec2 at = PointToPosition(x, y);
    if (eng::RectTransform* marker = point.Get()) marker->SetAnchoredPosition(at);
    lastPoint = at;
    localPoint = at;
}

eng::Vec2 PaletteColor::PointToPosition(float x, float y) {
    sampledColor = Sample(x, y);
    if (eng::Image* swatch = showRawImage.Get()) swatch->SetColor({sampledColor.r, sampledColor.g, sampledColor.b, 1});
    return {(x - 0.5f) * sePanrect_WH.x, (y - 0.5f) * sePanrect_WH.y};
}

void PaletteColor::OnPointer(const eng::PointerEventData& pointer) {
    eng::Image* wheel = selectorImage.Get();
    if (!wheel) return;
    const float w = sePanrect_WH.x, h = sePanrect_WH.y;
    if (w <= 0 || h <= 0) return;
    eng::Vec2 local;
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(wheel->rectTransform(), pointer.position, local)) return;
    // The pivot may sit off centre; the wheel's centre is the rectangle's.
    const eng::Rect r = wheel->rectTransform().rect();
    local -= eng::Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    localPoint = glm::length(local) >= w * 0.5f - kRimMargin ? lastPoint : local;
    if (eng::RectTransform* marker = point.Get()) marker->SetAnchoredPosition(localPoint);
    lastPoint = localPoint;

    // The inverse of PointToPosition: 50 units right of the centre on a width of 200 gives (100 +
    // 50) / 200 = 0.75.
    const float u = (w * 0.5f + localPoint.x) / w;
    const float v = (localPoint.y + h * 0.5f) / h;
    sampledColor = Sample(u, v);
    const eng::Color last{lastColor32.r / 255.0f, lastColor32.g / 255.0f, lastColor32.b / 255.0f, lastColor32.a / 255.0f};
    const float d = (sampledColor.r - last.r) * (sampledColor.r - last.r) + (sampledColor.g - last.g) * (sampledColor.g - last.g) +
                    (sampledColor.b - last.b) * (sampledColor.b - last.b) + (sampledColor.a - last.a) * (sampledColor.a - last.a);
    // A squared distance under 1e-10 means the sample equals the last 8-bit colour to about 1e-5,
    // so no event is raised, though the marker has already moved.
    if (d < 1e-10f) return;
    lastColor32 = eng::Color32::From(sampledColor);
    const eng::Color picked{lastColor32.r / 255.0f, lastColor32.g / 255.0f, lastColor32.b / 255.0f, lastColor32.a / 255.0f};
    if (eng::Image* swatch = showRawImage.Get()) swatch->SetColor(picked);
    OnColorChanged.Invoke(u, v, picked);
}
