/*
 * Builds a decal mesh by cutting the triangles of a source mesh to the box from -1 to 1 in the
 * decal's own space. Project moves the source triangles into that space, drops or clips them, and
 * fills the vertex arrays; ApplyMesh turns those arrays into the renderer's mesh. OnEnable starts
 * from Project, or directly from ApplyMesh when the arrays are serialized. The triangle lists are
 * members reused from one projection to the next, so each stage clears its list before filling it.
 */
#include "screens/MeshDecal.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Clip planes in clipping order: left, up, right, down, back, forward.
constexpr std::array<eng::Vec3, 6> kPlanes = {eng::Vec3(-1, 0, 0), eng::Vec3(0, 1, 0), eng::Vec3(1, 0, 0),
                                              eng::Vec3(0, -1, 0), eng::Vec3(0, 0, -1), eng::Vec3(0, 0, 1)};

// Each plane lies at distance 1 from the origin along its normal n. For n = (1, 0, 0), x = 1.2 is
// outside while x = 1 is still inside.
bool Outside(const eng::Vec3& n, const eng::Vec3& p) { return glm::dot(n, p) > 1; }

bool InBox(const eng::Vec3& p) { return std::abs(p.x) <= 1 && std::abs(p.y) <= 1 && std::abs(p.z) <= 1; }

// Finds the point where the edge from p to v meets the plane, and blends every attribute by the
// same fraction. For the right plane with p.x = 0.5 and v.x = 1.5, t = (1 - 0.5) / (1.5 - 0.5) =
// 0.5, which gives x = 1. An edge parallel to the plane would divide by zero, so it returns p.
// Blended normals are not made unit length again.
MeshDecal::Vertex Cut(const MeshDecal::Vertex& p, const MeshDecal::Vertex& v, const eng::Vec3& n) {
    const float dp = glm::dot(n, p.position);
    const float dv = glm::dot(n, v.position);
    const float t = dv == dp ? 0.0f : std::clamp((1 - dp) / (dv - dp), 0.0f, 1.0f);
    MeshDecal::Vertex out;
    out.position = p.position + (v.position - p.position) * t;
    out.normal = p.normal + (v.normal - p.normal) * t;
    const eng::Vec3 tangent = eng::Vec3(p.tangent) + (eng::Vec3(v.tangent) - eng::Vec3(p.tangent)) * t;
    out.tangent = eng::Vec4(tangent, 0);
    out.uv = p.uv + (v.uv - p.uv) * t;
    return out;
}

}  // namespace

bool MeshDecal::IsInsideBox(const eng::Vec3& p) { return InBox(p); }

// An explicit target wins over the parent. The result is null for a decal with neither, and
// callers must check for that.
eng::Transform* MeshDecal::sourceTransform() const {
    if (eng::Transform* target = targetMesh.Get()) return target;
    return transform().parent();
}

std::shared_ptr<eng::Mesh> MeshDecal::sourceMesh() const {
    eng::Transform* source = sourceTransform();
    if (!source) return nullptr;
    const eng::MeshRenderer* r = source->GetComponent<eng::MeshRenderer>();
    return r ? r->mesh() : nullptr;
}

// Finds the renderer on first use and adds one when the object has none, so even asking for mesh()
// can add a component.
eng::MeshRenderer* MeshDecal::meshRenderer() {
    if (!renderer) {
        eng::MeshRenderer* r = GetComponent<eng::MeshRenderer>();
        if (!r) r = gameObject().AddComponent<eng::MeshRenderer>();
        renderer = r;
    }
    return renderer.Get();
}

std::shared_ptr<eng::Mesh> MeshDecal::mesh() {
    eng::MeshRenderer* r = meshRenderer();
    return r ? r->mesh() : nullptr;
}

void MeshDecal::SetMesh(std::shared_ptr<eng::Mesh> m) {
    if (eng::MeshRenderer* r = meshRenderer()) r->SetMesh(std::move(m));
}

// The material is also kept in the member because ApplyMesh sets it again after building the mesh.
void MeshDecal::SetMaterial(std::shared_ptr<eng::Material> m) {
    m_Material = std::move(m);
    if (eng::MeshRenderer* r = meshRenderer()) r->SetSharedMaterial(m_Material);
}

// A decal that is not serialized is projected anew on every enable, so it follows changes in
// placement. A serialized one is built from its stored arrays and then left alone.
void MeshDecal::OnEnable() {
    if (!serialized) {
        Project();
    } else if (!built) {
        ApplyMesh();
    }
}

// Cuts all triangles against one plane. in and out must be different vectors, since out is cleared
// before in is read.
void MeshDecal::ClipAgainst(const eng::Vec3& n, std::vector<Triangle>& in, std::vector<Triangle>& out) const {
    out.clear();
    auto push = [&out](const Vertex& a, const Vertex& b, const Vertex& c) {
        // A corner on the plane can leave a sliver of no area; it draws nothing.
        if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) > 1e-9f) out.push_back({a, b, c});
    };
    for (const Triangle& tri : in) {
        const Vertex* v[3] = {&tri.A, &tri.B, &tri.C};
        int outside = 0;
        for (const Vertex* p : v) outside += Outside(n, p->position) ? 1 : 0;
        if (outside == 0) {
            out.push_back(tri);
            continue;
        }
        if (outside == 3) continue;
        // Rotate so that the odd vertex comes first, keeping the winding. A corner exactly on the
        // plane counts as inside, so nothing past the plane survives.
        int odd = 0;
        for (int i = 0; i < 3; ++i) {
            const bool out1 = Outside(n, v[i]->position);
            if ((outside == 2 && !out1) || (outside == 1 && out1)) odd = i;
        }
        const Vertex& P = *v[odd];
        const Vertex& Q = *v[(odd + 1) % 3];
        const Vertex& R = *v[(odd + 2) % 3];
        // With two corners outside, P is the one inside, and a single smaller triangle remains. On
        // the right plane, P = (0, 0, 0), Q = (2, 0, 0), R = (2, 2, 0) becomes (0, 0, 0), (1, 0,
        // 0), (1, 1, 0).
        if (outside == 2) {
            push(P, Cut(P, Q, n), Cut(P, R, n));
        } else {
            // Here P is the only corner outside. Cutting it off leaves a four-sided shape, split
            // into two triangles along the line from Q to pr; both keep the original winding.
            const Vertex pr = Cut(P, R, n);
            push(Q, R, pr);
            push(Q, pr, Cut(P, Q, n));
        }
    }
}

void MeshDecal::Project() {
    const std::shared_ptr<eng::Mesh> source = sourceMesh();
    eng::Transform* sourceT = sourceTransform();
    if (!source || !sourceT) return;

    // Goes from source space through world space to decal space, so the decal's position, rotation
    // and scale decide which part of the source falls in the box.
    const eng::Mat4 toDecal = transform().worldToLocalMatrix() * sourceT->localToWorldMatrix();
    // Directions turn with the rotations only, as normals should.
    const eng::Quat turn = glm::inverse(transform().rotation()) * sourceT->rotation();

    const auto& verts = source->Vertices();
    const auto& indices = source->Indices();
    submeshTriangles.clear();
    // The ranges of all submeshes are joined into one list, so the decal is a single mesh. Each
    // range is cut off at the end of the index buffer.
    if (source->SubMeshCount() > 1) {
        for (const eng::SubMesh& sub : source->SubMeshes()) {
            const size_t end = std::min<size_t>(indices.size(), size_t(sub.indexStart) + sub.indexCount);
            for (size_t i = sub.indexStart; i < end; ++i) submeshTriangles.push_back(static_cast<int>(indices[i]));
        }
    } else {
        for (uint32_t i : indices) submeshTriangles.push_back(static_cast<int>(i));
    }

    kept.clear();
    // One or two indices left over at the end form no triangle and are ignored.
    for (size_t i = 0; i + 2 < submeshTriangles.size(); i += 3) {
        Vertex v[3];
        bool bad = false;
        for (int k = 0; k < 3; ++k) {
            const int index = submeshTriangles[i + size_t(k)];
            // One index out of range drops its whole triangle, not just the corner.
            if (index < 0 || size_t(index) >= verts.size()) {
                bad = true;
                break;
            }
            const eng::MeshVertex& src = verts[size_t(index)];
            v[k].position = eng::Vec3(toDecal * eng::Vec4(src.position, 1));
            v[k].normal = turn * src.normal;
            v[k].tangent = eng::Vec4(turn * eng::Vec3(src.tangent), 0);
            v[k].uv = src.uv;
        }
        if (bad) continue;
        bool culled = false;
        for (const eng::Vec3& n : kPlanes) {
            // Three corners beyond the same plane mean the triangle cannot touch the box. Corners
            // beyond different planes prove nothing, so such a triangle goes on to clipping and
            // may still come out empty.
            if (Outside(n, v[0].position) && Outside(n, v[1].position) && Outside(n, v[2].position)) {
                culled = true;
                break;
            }
        }
        if (culled) continue;
        // Judges facing by the source normals in decal space, not by winding. Normals with z of
        // 0.5, 0.5 and -0.2 add up to 0.8, so that triangle is dropped; a sum of 0 is kept.
        if (removeBackfaces && v[0].normal.z + v[1].normal.z + v[2].normal.z > 0) continue;
        if (InBox(v[0].position) && InBox(v[1].position) && InBox(v[2].position)) {
            kept.push_back({v[0], v[1], v[2]});
            continue;
        }
        queueA.clear();
        queueA.push_back({v[0], v[1], v[2]});
        std::vector<Triangle>* in = &queueA;
        std::vector<Triangle>* out = &queueB;
        for (const eng::Vec3& n : kPlanes) {
            ClipAgainst(n, *in, *out);
            // The output of one plane is the input of the next. As the swap also follows the last
            // plane, the final result is in in, not out.
            std::swap(in, out);
        }
        kept.insert(kept.end(), in->begin(), in->end());
    }

    vertices.clear();
    normals.clear();
    tangents.clear();
    originalUVs.clear();
    triangles.clear();
    uvs.clear();
    for (const Triangle& tri : kept) {
        for (const Vertex* p : {&tri.A, &tri.B, &tri.C}) {
            // Every corner gets its own vertex, even where triangles meet, so the indices simply
            // count up from 0.
            triangles.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(p->position);
            normals.push_back(p->normal);
            tangents.push_back(eng::Vec4(eng::Vec3(p->tangent), 0));
            originalUVs.push_back(p->uv);
        }
    }
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The decal's texture spans the box: x = -1 maps to 0, 0 to 0.5 and 1 to 1. This has to be
        // read before the next line pushes the vertex along its normal, or the offset would shift
        // the texture.
        uvs.push_back({vertices[i].x * 0.5f + 0.5f, vertices[i].y * 0.5f + 0.5f});
        vertices[i] += normals[i] * offset;
    }
    ApplyMesh();
}

void MeshDecal::ApplyMesh() {
    eng::MeshRenderer* r = meshRenderer();
    if (!r) return;
    // With nothing to draw the renderer is switched off; a later call that has triangles switches
    // it on again.
    if (vertices.empty() || triangles.empty()) {
        r->SetEnabled(false);
        return;
    }
    r->SetEnabled(true);
    const std::shared_ptr<eng::Mesh> source = sourceMesh();
    const std::string meshName = (source ? source->name : std::string()) + "_" + gameObject().name();
    std::shared_ptr<eng::Mesh> target = r->mesh();
    // The name tells whether the renderer already holds the mesh made for this source and object.
    // That mesh is refilled; one with another name is replaced and its data left untouched.
    if (!target || target->name != meshName) {
        target = std::make_shared<eng::Mesh>(meshName);
        r->SetMesh(target);
    }
    std::vector<eng::MeshVertex> data(vertices.size());
    for (size_t i = 0; i < data.size(); ++i) {
        data[i].position = vertices[i];
        // The arrays may differ in length when they are serialized, so each is checked, and a
        // missing entry keeps the vertex's default.
        if (i < normals.size()) data[i].normal = normals[i];
        if (i < tangents.size()) data[i].tangent = tangents[i];
        if (i < uvs.size()) data[i].uv = uvs[i];
        // The source mesh's own texture coordinates travel in the second channel.
        if (i < originalUVs.size()) data[i].uv2 = originalUVs[i];
    }
    std::vector<uint32_t> idx;
    idx.reserve(triangles.size());
    for (int t : triangles) {
        if (t >= 0) idx.push_back(static_cast<uint32_t>(t));
    }
    target->Clear();
    target->SetData(std::move(data), std::move(idx));
    target->RecalculateBounds();
    if (m_Material) r->SetSharedMaterial(m_Material);
    // Serialized arrays are the only source for a rebuild, so they stay, and built stops OnEnable
    // from repeating the work. Otherwise Project fills them again, and they can be emptied.
    if (serialized) {
        built = true;
    } else {
        vertices.clear();
        normals.clear();
        tangents.clear();
        originalUVs.clear();
        triangles.clear();
        built = false;
    }
}
