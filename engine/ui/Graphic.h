#pragma once
// Base of everything a canvas draws: a colour, whether pointers hit it, an optional material, and
// the mesh it builds in OnPopulateMesh. The mesh is rebuilt only when marked dirty or when the
// rectangle changes; moving the object only re-places the cached vertices.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VertexHelper.h"

#include <memory>
#include <vector>

namespace eng {

class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    ~Graphic() override;

    const Color& color() const { return colorValue; }
    void SetColor(const Color& c);
    // Whether pointers hit this graphic (it then blocks what lies below).
    bool raycastTarget = true;

    // A material whose shader is written for the UI's vertex layout; null draws with the UI's own.
    const std::shared_ptr<Material>& material() const { return materialRef; }
    void SetMaterial(std::shared_ptr<Material> m);

    RectTransform& rectTransform() const;
    // The root canvas this graphic is drawn by, or null.
    Canvas* canvas() const;

    // The texture textured vertices sample; null for none.
    virtual const Texture* mainTexture() const { return nullptr; }
    // A second say on hits after the rectangle test: false lets the pointer through.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const;

    void SetVerticesDirty() {
        meshDirty = true;
        LooksChanged();
    }
    void SetAllDirty() { SetVerticesDirty(); }

    // Fades the tint that the colour is multiplied by (transitions of buttons, toggles).
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    const Color& tintColor() const { return tint; }

    // Builds the mesh now if it is dirty and answers it (tests, custom layouts).
    const VertexHelper& Mesh();
    // Canvas-space vertices and their bounds from the last canvas pass.
    const std::vector<CanvasVertex>& CanvasVertices() const { return canvasVerts; }
    const Rect& CanvasBounds() const { return canvasBounds; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Graphic();
    // Fills vh in local space (origin at the pivot). The default is the rectangle in the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Runs before the geometry check of each canvas pass with the canvas scale factor and the
    // glyph atlas generation.
    virtual void PrepareGeometry(float canvasScale, uint32_t glyphGeneration) {
        (void)canvasScale;
        (void)glyphGeneration;
    }
    // The kind that vertices get from AddVert(position, colour, uv).
    UiVertexKind DefaultVertexKind() const { return mainTexture() ? UiVertexKind::Textured : UiVertexKind::Solid; }

    Color colorValue = Color::White();

private:
    friend class Canvas;
    friend class CanvasBatcher;
    friend class UiSystem;

    // Tells the canvas that lists this graphic to update it (or, unlisted, its tree to walk).
    void LooksChanged();
    // Rebuilds and re-places as needed; answers whether the canvas vertices changed.
    bool UpdateGeometry(const Canvas& in, const Mat4& toCanvas, float canvasScale, uint32_t glyphGeneration);
    void RebuildMesh();
    // Advances a running fade; false when it has ended.
    bool StepFade(float scaledDt, float unscaledDt);

    std::shared_ptr<Material> materialRef;
    VertexHelper mesh;
    std::vector<CanvasVertex> canvasVerts;
    Rect canvasBounds;
    Rect builtRect{0, 0, -1, -1};
    const Canvas* placedIn = nullptr;  // canvas vertices are in this canvas's space
    Mat4 placedBy{1.0f};               // ... placed by this local-to-canvas matrix
    uint32_t meshVersion = 0;          // bumped by every mesh rebuild (the batch keeps indices until then)
    bool texturedVerts = false;        // whether any canvas vertex samples mainTexture()
    uint32_t stamp = 1;
    bool meshDirty = true;
    bool registered = false;
    RectTransform* node = nullptr;  // while registered: its own, kept to spare the look-up each pass
    // The canvas whose last walk listed this graphic, at which item; where it is queued.
    Ref<Canvas> listedBy;
    uint32_t listedIndex = 0;
    const Canvas* queuedIn = nullptr;
    uint32_t queuedEpoch = 0;

    Color tint{1, 1, 1, 1};
    struct Fade {
        Color from, to;
        float elapsed = 0, duration = 0;
        bool unscaled = true;
        bool running = false;
    } fade;
};

}  // namespace eng
