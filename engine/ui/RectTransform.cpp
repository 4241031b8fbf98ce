#include "engine/ui/RectTransform.h"

#include "engine/core/SlabPool.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
uint32_t g_rectVersion = 1;
// Bumped after every canvas walk, so marks from before it are stale and notify again.
uint32_t g_walkEpoch = 1;
bool g_walking = false;
uint32_t g_graphicVersion = 0;

// Never destroyed: rectangles may still be freed while the program's statics go.
SlabPool<RectTransform>& Pool() {
    static auto* pool = new SlabPool<RectTransform>;
    return *pool;
}
}  // namespace

// RectTransform is final, so every size asked here is its own.
void* RectTransform::operator new(std::size_t) { return Pool().Allocate(); }
void RectTransform::operator delete(void* p, std::size_t) noexcept { Pool().Release(p); }

void RectTransform::GraphicChanged() { graphicVersion = ++g_graphicVersion; }

void RectTransform::SetWalking(bool on) {
    g_walking = on;
    if (!on) ++g_walkEpoch;
}

void RectTransform::NotifyLayoutChanged() const {
    if (g_walking) return;
    // Up to the top: every canvas on the way walks again. A node already told since the last
    // walk had its whole chain told then.
    for (const RectTransform* t = this; t; t = t->parentRt) {
        if (t->notifiedEpoch == g_walkEpoch) return;
        t->notifiedEpoch = g_walkEpoch;
        if (t->canvas) t->canvas->MarkLayoutDirty();
    }
}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* g = GameObject::Create(std::move(name), parent);
    return g->UseTransform<RectTransform>();
}

RectTransform* RectTransform::Ensure(GameObject& object) {
    if (auto* rt = dynamic_cast<RectTransform*>(&object.transform())) return rt;
    if (object.transform().childCount() > 0) {
        Log::Error("UI", "'{}' has children, so its Transform cannot become a RectTransform", object.name());
        return nullptr;
    }
    return object.UseTransform<RectTransform>();
}

void RectTransform::OnParentChanged() {
    // Both the tree it left and the one it joined draw differently now.
    if (parentRt) parentRt->NotifyLayoutChanged();
    parentRt = dynamic_cast<RectTransform*>(parent());
    dirty = true;
    notifiedEpoch = 0;
    NotifyLayoutChanged();
}

void RectTransform::Changed() {
    dirty = true;
    NotifyLayoutChanged();
    EnsureLayout();
}

Vec2 RectTransform::anchoredPosition() const {
    EnsureLayout();
    return anchored;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    aMin = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    aMax = v;
    Changed();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    aMin = min;
    aMax = max;
    Changed();
}
void RectTransform::SetPivot(Vec2 v) {
    piv = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    EnsureLayout();  // adopt a direct write of the local position before it is overwritten
    anchored = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    delta = v;
    Changed();
}

// offsetMin = anchoredPosition - sizeDelta * pivot; offsetMax = anchoredPosition + sizeDelta * (1 - pivot).
Vec2 RectTransform::offsetMin() const { return anchoredPosition() - delta * piv; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + delta * (Vec2(1) - piv); }

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 shift = v - offsetMin();
    delta -= shift;
    anchored += shift * (Vec2(1) - piv);
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 shift = v - offsetMax();
    delta += shift;
    anchored += shift * piv;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    EnsureLayout();
    int i = axis == Axis::Horizontal ? 0 : 1;
    float parentSize = parentRt ? parentRt->rect().size()[i] : 0.0f;
    delta[i] = size - parentSize * (aMax[i] - aMin[i]);
    Changed();
}

void RectTransform::StretchToParent() {
    aMin = {0, 0};
    aMax = {1, 1};
    delta = {0, 0};
    EnsureLayout();
    anchored = {0, 0};
    Changed();
}

Rect RectTransform::rect() const {
    EnsureLayout();
    return cached;
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    GetLocalCorners(out);
    const Mat4& m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = Vec3(m * Vec4(out[i], 1));
}

Vec3 RectTransform::position() const {
    EnsureLayout();
    return Transform::position();
}

const Mat4& RectTransform::localToWorldMatrix() const {
    EnsureLayout();
    return Transform::localToWorldMatrix();
}

void RectTransform::EnsureLayout() const {
    if (parentRt) parentRt->EnsureLayout();
    Refresh();
}

void RectTransform::Refresh() const {
    const uint32_t pv = parentRt ? parentRt->rectVersion : 0;
    const Vec3& local = localPosition();
    const bool movedByHand = local.x != written.x || local.y != written.y;
    if (!dirty && pv == seenParentVersion && !movedByHand) return;

    Vec2 parentMin{0, 0}, parentSize{0, 0};
    if (parentRt) {
        parentMin = parentRt->cached.min();
        parentSize = parentRt->cached.size();
    }
    Vec2 size = parentSize * (aMax - aMin) + delta;
    Vec2 anchorRef = parentMin + parentSize * (aMin + (aMax - aMin) * piv);
    // Someone set the local position directly (or reparented keeping the world place): the
    // anchored position follows it, as the layout's own numbers must.
    if (movedByHand) anchored = Vec2(local) - anchorRef;
    Vec2 pos = anchorRef + anchored;

    Rect r{-piv.x * size.x, -piv.y * size.y, size.x, size.y};
    if (!(r == cached)) {
        cached = r;
        rectVersion = ++g_rectVersion;
    }
    seenParentVersion = pv;
    dirty = false;
    written = pos;
    if (local.x != pos.x || local.y != pos.y) const_cast<RectTransform*>(this)->SetLocalPosition({pos.x, pos.y, local.z});
}

}  // namespace eng
