#pragma once
// The mesh a graphic builds in its own local space (origin at its pivot): vertices with position,
// colour and uv, and triangles. Custom graphics fill it in OnPopulateMesh.

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace eng {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(const Color& c) {
        auto q = [](float v) { return uint8_t(std::lround(math::Clamp01(v) * 255.0f)); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    bool operator==(const Color32&) const = default;
};

// How a vertex is coloured: by the graphic's texture, by the glyph atlas (text), or flat.
enum class UiVertexKind : uint8_t { Textured = 0, Glyph = 1, Solid = 2 };

struct UiVertex {
    Vec3 position{0, 0, 0};
    Color32 color;
    Vec2 uv{0, 0};
    UiVertexKind kind = UiVertexKind::Textured;
};

class VertexHelper {
public:
    void Clear() {
        verts.clear();
        indices.clear();
    }
    // Room ahead, so a mesh that grows a little (a longer number) keeps its storage.
    void Reserve(size_t vertCount, size_t indexCount) {
        verts.reserve(vertCount);
        indices.reserve(indexCount);
    }
    int currentVertCount() const { return int(verts.size()); }
    int currentIndexCount() const { return int(indices.size()); }

    void AddVert(const Vec3& position, Color32 color, Vec2 uv) { verts.push_back({position, color, uv, kind}); }
    void AddVert(const UiVertex& v) { verts.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        indices.push_back(uint32_t(a));
        indices.push_back(uint32_t(b));
        indices.push_back(uint32_t(c));
    }
    // Four corners in order (bottom-left, top-left, top-right, bottom-right), two triangles.
    void AddQuad(const UiVertex quad[4]) {
        int start = currentVertCount();
        for (int i = 0; i < 4; ++i) AddVert(quad[i]);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    void PopulateUIVertex(UiVertex& out, int i) const { out = verts.at(size_t(i)); }
    void SetUIVertex(const UiVertex& v, int i) { verts.at(size_t(i)) = v; }

    // The kind AddVert(position, colour, uv) gives; graphics set it from their texture.
    void SetDefaultKind(UiVertexKind k) { kind = k; }
    UiVertexKind DefaultKind() const { return kind; }

    const std::vector<UiVertex>& Vertices() const { return verts; }
    const std::vector<uint32_t>& Indices() const { return indices; }

private:
    std::vector<UiVertex> verts;
    std::vector<uint32_t> indices;
    UiVertexKind kind = UiVertexKind::Textured;
};

}  // namespace eng
