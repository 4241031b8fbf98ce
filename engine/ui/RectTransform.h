#pragma once
// The placement of a UI object inside its parent's rectangle: anchors (fractions of the parent),
// a pivot, a size delta and an anchored position. The rectangle and the local position follow
// from the parent's rectangle; they are brought up to date lazily, when read or when the canvas
// walks its tree, after the parent's rectangle (or the canvas size) changed.

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Rect.h"

#include <string>

namespace eng {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;

class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    // A screen's rectangles come from slabs, so that they lie together for the canvas walk.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    // A new object with a RectTransform under parent (the active scene's root when null).
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    // The object's RectTransform, swapping it in for a plain Transform when that is still possible.
    static RectTransform* Ensure(GameObject& object);

    Vec2 anchorMin() const { return aMin; }
    Vec2 anchorMax() const { return aMax; }
    Vec2 pivot() const { return piv; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return delta; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Edges of the rectangle relative to its anchors' corners.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the width or height keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent (anchors 0..1, no offsets).
    void StretchToParent();

    // The rectangle in local space, its origin relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vec3 out[4]) const;
    // In world space, which under an overlay canvas is screen pixels from the bottom-left.
    void GetWorldCorners(Vec3 out[4]) const;

    // The Transform values, brought up to date first.
    Vec3 position() const;
    const Mat4& localToWorldMatrix() const;
    Vec3 TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
    Vec3 InverseTransformPoint(const Vec3& p) const { return Vec3(glm::inverse(localToWorldMatrix()) * Vec4(p, 1)); }

    // Brings this rectangle and the ones above it up to date.
    void EnsureLayout() const;
    // Bumped whenever the rectangle's size or pivot changes.
    uint32_t RectVersion() const { return rectVersion; }
    RectTransform* parentRect() const { return parentRt; }

    // Tells the canvases above that their trees must be walked again (a placement, a child or a
    // UI component changed). Cheap when called again before the next walk.
    void NotifyLayoutChanged() const;
    // While a canvas walks, the positions the layout writes itself are not news.
    static void SetWalking(bool on);

protected:
    void OnParentChanged() override;
    void OnMarkedDirty() override { NotifyLayoutChanged(); }

private:
    friend class Canvas;
    friend class Graphic;
    friend class CanvasGroup;
    friend class Mask;
    friend class RectMask2D;

    void Changed();
    // Recomputes from the parent, which must be up to date.
    void Refresh() const;

    Vec2 aMin{0.5f, 0.5f}, aMax{0.5f, 0.5f}, piv{0.5f, 0.5f};
    mutable Vec2 anchored{0, 0};
    Vec2 delta{100, 100};

    RectTransform* parentRt = nullptr;
    mutable Rect cached{-50, -50, 100, 100};
    mutable Vec2 written{0, 0};  // the local x, y the layout wrote last
    mutable uint32_t rectVersion = 1;
    mutable uint32_t seenParentVersion = 0;
    mutable bool dirty = true;
    mutable uint32_t notifiedEpoch = 0;  // the walk epoch the canvases above were told in
    // Changed (to a value never used before) whenever this object's graphic changes its looks or
    // is placed anew: kept here, which the canvas walk reads anyway, so that a walk can tell an
    // unchanged graphic without fetching it.
    uint32_t graphicVersion = 0;
    void GraphicChanged();

    // The UI components on this object, kept by them for the canvas walk.
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace eng
