#pragma once
// The root of a UI tree drawn over the 3D view (screen-space overlay). Its rectangle covers the
// screen in reference units: the scale factor matches the screen to the reference resolution by
// height (or width, or between, by matchWidthOrHeight). Children draw in child order, later ones
// on top; root canvases draw by sortingOrder. A nested canvas with overrideSorting draws as a
// root of its own order.
//
// World space under a canvas is screen pixels from the bottom-left, so world corners of UI rects
// are screen points. 3D world points reach the canvas through a camera (WorldToCanvas).

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/Rect.h"
#include "engine/render/Camera.h"

#include <vector>

namespace eng {

class CanvasGroup;
class Graphic;
class Mask;
class RectTransform;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    // 0 matches the width, 1 the height (the game's landscape screens).
    float matchWidthOrHeight = 1.0f;
    int sortingOrder = 0;
    bool overrideSorting = false;
    // The camera that 3D world points are projected with (WorldToCanvas); null: the main camera.
    Ref<Camera> worldCamera;

    RectTransform& rectTransform() const;
    bool isRootCanvas() const;
    // The root canvas above (itself when it is one).
    Canvas* rootCanvas() const;
    // Canvas units per screen pixel, inverted: screen pixels per reference unit.
    float scaleFactor() const;
    // The canvas rectangle in reference units.
    Vec2 size() const;
    // The draw order among root canvases.
    int SortKey() const;

    // Screen pixels (bottom-left origin) <-> canvas space (origin at the canvas centre).
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    // A 3D world point through the camera; false when it is behind the camera.
    bool WorldToCanvas(const Vec3& world, Vec2& canvasPoint, const Camera* camera = nullptr) const;

    // What the last pass drew (tests and benchmarks read these).
    int DrawCallCount() const { return int(batcher.Draws().size()); }
    size_t VertexCount() const { return batcher.LiveVertexCount(); }
    const CanvasBatcher& Batches() const { return batcher; }
    const std::vector<CanvasDrawItem>& DrawList() const { return drawList; }
    // How many passes rebuilt the draws (a pass with nothing changed keeps them).
    uint32_t RebuildCount() const { return rebuilds; }

    // The tree must be walked again before the next draw (layout, children, groups, masks).
    void MarkLayoutDirty() { layoutDirty = true; }
    // How many passes walked the tree (a pass where only graphics' own looks changed does not).
    uint32_t WalkCount() const { return walks; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class UiSystem;
    friend class EventSystem;

    // Sizes the root to the screen, brings the layout up to date and lists the graphics.
    void PrepareLayout(int screenWidth, int screenHeight);
    // Builds the draws from the list of the last PrepareLayout (whose walk updated the geometry).
    void BuildDraws();
    // The node's local-to-canvas matrix is built down the tree: its parent's (null for the
    // canvas's own node) times its own.
    void Walk(RectTransform& node, const Mat4* parentToCanvas, const Color& groupTint, bool blocks, const Rect& clip, bool clipped);
    // Adds a graphic the walk reached to the list, updating it unless nothing it depends on
    // changed since the last walk listed it at the same place.
    void List(Graphic& g, const RectTransform& node, const Color& groupTint, const Mat4& toCanvas, const Rect& clip,
              bool clipped, bool blocks);

    // A listed graphic whose own looks changed (text, colour, sprite, fade): only it is updated.
    void QueueGraphic(Graphic& g);
    void ForgetGraphic(const Graphic& g);
    // Values the walk read from plain fields nobody announces changing.
    bool WatchesChanged() const;
    // Updates every listed graphic's geometry, then batches.
    void RebuildAll();
    // Batches the list: patches the last batches where only some items changed.
    void BuildBatches();
    void PatchQueued();

    float scale = 1.0f;
    Vec2 canvasSize{1920, 1080};
    std::vector<CanvasDrawItem> drawList, lastDrawList;
    std::vector<Color> groupTints;  // per item, the tint the walk found before the graphic's own
    std::vector<Mat4> placements;   // per item, its local-to-canvas matrix
    struct Seen {
        uint32_t rect = 0, graphic = 0;  // the node's rectangle and graphic versions when listed
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;  // per item
    // The last walk's lists, which the walk compares with as it goes.
    struct LastWalk {
        std::vector<CanvasDrawItem> items;
        std::vector<Color> groupTints;
        std::vector<Mat4> placements;
        std::vector<Seen> seen;
        float scale = 0;
        uint32_t glyphs = 0;
        bool usable = false;  // the canvas scale and the glyph atlas are as they were then
    } lastWalk;
    std::vector<size_t> patchList;  // items whose geometry changed since the last build
    struct Queued {
        Graphic* graphic;
        uint32_t item;
    };
    std::vector<Queued> queued;
    uint32_t queueEpoch = 1;  // bumped when the queue is dropped, so graphics queue again
    struct GroupWatch {
        const CanvasGroup* group;
        float alpha;
        bool blocks, ignoreParents;
    };
    struct MaskWatch {
        const Mask* mask;
        bool show;
    };
    struct CanvasWatch {
        const Canvas* canvas;
        bool overrideSorting;
    };
    std::vector<GroupWatch> groupWatches;
    std::vector<MaskWatch> maskWatches;
    std::vector<CanvasWatch> canvasWatches;
    CanvasBatcher batcher;
    uint32_t rebuilds = 0, walks = 0;
    bool everBuilt = false;
    bool layoutDirty = true;
    bool walkedSinceBuild = false;
    uint32_t walkGlyphs = 0;  // the glyph atlas's generation when the walk began

    friend class Graphic;
};

}  // namespace eng
