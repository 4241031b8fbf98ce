#include "engine/ui/Canvas.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <typeinfo>
#include <limits>

namespace eng {

namespace {
constexpr float kNoClip = 1e9f;
// How many items ahead a pass over a large screen fetches its scattered objects.
constexpr size_t kFetchAhead = 4;

// Asks for the cache lines of an object's first `size` bytes ahead of their use (a hint: it
// never faults, past the object's end included).
void Fetch(const void* object, size_t size) {
    if (!object || size == 0) return;
    const char* bytes = static_cast<const char*>(object);
    // From the line of its first byte to the line of its last (an object need not start a line).
    const uintptr_t first = reinterpret_cast<uintptr_t>(bytes) & ~uintptr_t(63);
    const uintptr_t last = reinterpret_cast<uintptr_t>(bytes + size - 1);
    for (uintptr_t line = first; line <= last; line += 64) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Translate * rotate * scale, without the general products when there is no rotation.
Mat4 LocalMatrix(const Transform& t) {
    const Quat& q = t.localRotation();
    const Vec3& s = t.localScale();
    Mat4 m = q == Quat(1, 0, 0, 0) ? Mat4(1.0f) : glm::mat4_cast(q);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(t.localPosition(), 1);
    return m;
}
}  // namespace

RectTransform& Canvas::rectTransform() const { return static_cast<RectTransform&>(transform()); }

void Canvas::Awake() { RectTransform::Ensure(gameObject()); }

void Canvas::OnEnable() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) {
        // Layout and drawing work on rectangles: a canvas left on a plain Transform (a node with
        // children and no "rect") is skipped rather than laid out through a bad cast.
        Log::Error("UI", "canvas '{}' has no RectTransform (give its node a \"rect\"); it is not drawn", name());
        return;
    }
    rt->canvas = this;
    layoutDirty = true;
    rt->NotifyLayoutChanged();  // a canvas above no longer draws this subtree, or draws it again
    UiSystem::Get().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform()); rt && rt->canvas == this) {
        rt->NotifyLayoutChanged();
        rt->canvas = nullptr;
    }
    if (UiSystem* ui = UiSystem::Find()) ui->UnregisterCanvas(*this);
}

void Canvas::OnDestroy() {
    if (UiSystem* ui = UiSystem::Find()) ui->UnregisterCanvas(*this);
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt && rt->canvas && rt->canvas->isActiveAndEnabled()) root = rt->canvas;
    }
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root->scale;
}

Vec2 Canvas::size() const { return rectTransform().rect().size(); }

int Canvas::SortKey() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    return rootCanvas()->sortingOrder;
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const Canvas* root = rootCanvas();
    Vec3 local = root->rectTransform().InverseTransformPoint(Vec3(screen, 0));
    return Vec2(local);
}

Vec2 Canvas::CanvasToScreen(Vec2 canvasPoint) const {
    const Canvas* root = rootCanvas();
    return Vec2(root->rectTransform().TransformPoint(Vec3(canvasPoint, 0)));
}

bool Canvas::WorldToCanvas(const Vec3& world, Vec2& canvasPoint, const Camera* camera) const {
    if (!camera) camera = worldCamera.Get();
    if (!camera) camera = Camera::main();
    if (!camera) return false;
    Vec3 s = camera->WorldToScreenPoint(world);
    canvasPoint = ScreenToCanvas(Vec2(s));
    return s.z > 0;
}

void Canvas::PrepareLayout(int screenWidth, int screenHeight) {
    RectTransform& rt = rectTransform();
    if (isRootCanvas()) {
        float w = float(std::max(screenWidth, 1)), h = float(std::max(screenHeight, 1));
        float rw = std::max(referenceResolution.x, 1.0f), rh = std::max(referenceResolution.y, 1.0f);
        // Matching in log space keeps the result between the two pure matches.
        float t = math::Clamp01(matchWidthOrHeight);
        float logScale = (1 - t) * std::log2(w / rw) + t * std::log2(h / rh);
        scale = std::exp2(logScale);
        canvasSize = {w / scale, h / scale};
        if (rt.anchorMin() != Vec2(0) || rt.anchorMax() != Vec2(0)) rt.SetAnchors({0, 0}, {0, 0});
        if (rt.pivot() != Vec2(0.5f)) rt.SetPivot({0.5f, 0.5f});
        if (rt.sizeDelta() != canvasSize) rt.SetSizeDelta(canvasSize);
        if (rt.anchoredPosition() != Vec2(w * 0.5f, h * 0.5f)) rt.SetAnchoredPosition({w * 0.5f, h * 0.5f});
        if (rt.localScale() != Vec3(scale, scale, 1)) rt.SetLocalScale({scale, scale, 1});
        if (rt.localRotation() != Quat(1, 0, 0, 0)) rt.SetLocalRotation(Quat(1, 0, 0, 0));
    } else {
        scale = rootCanvas()->scale;
    }
    // Nothing announced a change and no watched field moved: last pass's list stands.
    if (!layoutDirty && !WatchesChanged()) return;
    layoutDirty = false;
    RectTransform::SetWalking(true);
    walkGlyphs = UiSystem::Get().Glyphs().Generation();
    rt.EnsureLayout();
    // Last walk's lists are kept to compare with; their storage comes back as this walk's.
    lastWalk.usable = everBuilt && lastWalk.scale == scale && lastWalk.glyphs == walkGlyphs;
    lastWalk.scale = scale;
    lastWalk.glyphs = walkGlyphs;
    std::swap(drawList, lastWalk.items);
    std::swap(groupTints, lastWalk.groupTints);
    std::swap(placements, lastWalk.placements);
    std::swap(seen, lastWalk.seen);
    drawList.clear();
    groupTints.clear();
    placements.clear();
    seen.clear();
    groupWatches.clear();
    maskWatches.clear();
    canvasWatches.clear();
    Walk(rt, nullptr, Color::White(), true, Rect(-kNoClip, -kNoClip, 2 * kNoClip, 2 * kNoClip), false);
    RectTransform::SetWalking(false);
    // The full build after a walk updates every graphic; what was queued is covered.
    queued.clear();
    ++queueEpoch;
    walkedSinceBuild = true;
    ++walks;
}

bool Canvas::WatchesChanged() const {
    for (const GroupWatch& w : groupWatches)
        if (w.group->alpha() != w.alpha || w.group->blocksRaycasts != w.blocks || w.group->ignoreParentGroups != w.ignoreParents)
            return true;
    for (const MaskWatch& w : maskWatches)
        if (w.mask->showMaskGraphic != w.show) return true;
    for (const CanvasWatch& w : canvasWatches)
        if (w.canvas->overrideSorting != w.overrideSorting) return true;
    return false;
}

void Canvas::QueueGraphic(Graphic& g) {
    if (g.queuedIn == this && g.queuedEpoch == queueEpoch) return;
    g.queuedIn = this;
    g.queuedEpoch = queueEpoch;
    queued.push_back({&g, g.listedIndex});
}

void Canvas::ForgetGraphic(const Graphic& g) {
    layoutDirty = true;
    if (g.queuedIn == this && g.queuedEpoch == queueEpoch) std::erase_if(queued, [&](const Queued& q) { return q.graphic == &g; });
}

namespace {
Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void Canvas::List(Graphic& g, const RectTransform& node, const Color& groupTint, const Mat4& toCanvas, const Rect& clip,
                  bool clipped, bool blocks) {
    const size_t index = drawList.size();
    CanvasDrawItem item;
    // The same graphic at the same place in the list, with the same rectangle, looks, placement
    // and tint from above as the last walk found: its item stands, and the graphic (apart on the
    // heap) is not fetched at all. That is most of a resized screen.
    const LastWalk& last = lastWalk;
    if (last.usable && index < last.items.size() && last.items[index].graphic == &g &&
        last.seen[index] == Seen{node.rectVersion, node.graphicVersion} && last.groupTints[index] == groupTint &&
        last.placements[index] == toCanvas) {
        item = last.items[index];
    } else {
        // Brought up to date here, while its objects are in the cache from the walk.
        g.UpdateGeometry(*this, toCanvas, scale, walkGlyphs);
        item.graphic = &g;
        item.tint = Times(groupTint, g.tintColor());
        item.stamp = g.stamp;
        g.listedBy.Reset(this);
        g.listedIndex = uint32_t(index);
    }
    item.clip = clip;
    item.clipped = clipped;
    item.blocksRaycasts = blocks;
    drawList.push_back(item);
    groupTints.push_back(groupTint);
    placements.push_back(toCanvas);
    seen.push_back({node.rectVersion, node.graphicVersion});
}

void Canvas::Walk(RectTransform& node, const Mat4* parentToCanvas, const Color& groupTint, bool blocks, const Rect& clip, bool clipped) {
    node.Refresh();
    const Mat4 toCanvas = parentToCanvas ? *parentToCanvas * LocalMatrix(node) : Mat4(1.0f);
    Color tint = groupTint;
    if (CanvasGroup* g = node.group) {
        tint.a = g->ignoreParentGroups ? g->alpha() : tint.a * g->alpha();
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
        groupWatches.push_back({g, g->alpha(), g->blocksRaycasts, g->ignoreParentGroups});
    }
    if (node.mask) maskWatches.push_back({node.mask, node.mask->showMaskGraphic});
    if (Graphic* gr = node.graphic; gr && !(node.mask && !node.mask->showMaskGraphic)) {
        List(*gr, node, tint, toCanvas, clip, clipped, blocks);
    } else if (gr && node.mask) {
        // A hidden mask graphic still takes pointers, as the mask's area does.
        List(*gr, node, Color(1, 1, 1, 0), toCanvas, clip, clipped, blocks);
    }
    Rect childClip = clip;
    bool childClipped = clipped;
    if (node.mask || node.rectMask) {
        Vec3 corners[4];
        node.GetLocalCorners(corners);
        Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (auto& c : corners) {
            Vec2 p(toCanvas * Vec4(c, 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        childClip = clip.Intersect(Rect::MinMax(lo, hi));
        childClipped = true;
    }
    const std::vector<Transform*>& children = node.Children();
    for (size_t i = 0; i < children.size(); ++i) {
        // Children and their objects lie apart on the heap, and a large screen's do not all sit
        // in the cache: fetch them a few children ahead so their misses overlap.
        if (i + 2 * kFetchAhead < children.size()) __builtin_prefetch(children[i + 2 * kFetchAhead]);
        if (i + kFetchAhead < children.size()) {
            const Transform* next = children[i + kFetchAhead];
            Fetch(next, sizeof(RectTransform));  // the walk reads rectangles only, not their objects
        }
        Transform* child = children[i];
        if (!child->ObjectLive()) continue;
        // RectTransform is final: comparing the type is the cheap exact cast.
        if (typeid(*child) != typeid(RectTransform)) continue;
        auto* rt = static_cast<RectTransform*>(child);
        if (Canvas* nested = rt->canvas) {
            canvasWatches.push_back({nested, nested->overrideSorting});
            if (nested->overrideSorting && nested->isActiveAndEnabled()) {
                // It walks itself, after its root: whatever moved here may have moved it.
                nested->layoutDirty = true;
                continue;
            }
        }
        Walk(*rt, &toCanvas, tint, blocks, childClip, childClipped);
    }
}

void Canvas::BuildDraws() {
    if (walkedSinceBuild) {
        walkedSinceBuild = false;
        BuildBatches();
    } else if (!queued.empty()) {
        PatchQueued();
    }
}

void Canvas::RebuildAll() {
    const uint32_t glyphs = UiSystem::Get().Glyphs().Generation();
    for (size_t i = 0; i < drawList.size(); ++i) {
        // As in the walk, for the graphics and their rectangles, gone from the cache since.
        if (i + 2 * kFetchAhead < drawList.size()) Fetch(drawList[i + 2 * kFetchAhead].graphic, sizeof(Graphic));
        if (i + kFetchAhead < drawList.size()) Fetch(drawList[i + kFetchAhead].graphic->node, sizeof(RectTransform));
        CanvasDrawItem& item = drawList[i];
        Graphic& g = *item.graphic;
        g.UpdateGeometry(*this, placements[i], scale, glyphs);
        item.stamp = g.stamp;
        item.tint = Times(groupTints[i], g.tintColor());
    }
    queued.clear();
    ++queueEpoch;
    BuildBatches();
}

void Canvas::BuildBatches() {
    if (everBuilt && drawList == lastDrawList) return;
    // The same items with new geometry or tint in a few graphics: rewrite those in place rather
    // than batching every graphic again.
    if (everBuilt && drawList.size() == lastDrawList.size()) {
        patchList.clear();
        bool sameItems = true;
        for (size_t i = 0; i < drawList.size() && sameItems; ++i) {
            const CanvasDrawItem& a = drawList[i];
            const CanvasDrawItem& b = lastDrawList[i];
            sameItems = a.graphic == b.graphic && a.clip == b.clip && a.clipped == b.clipped && a.blocksRaycasts == b.blocksRaycasts;
            if (sameItems && !(a == b)) patchList.push_back(i);
        }
        if (sameItems && batcher.Patch(drawList, patchList)) {
            for (size_t i : patchList) lastDrawList[i] = drawList[i];
            ++rebuilds;
            return;
        }
    }
    batcher.Build(drawList);
    lastDrawList = drawList;
    everBuilt = true;
    ++rebuilds;
}

void Canvas::PatchQueued() {
    if (!everBuilt || lastDrawList.size() != drawList.size()) return RebuildAll();
    const uint32_t glyphs = UiSystem::Get().Glyphs().Generation();
    patchList.clear();
    // By index: a text that finds the glyph atlas restarted queues itself again while updating.
    for (size_t k = 0; k < queued.size(); ++k) {
        const Queued q = queued[k];
        // An entry from before the graphic left the list (its canvas then walked) is stale.
        if (q.item >= drawList.size() || drawList[q.item].graphic != q.graphic) continue;
        CanvasDrawItem& item = drawList[q.item];
        Graphic& g = *q.graphic;
        g.UpdateGeometry(*this, placements[q.item], scale, glyphs);
        item.stamp = g.stamp;
        item.tint = Times(groupTints[q.item], g.tintColor());
        if (!(item == lastDrawList[q.item])) patchList.push_back(q.item);
    }
    queued.clear();
    ++queueEpoch;
    if (patchList.empty()) return;
    std::sort(patchList.begin(), patchList.end());
    patchList.erase(std::unique(patchList.begin(), patchList.end()), patchList.end());
    if (batcher.Patch(drawList, patchList)) {
        for (size_t i : patchList) lastDrawList[i] = drawList[i];
    } else {
        batcher.Build(drawList);
        lastDrawList = drawList;
    }
    ++rebuilds;
}

}  // namespace eng
