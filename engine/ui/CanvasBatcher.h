#pragma once
// Turns a canvas's graphics, in draw order, into as few draws as their textures and materials
// allow. Text and flat-coloured quads fit any draw (the glyph atlas has its own texture unit), and
// a graphic may join an earlier draw of its texture when nothing drawn in between overlaps it.
// Clipping is per vertex (a rectangle in canvas space), so masks do not split draws.

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VertexHelper.h"

#include <cstdint>
#include <vector>

namespace eng {

class Graphic;
class Material;
class Texture;

// A graphic's vertex in canvas space, before group alpha and clipping.
struct CanvasVertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;
    UiVertexKind kind;
};

// What the GPU reads: 40 bytes.
struct UiBatchVertex {
    float x, y, u, v;
    Color32 color;
    uint8_t kind, pad[3];
    float clip[4];  // xMin, yMin, xMax, yMax in canvas space
};

struct CanvasDrawItem {
    Graphic* graphic = nullptr;
    Color tint{1, 1, 1, 1};  // crossfade tint times the canvas groups' alpha
    Rect clip;
    bool clipped = false;
    bool blocksRaycasts = true;
    uint32_t stamp = 0;  // the graphic's geometry stamp when listed
    bool operator==(const CanvasDrawItem&) const = default;
};

struct UiDraw {
    const Texture* texture = nullptr;  // null: no textured vertex in this draw
    const Material* material = nullptr;
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

class CanvasBatcher {
public:
    // How many earlier draws a graphic looks back over to find one it may join.
    static constexpr int kLookBack = 16;
    // Unused vertices a canvas may hold beyond twice its live ones before it is packed again.
    static constexpr size_t kSpareVertices = 1024;

    void Build(const std::vector<CanvasDrawItem>& items);
    // The items of the last Build again, in the same order, where only the graphics at changed
    // (ascending) have new geometry or tint: rewrites them where they are when each keeps its
    // texture and material and either stays inside the bounds it was batched with or overlaps no
    // other draw (so the draw order stays right). More vertices than a graphic had go to the end
    // of the buffer, its old ones left unused; its indices grow or shrink in place. False, with
    // nothing changed, when a full Build is needed (also when unused vertices pile up).
    bool Patch(const std::vector<CanvasDrawItem>& items, const std::vector<size_t>& changed);

    // All vertices, some perhaps unused after patches: the indices say what is drawn.
    const std::vector<UiBatchVertex>& Vertices() const { return vertices; }
    // The vertices the indices use.
    size_t LiveVertexCount() const { return liveVertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<UiDraw>& Draws() const { return draws; }
    // Bumped by every Build, so the GPU copy knows when to upload.
    uint32_t Version() const { return version; }

private:
    struct Open {
        const Texture* texture;
        const Material* material;
        Rect bounds;
        size_t list;  // index into lists
    };

    // Where each item of the last Build landed; draw -1 for an item that drew nothing.
    struct Slot {
        int draw = -1;
        uint32_t vertexStart = 0, vertexCount = 0, vertexCapacity = 0;
        uint32_t indexStart = 0, indexCount = 0;  // indexStart: within its draw's list until the end of Build
        Rect bounds;
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        uint32_t meshVersion = 0;  // the graphic's mesh the indices were written from
    };
    // Hands each of the item's vertices, tinted and with its clip rectangle, to sink.
    template <class Sink>
    static void WriteVertices(const CanvasDrawItem& item, Sink&& sink);

    // Where the item would be batched, or false when it draws nothing (empty, clear, clipped away).
    static bool DrawnBounds(const CanvasDrawItem& item, Rect& bounds);
    static const Texture* TextureOf(const Graphic& g);

    std::vector<Slot> slots;
    std::vector<Rect> drawBounds;  // per draw, covering every graphic in it
    std::vector<Rect> patchBounds;  // per changed graphic during Patch
    size_t liveVertices = 0;
    std::vector<UiBatchVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDraw> draws;
    std::vector<Open> open;
    std::vector<std::vector<uint32_t>> lists;  // per open draw, reused across builds
    uint32_t version = 0;
};

}  // namespace eng
