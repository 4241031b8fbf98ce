#pragma once
// Geometry built at run time: interleaved vertices (position, normal, colour, uv, tangent, second
// uv), 32-bit indices
// and submeshes (one per material slot). The GL renderer uploads it on first draw and again
// after each change.

#include "engine/math/Math.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct MeshVertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    uint32_t color = 0xFFFFFFFFu;  // RGBA8, red in the low byte
    Vec2 uv{0, 0};
    Vec4 tangent{1, 0, 0, 1};  // xyz along +u, w the sign of the bitangent
    Vec2 uv2{0, 0};            // the second channel (decals, light maps)
};

struct SubMesh {
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;
};

uint32_t PackColor(const Color& c);
Color UnpackColor(uint32_t packed);

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;

    const std::vector<MeshVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<SubMesh>& SubMeshes() const { return submeshes; }
    size_t VertexCount() const { return vertices.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    size_t SubMeshCount() const { return submeshes.size(); }
    const Bounds& LocalBounds() const { return bounds; }

    // Replaces everything; one submesh covering all indices when none are given. Indices past the
    // vertex count are dropped with a log line.
    void SetData(std::vector<MeshVertex> verts, std::vector<uint32_t> idx, std::vector<SubMesh> subs = {});
    // Per-attribute setters for meshes filled piece by piece; arrays shorter than the vertex
    // count leave the rest unchanged.
    void SetPositions(const std::vector<Vec3>& positions);
    void SetNormals(const std::vector<Vec3>& normals);
    void SetColors(const std::vector<Color>& colors);
    void SetUVs(const std::vector<Vec2>& uvs);
    void SetUV2s(const std::vector<Vec2>& uvs);
    void SetTangents(const std::vector<Vec4>& tangents);
    void SetTriangles(const std::vector<uint32_t>& idx, int submesh = 0);
    void Clear();
    // Face normals from the triangles (meshes here are flat-shaded).
    void RecalculateNormals();
    void RecalculateBounds();
    // Tangents from the first uv channel and the normals; a vertex whose triangles have no uv
    // spread keeps a tangent square to its normal.
    void RecalculateTangents();

    // Bumped on every change; the renderer re-uploads when it moves.
    uint32_t Version() const { return version; }

    // GL names, managed by the GL renderer.
    struct Gpu {
        uint32_t vao = 0, vbo = 0, ibo = 0;
        uint32_t generation = 0;
        uint32_t version = 0;
    };
    Gpu& GpuState() const { return gpu; }

private:
    void Changed();
    void FixIndices();

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> submeshes;
    Bounds bounds;
    uint32_t version = 1;
    mutable Gpu gpu;
};

}  // namespace eng
