#include "engine/render/FaceVertices.h"

namespace eng {

void BuildFaceVertices(const std::vector<MeshVertex>& vertices, const std::vector<uint32_t>& indices,
                       std::vector<FaceVertex>& out, std::vector<uint32_t>& outIndices, std::vector<uint8_t>& lastOf) {
    out.clear();
    outIndices.clear();
    out.reserve(vertices.size() + indices.size() / 6);
    outIndices.reserve(indices.size());
    for (const MeshVertex& v : vertices) out.push_back({v, v.position, v.position});
    lastOf.assign(vertices.size(), 0);
    if (vertices.empty()) return;
    const size_t whole = indices.size() - indices.size() % 3;
    for (size_t t = 0; t < whole; t += 3) {
        uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // Mesh::SetData keeps indices in range; a stray one still must not index past the end.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
            outIndices.insert(outIndices.end(), {0u, 0u, 0u});  // nothing to draw
            continue;
        }
        // The first corner that is nobody's last yet goes last; turning (a, b, c) into (c, a, b)
        // or (b, c, a) keeps the winding.
        if (!lastOf[c]) {
        } else if (!lastOf[b]) {
            uint32_t x = a;
            a = c, c = b, b = x;  // (c, a, b)
        } else if (!lastOf[a]) {
            uint32_t x = a;
            a = b, b = c, c = x;  // (b, c, a)
        } else {
            out.push_back(out[c]);
            c = uint32_t(out.size() - 1);
        }
        if (c < lastOf.size()) lastOf[c] = 1;
        out[c].faceA = out[a].vertex.position;
        out[c].faceB = out[b].vertex.position;
        outIndices.insert(outIndices.end(), {a, b, c});
    }
}

}  // namespace eng
