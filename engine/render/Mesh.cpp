/*
 * Holds geometry on the CPU side and keeps it consistent for the renderer. Edits to vertices,
 * indices or submeshes end in Changed, which raises the version that tells the renderer to upload
 * again. Incoming index lists are trimmed to whole triangles and out-of-range entries are
 * redirected to vertex 0, which the triangle loops rely on. When a mesh is filled piece by piece,
 * positions come first: the other attribute setters stop at the current vertex count, and
 * SetTriangles checks against it.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Log.h"
#include "engine/render/GpuResources.h"

#include <algorithm>
#include <limits>

namespace eng {

uint32_t PackColor(const Color& c) {
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128, and (1, 0.5, 0, 1) packs to
    // 0xFF0080FF.
    auto byte = [](float v) { return uint32_t(std::lround(math::Clamp01(v) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

Color UnpackColor(uint32_t p) {
    return {float(p & 0xFF) / 255.0f, float((p >> 8) & 0xFF) / 255.0f, float((p >> 16) & 0xFF) / 255.0f,
            float((p >> 24) & 0xFF) / 255.0f};
}

Mesh::~Mesh() {
    GpuResources::Release(GpuKind::VertexArray, gpu.vao, gpu.generation);
    GpuResources::Release(GpuKind::Buffer, gpu.vbo, gpu.generation);
    GpuResources::Release(GpuKind::Buffer, gpu.ibo, gpu.generation);
}

void Mesh::SetData(std::vector<MeshVertex> verts, std::vector<uint32_t> idx, std::vector<SubMesh> subs) {
    vertices = std::move(verts);
    indices = std::move(idx);
    indices.resize(indices.size() - indices.size() % 3);
    submeshes = std::move(subs);
    if (submeshes.empty()) submeshes.push_back({0, uint32_t(indices.size())});
    for (SubMesh& s : submeshes) {
        // The start is clamped first because the room left for the count depends on it: with 6
        // indices, {4, 10} becomes {4, 2}.
        s.indexStart = std::min<uint32_t>(s.indexStart, uint32_t(indices.size()));
        s.indexCount = std::min<uint32_t>(s.indexCount, uint32_t(indices.size()) - s.indexStart);
    }
    FixIndices();
    RecalculateBounds();
    Changed();
}

void Mesh::SetPositions(const std::vector<Vec3>& positions) {
    // Grows but never shrinks; added vertices get the MeshVertex defaults, white with an upward
    // normal.
    if (positions.size() > vertices.size()) vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) vertices[i].position = positions[i];
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(const std::vector<Vec3>& normals) {
    for (size_t i = 0; i < std::min(normals.size(), vertices.size()); ++i) vertices[i].normal = normals[i];
    Changed();
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    for (size_t i = 0; i < std::min(colors.size(), vertices.size()); ++i) vertices[i].color = PackColor(colors[i]);
    Changed();
}

void Mesh::SetUVs(const std::vector<Vec2>& uvs) {
    for (size_t i = 0; i < std::min(uvs.size(), vertices.size()); ++i) vertices[i].uv = uvs[i];
    Changed();
}

void Mesh::SetUV2s(const std::vector<Vec2>& uvs) {
    for (size_t i = 0; i < std::min(uvs.size(), vertices.size()); ++i) vertices[i].uv2 = uvs[i];
    Changed();
}

void Mesh::SetTangents(const std::vector<Vec4>& tangents) {
    for (size_t i = 0; i < std::min(tangents.size(), vertices.size()); ++i) vertices[i].tangent = tangents[i];
    Changed();
}

void Mesh::RecalculateTangents() {
    std::vector<Vec3> tan(vertices.size(), Vec3(0)), bit(vertices.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const MeshVertex &va = vertices[a], &vb = vertices[b], &vc = vertices[c];
        Vec3 e1 = vb.position - va.position, e2 = vc.position - va.position;
        Vec2 d1 = vb.uv - va.uv, d2 = vc.uv - va.uv;
        float det = d1.x * d2.y - d2.x * d1.y;
        // A triangle with no uv area gives no usable direction and would divide by zero.
        if (std::fabs(det) < 1e-12f) continue;
        float r = 1.0f / det;
        Vec3 t = (e1 * d2.y - e2 * d1.y) * r;
        Vec3 bt = (e2 * d1.x - e1 * d2.x) * r;
        for (uint32_t v : {a, b, c}) {
            tan[v] += t;
            bit[v] += bt;
        }
    }
    for (size_t v = 0; v < vertices.size(); ++v) {
        Vec3 n = vertices[v].normal;
        // Gram-Schmidt against the normal; with nothing to go on, any axis square to it.
        Vec3 t = tan[v] - n * glm::dot(n, tan[v]);
        if (glm::dot(t, t) < 1e-12f) {
            // Picks an axis well away from n, so that its part square to n can't come out near
            // zero.
            Vec3 axis = std::fabs(n.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
            t = axis - n * glm::dot(n, axis);
        }
        t = glm::normalize(t);
        // w is -1 where the uvs are mirrored, so cross(n, t) * w points to the bitangent's side.
        float w = glm::dot(glm::cross(n, t), bit[v]) < 0.0f ? -1.0f : 1.0f;
        vertices[v].tangent = Vec4(t, w);
    }
    Changed();
}

void Mesh::SetTriangles(const std::vector<uint32_t>& idx, int submesh) {
    if (submesh < 0) return;
    // Rebuild the index list with this submesh's range replaced.
    std::vector<std::vector<uint32_t>> parts(std::max<size_t>(submeshes.size(), size_t(submesh) + 1));
    // All ranges are copied out before the lists are cleared. A submesh index past the end creates
    // empty ones in between: with one submesh, index 3 gives four.
    for (size_t s = 0; s < submeshes.size(); ++s)
        parts[s].assign(indices.begin() + submeshes[s].indexStart,
                        indices.begin() + submeshes[s].indexStart + submeshes[s].indexCount);
    parts[size_t(submesh)] = idx;
    parts[size_t(submesh)].resize(idx.size() - idx.size() % 3);
    indices.clear();
    submeshes.clear();
    for (auto& p : parts) {
        submeshes.push_back({uint32_t(indices.size()), uint32_t(p.size())});
        indices.insert(indices.end(), p.begin(), p.end());
    }
    FixIndices();
    Changed();
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    // No submesh remains, unlike after SetData, which leaves at least one.
    submeshes.clear();
    bounds = {};
    Changed();
}

void Mesh::RecalculateNormals() {
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        MeshVertex& a = vertices[indices[t]];
        MeshVertex& b = vertices[indices[t + 1]];
        MeshVertex& c = vertices[indices[t + 2]];
        Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        float len = glm::length(n);
        n = len > 1e-12f ? n / len : Vec3(0, 1, 0);
        // Assigned, not summed: a vertex shared between triangles keeps the normal of the last
        // one, so flat shading needs separate corners.
        a.normal = b.normal = c.normal = n;
    }
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starts inverted so that the first vertex sets both ends.
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const MeshVertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

// The count starts at 1 while Gpu::version starts at 0, so a new mesh already differs from its
// upload state.
void Mesh::Changed() { ++version; }

void Mesh::FixIndices() {
    size_t bad = 0;
    for (uint32_t& i : indices)
        if (i >= vertices.size()) {
            // Redirected rather than removed, so the index count and the submesh ranges stay
            // valid.
            i = 0;
            ++bad;
        }
    if (bad) Log::Warning("render", "mesh '{}': {} indices past the {} vertices were set to 0", name, bad, vertices.size());
}

}  // namespace eng
