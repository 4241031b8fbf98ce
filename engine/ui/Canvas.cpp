#include "engine/ui/Canvas.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {
constexpr float kNoClip = 1e9f;
}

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
    UiSystem::Get().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform()); rt && rt->canvas == this) rt->canvas = nullptr;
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

Mat4 Canvas::RootInverse() const { return glm::inverse(rectTransform().localToWorldMatrix()); }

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
    rt.EnsureLayout();
    drawList.clear();
    Walk(rt, Color::White(), true, Rect(-kNoClip, -kNoClip, 2 * kNoClip, 2 * kNoClip), false);
}

void Canvas::Walk(RectTransform& node, const Color& groupTint, bool blocks, const Rect& clip, bool clipped) {
    node.Refresh();
    Color tint = groupTint;
    if (CanvasGroup* g = node.group) {
        tint.a = g->ignoreParentGroups ? g->alpha() : tint.a * g->alpha();
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    }
    if (Graphic* gr = node.graphic; gr && !(node.mask && !node.mask->showMaskGraphic)) {
        CanvasDrawItem item;
        item.graphic = gr;
        item.tint = tint;
        item.clip = clip;
        item.clipped = clipped;
        item.blocksRaycasts = blocks;
        drawList.push_back(item);
    } else if (gr && node.mask) {
        // A hidden mask graphic still takes pointers, as the mask's area does.
        CanvasDrawItem item;
        item.graphic = gr;
        item.tint = Color(1, 1, 1, 0);
        item.clip = clip;
        item.clipped = clipped;
        item.blocksRaycasts = blocks;
        drawList.push_back(item);
    }
    Rect childClip = clip;
    bool childClipped = clipped;
    if (node.mask || node.rectMask) {
        Vec3 corners[4];
        node.GetLocalCorners(corners);
        Mat4 toCanvas = RootInverse() * node.localToWorldMatrix();
        Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
        for (auto& c : corners) {
            Vec2 p(toCanvas * Vec4(c, 1));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        childClip = clip.Intersect(Rect::MinMax(lo, hi));
        childClipped = true;
    }
    for (Transform* child : node.Children()) {
        GameObject& g = child->gameObject();
        if (!g.activeSelf() || g.IsDestroying()) continue;
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (!rt) continue;
        if (rt->canvas && rt->canvas->overrideSorting && rt->canvas->isActiveAndEnabled()) continue;
        Walk(*rt, tint, blocks, childClip, childClipped);
    }
}

void Canvas::BuildDraws() {
    const Mat4 rootInverse = RootInverse();
    for (CanvasDrawItem& item : drawList) {
        Graphic& g = *item.graphic;
        g.UpdateGeometry(rootInverse, scale);
        item.stamp = g.stamp;
        const Color& t = g.tintColor();
        item.tint = {item.tint.r * t.r, item.tint.g * t.g, item.tint.b * t.b, item.tint.a * t.a};
    }
    if (everBuilt && drawList == lastDrawList) return;
    // The same items with new geometry in a few graphics: rewrite those in place rather than
    // batching every graphic again.
    if (everBuilt && drawList.size() == lastDrawList.size()) {
        patchList.clear();
        bool sameItems = true;
        for (size_t i = 0; i < drawList.size() && sameItems; ++i) {
            const CanvasDrawItem& a = drawList[i];
            const CanvasDrawItem& b = lastDrawList[i];
            sameItems = a.graphic == b.graphic && a.tint == b.tint && a.clip == b.clip && a.clipped == b.clipped &&
                        a.blocksRaycasts == b.blocksRaycasts;
            if (sameItems && a.stamp != b.stamp) patchList.push_back(i);
        }
        if (sameItems && batcher.Patch(drawList, patchList)) {
            for (size_t i : patchList) lastDrawList[i].stamp = drawList[i].stamp;
            ++rebuilds;
            return;
        }
    }
    batcher.Build(drawList);
    lastDrawList = drawList;
    everBuilt = true;
    ++rebuilds;
}

}  // namespace eng
