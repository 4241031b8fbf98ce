/*
 * Draws a sprite, or a plain coloured rectangle without one, as a single quad, a nine-slice or a
 * partial fill. A sprite given by name waits in pendingName until sprite() or SetSprite resolves
 * it through UiSystem. Setters only store a value and mark the vertices dirty; OnPopulateMesh
 * later takes the rectangle from DrawRect and picks the builder for the image type. Simple is the
 * shared quad builder, while Radial makes its own fan for partial sweeps.
 */
#include "engine/ui/Image.h"

#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureSampling.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Keeps a point's relative position: x 25 in 0 to 100 maps to 0.55 in a range from 0.5 to 0.7. An
// axis without extent maps to the near edge instead of dividing by zero.
Vec2 Map(const Rect& from, const Rect& to, Vec2 p) {
    Vec2 t{from.width != 0 ? (p.x - from.x) / from.width : 0, from.height != 0 ? (p.y - from.y) / from.height : 0};
    return {to.x + t.x * to.width, to.y + t.y * to.height};
}

// Where a ray from c at the angle leaves the rectangle.
Vec2 RayToRect(const Rect& r, Vec2 c, float deg) {
    Vec2 d{std::cos(deg * math::kDeg2Rad), std::sin(deg * math::kDeg2Rad)};
    // The nearest edge ahead of the ray wins. From the centre of a 100 by 50 rectangle at 45
    // degrees the top is about 35.4 away and the right side 70.7, so the ray ends at (75, 50).
    // Nearly axis-parallel directions skip the edges they would not reach.
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    if (t > 1e29f) t = 0;
    return c + d * std::max(t, 0.0f);
}

float Wrap360(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    float w = std::fmod(deg, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

}  // namespace

const std::shared_ptr<Sprite>& Image::sprite() const {
    ResolvePending();
    return spriteRef;
}

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    // Cleared before the equality test, or a name still waiting would later replace the sprite set
    // here.
    pendingName.clear();
    if (spriteRef == s) return;
    spriteRef = std::move(s);
    SetVerticesDirty();
}

bool Image::SetSprite(std::string_view spriteName) {
    pendingName.assign(spriteName);
    spriteRef.reset();
    SetVerticesDirty();
    ResolvePending();
    // An empty name clears the sprite and counts as success.
    return spriteRef != nullptr || spriteName.empty();
}

void Image::SetAtlas(std::string address) {
    atlasAddress = std::move(address);
    // Queues the present sprite's name so it is looked up again in the new atlas. A name already
    // waiting is newer and is kept.
    if (spriteRef && pendingName.empty()) pendingName = spriteRef->name();
    SetVerticesDirty();
}

void Image::ResolvePending() const {
    if (pendingName.empty()) return;
    std::string name = std::move(pendingName);
    // Emptied before the look-up, so a failed name logs one error and is not searched for again at
    // each rebuild. The explicit clear is needed because a moved-from string has unspecified
    // contents.
    pendingName.clear();
    UiSystem& ui = UiSystem::Get();
    const std::string& address = atlasAddress.empty() ? ui.DefaultAtlas() : atlasAddress;
    spriteRef = ui.FindSprite(address, name);
    if (!spriteRef) Log::Error("UI", "'{}': sprite '{}' is not in atlas '{}'; drawing a plain rectangle", this->name(), name, address);
}

void Image::SetType(ImageType t) {
    imageType = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    method = m;
    SetVerticesDirty();
}
void Image::SetFillAmount(float value) {
    value = math::Clamp01(value);
    // The comparison follows the clamp, so setting 1.2 on a full image changes nothing and
    // rebuilds nothing.
    if (amount == value) return;
    amount = value;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int value) {
    // Stored as given, since its meaning depends on the fill method: the straight fills compare it
    // with 1, and the radial ones clamp it to 0 to 3.
    origin = value;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool value) {
    clockwise = value;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool value) {
    center = value;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool value) {
    keepAspect = value;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    const auto& s = sprite();
    if (!s) return;
    // The anchors are brought together first, because the size delta equals the full size only
    // when they coincide.
    rectTransform().SetAnchorMax(rectTransform().anchorMin());
    rectTransform().SetSizeDelta(s->rect().size());
}

const Texture* Image::mainTexture() const {
    const auto& s = sprite();
    // A null result makes the default vertex kind solid. Asking here also resolves a waiting name
    // before the mesh is populated.
    return s ? s->texture().get() : nullptr;
}

bool Image::IsRaycastLocationValid(Vec2 screenPoint) const {
    // At zero or below the whole rectangle takes hits and no texture is read.
    if (alphaHitTestMinimumThreshold <= 0) return true;
    const auto& s = sprite();
    if (!s || !s->texture()) return true;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, local)) return false;
    const Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return false;
    // Simple mapping across the sprite; sliced and filled images are hit-tested the same way.
    const Rect uv = s->uvRect();
    // The point's fraction across the drawn rectangle picks the same fraction of the sprite's uv
    // area: x 0 in a rectangle from -50 to 50 samples halfway.
    const float u = uv.x + (local.x - r.x) / r.width * uv.width;
    const float v = uv.y + (local.y - r.y) / r.height * uv.height;
    return SampleBilinear(*s->texture(), u, v).a >= alphaHitTestMinimumThreshold;
}

Rect Image::DrawRect() const {
    Rect r = rectTransform().rect();
    const auto& s = sprite();
    if (!keepAspect || !s || s->rect().height <= 0 || r.height <= 0 || imageType == ImageType::Sliced) return r;
    float spriteAspect = s->rect().width / s->rect().height;
    float rectAspect = r.width / r.height;
    Vec2 piv = rectTransform().pivot();
    // The sprite is fitted inside the rectangle and the pivot shares out the spare room. A 2:1
    // sprite in a 100 by 100 rectangle gets height 50, and with a pivot of 0.5 it moves up by 25.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        r.y += (r.height - h) * piv.y;
        r.height = h;
    } else {
        float w = r.height * spriteAspect;
        r.x += (r.width - w) * piv.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const auto& s = sprite();
    Rect uv = s ? s->uvRect() : Rect(0, 0, 1, 1);
    Color32 c = Color32::From(colorValue);
    Rect r = DrawRect();
    switch (imageType) {
        case ImageType::Sliced:
        case ImageType::Tiled:
            // Without a border there is nothing to slice, so one quad is drawn.
            if (s && s->hasBorder()) {
                Sliced(vh, r, c);
                return;
            }
            Simple(vh, r, uv, c);
            return;
        case ImageType::Filled: Filled(vh, r, uv, c); return;
        case ImageType::Simple: Simple(vh, r, uv, c); return;
    }
}

void Image::Simple(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) {
    // Sliced calls this for up to nine cells of one mesh, so indices must start from the vertices
    // already there.
    int start = vh.currentVertCount();
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void Image::Sliced(VertexHelper& vh, const Rect& r, Color32 c) {
    // Needs a resolved sprite; OnPopulateMesh gets here only after checking it.
    const Sprite& s = *spriteRef;
    const Rect uv = s.uvRect();
    const Vec4 b = s.border();  // l, b, r, t in pixels = reference units
    const Vec2 texel{uv.width / std::max(s.rect().width, 1.0f), uv.height / std::max(s.rect().height, 1.0f)};
    // Borders shrink together when the rectangle is smaller than they are.
    float sx = b.x + b.z > r.width && b.x + b.z > 0 ? r.width / (b.x + b.z) : 1.0f;
    // Bottom 10 and top 30 in a height of 20 give a scale of 0.5, so they take 5 and 15 and the
    // middle row has no height.
    float sy = b.y + b.w > r.height && b.y + b.w > 0 ? r.height / (b.y + b.w) : 1.0f;
    const float xs[4] = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
    // The uv borders are not scaled, so a shrunken border still shows all of its art, squeezed.
    const float us[4] = {uv.xMin(), uv.xMin() + b.x * texel.x, uv.xMax() - b.z * texel.x, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + b.y * texel.y, uv.yMax() - b.w * texel.y, uv.yMax()};
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (ix == 1 && iy == 1 && !center) continue;
            // Cells without area, such as those of a zero border or a squeezed-out middle, add no
            // vertices.
            if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
            Simple(vh, Rect::MinMax({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]}),
                   Rect::MinMax({us[ix], vs[iy]}, {us[ix + 1], vs[iy + 1]}), c);
        }
}

void Image::Filled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) {
    if (amount <= 0) return;
    switch (method) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            // Rectangle and uv are cut by the same share, so the sprite is uncovered rather than
            // squeezed. At 0.25 from the far side, a rectangle 200 wide keeps its last 50 units
            // and the last quarter of the uv.
            Rect part = r, partUv = uv;
            const bool horizontal = method == FillMethod::Horizontal;
            const bool fromFar = origin == 1;
            if (horizontal) {
                part.width = r.width * amount;
                partUv.width = uv.width * amount;
                if (fromFar) {
                    part.x = r.xMax() - part.width;
                    partUv.x = uv.xMax() - partUv.width;
                }
            } else {
                part.height = r.height * amount;
                partUv.height = uv.height * amount;
                if (fromFar) {
                    part.y = r.yMax() - part.height;
                    partUv.y = uv.yMax() - partUv.height;
                }
            }
            Simple(vh, part, partUv, c);
            return;
        }
        case FillMethod::Radial90: {
            // Each entry is the lower angle of the quarter turn that looks into the rectangle from
            // that corner. A clockwise fill starts at the upper end: from the top left it runs
            // from 360 down to 270.
            static const float kStart[4] = {0, 270, 180, 90};  // corner: BL, TL, TR, BR
            const Vec2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
            int o = std::clamp(origin, 0, 3);
            float lo = kStart[o];
            Radial(vh, r, uv, c, corners[o], clockwise ? lo + 90 : lo, 90 * amount);
            return;
        }
        case FillMethod::Radial180: {
            // Lower angle of the half turn facing inwards from the middle of each edge. From the
            // bottom this is 0 to 180, and a clockwise fill starts at 180.
            static const float kStart[4] = {0, 270, 180, 90};  // edge: Bottom, Left, Top, Right
            const Vec2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
            int o = std::clamp(origin, 0, 3);
            float lo = kStart[o];
            Radial(vh, r, uv, c, mids[o], clockwise ? lo + 180 : lo, 180 * amount);
            return;
        }
        case FillMethod::Radial360: {
            // A full turn has no lower or upper end, so both directions start at the same angle
            // and only the sign in Radial differs.
            static const float kStart[4] = {270, 0, 90, 180};  // Bottom, Right, Top, Left
            Radial(vh, r, uv, c, r.center(), kStart[std::clamp(origin, 0, 3)], 360 * amount);
            return;
        }
    }
}

// A fan from centre over the part of the rectangle swept from startDeg by sweepDeg (clockwise
// decreasing the angle, as y points up).
void Image::Radial(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c, Vec2 centre, float startDeg, float sweepDeg) {
    // A complete turn around the middle covers the whole rectangle, so one quad replaces the fan.
    // The margin absorbs rounding in the sweep.
    if (sweepDeg >= 359.999f && centre == r.center()) {
        Simple(vh, r, uv, c);
        return;
    }
    const float dir = clockwise ? -1.0f : 1.0f;
    // Room for the start, up to four corners and the end of the sweep, as offsets in degrees along
    // the fill direction.
    float offsets[6];
    int n = 0;
    offsets[n++] = 0;
    const Vec2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    for (const Vec2& k : corners) {
        Vec2 d = k - centre;
        // When the fan starts in a corner, that corner has no direction from the centre and is
        // left out.
        if (glm::dot(d, d) < 1e-8f) continue;
        float ang = std::atan2(d.y, d.x) * math::kRad2Deg;
        float off = Wrap360((ang - startDeg) * dir);
        // Every rectangle corner inside the sweep needs its own vertex, or a triangle would cut it
        // off. In a square filled clockwise from the top by 90 degrees, the top right corner at 45
        // gives offset 45, so the offsets are 0, 45, 90 and make two triangles. Corners on either
        // end of the sweep are already covered.
        if (off > 1e-4f && off < sweepDeg - 1e-4f) offsets[n++] = off;
    }
    offsets[n++] = sweepDeg;
    // At most six: an insertion sort (std::sort's unrolled paths trip GCC's bounds warning here).
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && offsets[j] < offsets[j - 1]; --j) std::swap(offsets[j], offsets[j - 1]);

    // Takes the uv from the position, so the texture stays in place as the fill grows.
    auto vert = [&](Vec2 p) { vh.AddVert({p.x, p.y, 0}, c, Map(r, uv, p)); };
    int centreIndex = vh.currentVertCount();
    vert(centre);
    for (int i = 0; i < n; ++i) vert(RayToRect(r, centre, startDeg + dir * offsets[i]));
    for (int i = 0; i + 1 < n; ++i) {
        // Skips slivers only; their vertices exist already, so the indices of later triangles
        // still match.
        if (offsets[i + 1] - offsets[i] <= 1e-5f) continue;
        vh.AddTriangle(centreIndex, centreIndex + 1 + i, centreIndex + 2 + i);
    }
}

}  // namespace eng
