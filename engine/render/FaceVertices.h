#pragma once
// The GPU copy of a mesh for flat shading: every triangle's last corner (the one GL takes flat
// values from) carries the positions of the triangle's other two corners, so the vertex shader
// works out the face's normal, on the bent world, once per face instead of every pixel doing it
// from screen-space derivatives. Corners are rotated within their triangle (the winding stays)
// and a vertex is copied only when it is already the last corner of another triangle.

#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace eng {

struct FaceVertex {
    MeshVertex vertex;
    Vec3 faceA{0, 0, 0};  // the triangle's first corner, then its second
    Vec3 faceB{0, 0, 0};
};

// Fills `out` and `outIndices` (cleared first; their storage is reused) from the mesh's vertices
// and triangles; triangle i stays triangle i. `lastOf` is scratch.
void BuildFaceVertices(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices,
                       std::vector<FaceVertex>& out, std::vector<uint32_t>& outIndices, std::vector<uint8_t>& lastOf);

}  // namespace eng
