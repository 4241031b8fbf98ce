/*
 * Draws one textured quad over the object's rectangle, tinted by the graphic's colour. The setters
 * mark the vertices dirty only on a real change, and OnPopulateMesh builds the quad from the
 * current state.
 */
#include "engine/ui/RawImage.h"

#include "engine/asset/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void RawImage::SetTexture(std::shared_ptr<Texture> t) {
    if (tex == t) return;
    tex = std::move(t);
    SetVerticesDirty();
}

bool RawImage::SetTexture(const std::string& address) {
    UiSystem::Get();  // makes sure textures have a loader
    std::string error;
    auto t = Engine::Current().Assets().LoadNow<Texture>(address, &error);
    if (!t) {
        // On failure the texture set before stays in place.
        Log::Error("UI", "'{}': texture '{}' cannot be loaded: {}", name(), address, error);
        return false;
    }
    SetTexture(std::move(t));
    return true;
}

void RawImage::SetUvRect(const Rect& r) {
    if (uv == r) return;
    uv = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!tex) return;
    // With both anchors at one point the parent adds no size, so sizeDelta is the size itself. A
    // 512x256 texture with a uv width of 0.5 and height of 1 gives 256x256.
    rectTransform().SetAnchorMax(rectTransform().anchorMin());
    rectTransform().SetSizeDelta({float(tex->width()) * uv.width, float(tex->height()) * uv.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    Rect r = rectTransform().rect();
    Color32 c = Color32::From(colorValue);
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()});
    // The corners run clockwise from the bottom-left; both triangles share the diagonal 0-2.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace eng
