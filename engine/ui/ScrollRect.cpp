/*
 * Moves a content rectangle behind a view by rewriting its anchored position. Drag and wheel
 * handlers and the normalized setters move it directly, while LateUpdate does the time-based part:
 * spring-back, inertia, measuring drag speed and reporting movement. They depend on viewBounds and
 * contentBounds, both kept in the view's local space, so the bounds are measured before an offset
 * is computed and again after the content moves. The change event is raised from LateUpdate,
 * whichever code moved the content.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

// Damps an overshoot so that it nears but does not reach viewSize, keeping its sign: 100 past the
// edge of a 200 view gives about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Damped spring step, with e approximating exp(-x). velocity carries over between calls, so pass
// the same variable back each frame. From 0 towards 100 at rest, with smoothTime 0.1 and dt 0.02,
// out is about 6.2 and velocity about 536.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the target; landing exactly on it stops the spring from
    // swinging to the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

void ScrollRect::Start() {
    RectTransform* v = View();
    if (v && !v->gameObject().GetComponent<Mask>() && !v->gameObject().GetComponent<RectMask2D>())
        v->gameObject().AddComponent<RectMask2D>();
    // Keeps the first LateUpdate from reporting the starting position as a change.
    if (RectTransform* c = content.Get()) prevPosition = c->anchoredPosition();
}

void ScrollRect::OnDisable() {
    dragging = false;
    speed = {0, 0};
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = View();
    RectTransform* c = content.Get();
    if (!v) return;
    viewBounds = v->rect();
    if (!c) {
        contentBounds = viewBounds;
        return;
    }
    // The content's corners in the view's space.
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    const Mat4 toView = glm::inverse(v->localToWorldMatrix());
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto& w : corners) {
        Vec2 p(toView * Vec4(w, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view sits where its pivot puts it.
    Vec2 size = hi - lo, viewSize = viewBounds.size();
    Vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // Widens the bounds to the view's size, so small content counts as filling it. A 60 high
        // content with pivot y 1 in a 100 high view gets all 40 added below and rests at the top.
        float excess = viewSize[a] - size[a];
        if (excess > 0) {
            lo[a] -= excess * pivot[a];
            hi[a] += excess * (1 - pivot[a]);
        }
    }
    contentBounds = Rect::MinMax(lo, hi);
}

// Uses the bounds as last measured, so call UpdateBounds first. With a view of 0..100 and content
// of -50..150, a delta of 70 puts the left edge at 20 and gives -20.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == ScrollMovementType::Unrestricted) return offset;
    Vec2 lo = contentBounds.min(), hi = contentBounds.max();
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        if (lo.x > viewBounds.xMin())
            offset.x = viewBounds.xMin() - lo.x;
        else if (hi.x < viewBounds.xMax())
            offset.x = viewBounds.xMax() - hi.x;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        if (hi.y < viewBounds.yMax())
            offset.y = viewBounds.yMax() - hi.y;
        else if (lo.y > viewBounds.yMin())
            offset.y = viewBounds.yMin() - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    UpdateBounds();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    RectTransform* v = View();
    if (!v || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, pointerStart)) return;
    // Drags are worked out from these start values instead of adding up small steps, so edge
    // damping does not build up from event to event.
    contentStart = content->anchoredPosition();
    dragging = true;
    dragPointer = e.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging || e.pointerId != dragPointer || !content) return;
    RectTransform* v = View();
    Vec2 local;
    if (!v || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, local)) return;
    UpdateBounds();
    Vec2 position = contentStart + (local - pointerStart);
    // The delta is taken from the current position, not contentStart, because the bounds describe
    // where the content is now.
    Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == ScrollMovementType::Elastic) {
        // Past the edge the content follows the pointer less and less.
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewBounds.size()[a]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.pointerId == dragPointer) dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    UpdateBounds();
    Vec2 delta = e.scrollDelta;
    delta.y *= -1;
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Only the clamped mode is limited here; elastic content may pass the edge and is pulled back
    // by LateUpdate.
    if (movementType == ScrollMovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    Vec2 offset = CalculateOffset({0, 0});
    if (!dragging && (offset != Vec2(0) || speed != Vec2(0)) && dt > 0) {
        Vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == ScrollMovementType::Elastic && offset[a] != 0) {
                float v = speed[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], v, elasticity, dt);
                if (std::abs(v) < 1) v = 0;
                speed[a] = v;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, at any frame rate:
                // 0.135 takes 1000 to 135.
                speed[a] *= std::pow(decelerationRate, dt);
                if (std::abs(speed[a]) < 1) speed[a] = 0;
                position[a] += speed[a] * dt;
            } else {
                speed[a] = 0;
            }
        }
        if (movementType == ScrollMovementType::Clamped) {
            Vec2 o = CalculateOffset(position - c->anchoredPosition());
            position += o;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        Vec2 now = (c->anchoredPosition() - prevPosition) / dt;
        // Smooths the speed that inertia uses after release: a dt of 0.02 moves it 20% towards the
        // latest reading. prevPosition must still hold the last frame's value here, so it is
        // updated below.
        speed = glm::mix(speed, now, std::min(dt * 10, 1.0f));
    }
    Vec2 pos = c->anchoredPosition();
    if (pos != prevPosition) {
        prevPosition = pos;
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vec2 out{0, 0};
    for (int a = 0; a < 2; ++a) {
        float hidden = contentBounds.size()[a] - viewBounds.size()[a];
        if (hidden <= 0) {
            out[a] = viewBounds.min()[a] > contentBounds.min()[a] ? 1.0f : 0.0f;
            continue;
        }
        // A view of 0..100 with content of -50..250 hides 200 and gives 50 / 200 = 0.25. Content
        // pulled past an edge gives values outside 0..1.
        out[a] = (viewBounds.min()[a] - contentBounds.min()[a]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = contentBounds.size()[axis] - viewBounds.size()[axis];
    // Where the content's lower edge has to be: 0.25 of a hidden 200 puts it 50 below the view's.
    float minPos = viewBounds.min()[axis] - value * hidden;
    Vec2 p = c->anchoredPosition();
    p[axis] += minPos - contentBounds.min()[axis];
    if (std::abs(p[axis] - c->anchoredPosition()[axis]) > 0.01f) {
        // Written directly, so this also moves an axis the user cannot scroll.
        c->SetAnchoredPosition(p);
        speed[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

}  // namespace eng
