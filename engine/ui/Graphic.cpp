/*
 * Keeps a graphic's local mesh and its canvas-space copy up to date with as little work as
 * possible. Setters mark what changed and LooksChanged passes it on to the canvas or the layout
 * tree; a later canvas pass calls UpdateGeometry, which rebuilds, re-places or does nothing.
 * Enabling claims the RectTransform's single graphic slot and disabling gives it back. Colour
 * fades run beside this, changing the tint but not the mesh.
 */
#include "engine/ui/Graphic.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <limits>

namespace eng {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    for (Transform* t = &transform(); t; t = t->parent()) {
        // The climb does not stop at the first hit, so with nested canvases the outermost enabled
        // one wins.
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt && rt->canvas && rt->canvas->isActiveAndEnabled()) found = rt->canvas;
    }
    return found;
}

void Graphic::SetColor(const Color& c) {
    if (colorValue == c) return;
    colorValue = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    materialRef = std::move(m);
    // A new material leaves the vertices valid, so only the stamp moves and the mesh is not marked
    // dirty.
    ++stamp;
    LooksChanged();
}

void Graphic::LooksChanged() {
    if (node) node->GraphicChanged();
    if (!registered) return;  // enabling it tells its tree
    if (Canvas* c = listedBy.Get())
        c->QueueGraphic(*this);
    else
        rectTransform().NotifyLayoutChanged();
}

bool Graphic::IsRaycastLocationValid(Vec2) const { return true; }

void Graphic::Awake() {
    if (!RectTransform::Ensure(gameObject()))
        Log::Error("UI", "'{}': a {} needs a RectTransform and will not be drawn", name(), TypeName());
}

void Graphic::OnEnable() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt) return;
    // The second graphic stays unregistered, so its OnDisable returns at once and cannot clear the
    // slot of the first.
    if (rt->graphic && rt->graphic != this) {
        Log::Warning("UI", "'{}' has two graphics; only the first one enabled is drawn", name());
        return;
    }
    rt->graphic = this;
    node = rt;
    // Must be set before SetVerticesDirty, as LooksChanged stops early for an unregistered
    // graphic.
    registered = true;
    SetVerticesDirty();
}

void Graphic::OnDisable() {
    // Makes the call from OnDestroy harmless after a normal disable.
    if (!registered) return;
    registered = false;
    if (Canvas* c = listedBy.Get()) c->ForgetGraphic(*this);
    listedBy.Reset();
    queuedIn = nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(&transform()); rt && rt->graphic == this) rt->graphic = nullptr;
}

void Graphic::OnDestroy() { OnDisable(); }

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = rectTransform().rect();
    Color32 c = Color32::From(colorValue);
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
    // Indices count from 0, which holds because RebuildMesh clears the mesh first.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::RebuildMesh() {
    mesh.Clear();
    // Set before populating, since vertices added without a kind take this one.
    mesh.SetDefaultKind(DefaultVertexKind());
    OnPopulateMesh(mesh);
    builtRect = rectTransform().rect();
    meshDirty = false;
    ++meshVersion;
    placedIn = nullptr;  // the canvas copy is of the old mesh, whoever asked for this one
}

const VertexHelper& Graphic::Mesh() {
    if (meshDirty || !(builtRect == rectTransform().rect())) RebuildMesh();
    return mesh;
}

bool Graphic::UpdateGeometry(const Canvas& in, const Mat4& toCanvas, float canvasScale, uint32_t glyphGeneration) {
    // Comes first because an override may mark the mesh dirty for a new scale or glyph generation,
    // and the check below must see that.
    PrepareGeometry(canvasScale, glyphGeneration);
    RectTransform& rt = *node;
    if (meshDirty || !(builtRect == rt.cached)) RebuildMesh();  // which leaves it unplaced
    // Same mesh, same place on the same canvas (a resize keeps centred widgets where they were).
    if (placedIn == &in && toCanvas == placedBy) return false;
    placedIn = &in;
    placedBy = toCanvas;
    rt.GraphicChanged();
    const auto& src = mesh.Vertices();
    canvasVerts.reserve(src.capacity());  // the room the mesh keeps, so a longer text does not reallocate
    canvasVerts.resize(src.size());
    // Opposite extremes let the first vertex set both bounds. It has to be lowest(), as min() for
    // a float is the smallest positive value. An empty mesh gets an empty rectangle instead.
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    bool textured = false;
    for (size_t i = 0; i < src.size(); ++i) {
        const UiVertex& v = src[i];
        Vec2 p(toCanvas * Vec4(v.position, 1));
        canvasVerts[i] = {p, v.uv, v.color, v.kind};
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        textured |= v.kind == UiVertexKind::Textured;
    }
    texturedVerts = textured;
    canvasBounds = src.empty() ? Rect() : Rect::MinMax(lo, hi);
    ++stamp;
    return true;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale) {
    // A zero duration must not reach StepFade, which divides by it. A disabled graphic also jumps
    // straight to the target.
    if (duration <= 0 || !isActiveAndEnabled()) {
        fade.running = false;
        if (!(tint == target)) {
            tint = target;
            LooksChanged();
        }
        return;
    }
    // Starts from the present tint, so replacing a running fade causes no jump.
    fade = {tint, target, 0, duration, ignoreTimeScale, true};
    UiSystem::Get().AddFade(*this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Takes the colour a running fade is heading for, so a fade to red followed by an alpha of 0
    // still ends in red, fully transparent.
    Color target = fade.running ? fade.to : tint;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale);
}

bool Graphic::StepFade(float scaledDt, float unscaledDt) {
    if (!fade.running) return false;
    fade.elapsed += fade.unscaled ? unscaledDt : scaledDt;
    // After 0.05 of a 0.2 second fade t is 0.25, so a channel going from 1 to 0.6 stands at 0.9.
    // Clamping makes a late frame end on the target.
    float t = math::Clamp01(fade.elapsed / fade.duration);
    tint = {math::Lerp(fade.from.r, fade.to.r, t), math::Lerp(fade.from.g, fade.to.g, t),
            math::Lerp(fade.from.b, fade.to.b, t), math::Lerp(fade.from.a, fade.to.a, t)};
    if (t >= 1) fade.running = false;
    // The last step also reports a change, although the method then returns false.
    LooksChanged();
    return fade.running;
}

}  // namespace eng
