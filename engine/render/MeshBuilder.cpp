/*
 * Builds meshes from simple solids and strips, in code or from a JSON description. Each shape
 * works out its corners and hands them to Face, which applies the transform, derives the normal,
 * fixes the winding and appends separate vertices per face in the current colour. Colour,
 * transform and submesh are therefore set before the shape they should affect. BuildInto then
 * closes the submesh ranges, welds matching corners and passes the result to Mesh::SetData.
 * FromJson reads one part or a list of parts and drives the same calls.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/reflect/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace eng {

namespace {

constexpr float kTwoPi = 2.0f * math::kPi;

// Two unit vectors perpendicular to an axis, and the axis itself.
void Basis(Axis axis, Vec3& a, Vec3& e1, Vec3& e2) {
    // The pairs don't share one handedness: e1 x e2 is -a for X and Y but +a for Z. Cylinder gives
    // Face an outward hint with each polygon, which evens out the winding.
    switch (axis) {
        case Axis::X: a = {1, 0, 0}; e1 = {0, 0, 1}; e2 = {0, 1, 0}; break;
        case Axis::Y: a = {0, 1, 0}; e1 = {1, 0, 0}; e2 = {0, 0, 1}; break;
        case Axis::Z: a = {0, 0, 1}; e1 = {1, 0, 0}; e2 = {0, 1, 0}; break;
    }
}

}  // namespace

MeshBuilder& MeshBuilder::SetColor(const Color& c) {
    color = PackColor(c);
    return *this;
}

MeshBuilder& MeshBuilder::SetTransform(const Mat4& m) {
    transform = m;
    return *this;
}

MeshBuilder& MeshBuilder::BeginSubMesh() {
    // The first call also records the range that began implicitly at index 0, so slot 0 covers
    // whatever was added before it and stays empty if nothing was. Counts remain 0 until BuildInto
    // fills them in.
    if (submeshes.empty()) submeshes.push_back({0, 0});
    submeshes.push_back({uint32_t(indices.size()), 0});
    return *this;
}

// One flat polygon (a fan for more than four corners). The normal comes from Newell's method, so
// slightly bent quads and cone tips with a repeated corner still get a sound one; a hint pointing
// out of the solid flips polygons given in the wrong order.
void MeshBuilder::Face(const Vec3* corners, int count, const Vec3* outwardHint, const Vec2* uvs) {
    if (count < 3) return;
    Vec3 p[64];
    // The cap matches the 64 sides Cylinder allows for its end caps; further corners are cut off.
    count = std::min(count, 64);
    // Transformed before the normal is taken, so scaling and mirroring are already in it.
    for (int i = 0; i < count; ++i) p[i] = Apply(corners[i]);
    Vec3 n{0, 0, 0};
    for (int i = 0; i < count; ++i) {
        const Vec3& a = p[i];
        const Vec3& b = p[(i + 1) % count];
        // Each edge adds its share, and a repeated corner adds zero. For (0,0,0), (1,0,0), (0,1,0)
        // the sum is (0,0,1), so corners that run counter-clockwise give a normal toward the
        // viewer.
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    float len = glm::length(n);
    // Returns before any vertex is added, so collapsed faces leave nothing behind, such as the
    // flat sides of a chamfered cube whose radius is half its size.
    if (len < 1e-12f) return;  // degenerate
    n /= len;
    bool flip = false;
    if (outwardHint) {
        // The hint is a direction, so only the 3x3 part applies, without the translation.
        Vec3 hint = glm::mat3(transform) * *outwardHint;
        flip = glm::dot(n, hint) < 0;
    }
    if (flip) n = -n;
    uint32_t base = uint32_t(vertices.size());
    for (int i = 0; i < count; ++i) {
        // Walks backward but still starts at corner 0: four corners go 0, 3, 2, 1. The uvs use the
        // same index and stay with their corners.
        int k = flip ? (count - i) % count : i;
        MeshVertex v;
        v.position = p[k];
        v.normal = n;
        v.color = color;
        v.uv = uvs ? uvs[k] : Vec2(0, 0);
        vertices.push_back(v);
    }
    // A fan around the first corner: n corners give n - 2 triangles, which fits convex polygons.
    for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + uint32_t(i));
        indices.push_back(base + uint32_t(i) + 1);
    }
}

MeshBuilder& MeshBuilder::Triangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    Vec3 p[3] = {a, b, c};
    // Without a hint the corner order alone decides which way the face looks.
    Face(p, 3, nullptr);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    Vec3 p[4] = {a, b, c, d};
    static const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Face(p, 4, nullptr, uv);
    return *this;
}

// Radius 0 leaves a single cell per side, giving 6 quads.
MeshBuilder& MeshBuilder::Box(const Vec3& center, const Vec3& size) { return RoundedBox(center, size, 0.0f, 0); }

MeshBuilder& MeshBuilder::RoundedBox(const Vec3& center, const Vec3& size, float radius, int segments) {
    Vec3 half = glm::abs(size) * 0.5f;
    // At most half the shortest side, so the inner box never gets a negative size.
    float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    if (segments == 1 && r > 0) return ChamferedBox(center, half, r);
    // Cells across half of a rounded edge, as two sides of the box meet halfway along it: segments
    // 2 gives 1, and 3 or 4 give 2.
    int m = r > 0 ? std::max(1, (segments + 1) / 2) : 0;
    Vec3 inner = half - Vec3(r);

    // Sample coordinates along one axis: the rounded band is spaced by equal angles.
    auto samples = [&](int axis) {
        std::vector<float> s;
        for (int j = 0; j <= m; ++j) {
            // Runs from 45 degrees, where two sides meet, down to 0, where the flat part begins.
            // With half 1, radius 0.2 and m 1 the finished list is -1, -0.8, 0.8, 1.
            float theta = (math::kPi / 4) * float(m - j) / float(std::max(m, 1));
            s.push_back(-(inner[axis] + r * std::tan(theta)));
        }
        if (m == 0) s = {-half[axis]};
        std::vector<float> out = s;
        for (int j = int(s.size()) - 1; j >= 0; --j) {
            if (j == int(s.size()) - 1 && inner[axis] < 1e-6f && m > 0) continue;  // no flat middle
            out.push_back(-s[size_t(j)]);
        }
        return out;
    };
    auto round = [&](Vec3 p) {
        // The nearest point of the inner box is the centre of the rounding, and the sample is
        // pulled to distance r from it. With half 1 and radius 0.2, the corner (1, 1, 1) moves to
        // about (0.92, 0.92, 0.92).
        Vec3 c = glm::clamp(p, -inner, inner);
        Vec3 d = p - c;
        float len = glm::length(d);
        return len > 1e-9f ? c + d * (r / len) : p;
    };

    for (int axis = 0; axis < 3; ++axis) {
        int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        std::vector<float> us = samples(ua), vs = samples(va);
        for (float sign : {-1.0f, 1.0f}) {
            for (size_t i = 0; i + 1 < us.size(); ++i) {
                for (size_t j = 0; j + 1 < vs.size(); ++j) {
                    Vec3 q[4];
                    const float uu[4] = {us[i], us[i + 1], us[i + 1], us[i]};
                    const float vv[4] = {vs[j], vs[j], vs[j + 1], vs[j + 1]};
                    Vec3 mid{0, 0, 0};
                    for (int k = 0; k < 4; ++k) {
                        Vec3 p{0, 0, 0};
                        p[axis] = sign * half[axis];
                        p[ua] = uu[k];
                        p[va] = vv[k];
                        q[k] = round(p);
                        mid += q[k];
                    }
                    // Taken before the centre is added: measured from the box's own middle, the
                    // cell's middle points outward.
                    Vec3 hint = mid * 0.25f;
                    for (Vec3& v : q) v += center;
                    Face(q, 4, &hint);
                }
            }
        }
    }
    return *this;
}

// One flat bevel per edge: six faces, twelve edge strips, eight corner triangles (44 triangles).
MeshBuilder& MeshBuilder::ChamferedBox(const Vec3& center, const Vec3& half, float r) {
    Vec3 in = half - Vec3(r);
    // The point on the face whose outward axis is (axis, sign), at inner-box corner (su, sv).
    auto facePoint = [&](int axis, float sign, float su, float sv) {
        int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        Vec3 p{0, 0, 0};
        p[axis] = sign * half[axis];
        p[ua] = su * in[ua];
        p[va] = sv * in[va];
        return p;
    };
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            // The face stays at full distance from the centre but shrinks sideways to the inner
            // box, which leaves room for the bevels.
            Vec3 q[4] = {facePoint(axis, sign, -1, -1), facePoint(axis, sign, 1, -1), facePoint(axis, sign, 1, 1),
                         facePoint(axis, sign, -1, 1)};
            Vec3 hint{0, 0, 0};
            hint[axis] = sign;
            for (Vec3& v : q) v += center;
            Face(q, 4, &hint);
        }
    // Edges run along one axis between the faces of the other two.
    for (int along = 0; along < 3; ++along) {
        int a = (along + 1) % 3, b = (along + 2) % 3;
        for (float sa : {-1.0f, 1.0f})
            for (float sb : {-1.0f, 1.0f}) {
                Vec3 q[4];
                for (int k = 0; k < 4; ++k) {
                    float t = (k == 0 || k == 3) ? -1.0f : 1.0f;
                    // Corners 0 and 1 lie on the face of axis a, 2 and 3 on that of axis b; t runs
                    // -1, 1, 1, -1 so the strip's outline doesn't cross itself.
                    bool onA = k < 2;
                    Vec3 p{0, 0, 0};
                    p[along] = t * in[along];
                    p[a] = onA ? sa * half[a] : sa * in[a];
                    p[b] = onA ? sb * in[b] : sb * half[b];
                    q[k] = p;
                }
                Vec3 hint{0, 0, 0};
                hint[a] = sa;
                hint[b] = sb;
                for (Vec3& v : q) v += center;
                Face(q, 4, &hint);
            }
    }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                // One corner from each of the three faces that meet here.
                Vec3 t[3] = {center + Vec3(sx * half.x, sy * in.y, sz * in.z), center + Vec3(sx * in.x, sy * half.y, sz * in.z),
                             center + Vec3(sx * in.x, sy * in.y, sz * half.z)};
                Vec3 hint{sx, sy, sz};
                Face(t, 3, &hint);
            }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& center, float radius, float height, int sides, Axis axis, float radiusTop) {
    sides = std::clamp(sides, 3, 64);
    // A negative top radius means a straight cylinder.
    if (radiusTop < 0) radiusTop = radius;
    Vec3 a{0, 1, 0}, e1{1, 0, 0}, e2{0, 0, 1};
    Basis(axis, a, e1, e2);
    Vec3 bottom = center - a * (height * 0.5f), top = center + a * (height * 0.5f);
    auto ring = [&](const Vec3& base, float r, int i) {
        float t = kTwoPi * float(i) / float(sides);
        return base + (e1 * std::cos(t) + e2 * std::sin(t)) * r;
    };
    for (int i = 0; i < sides; ++i) {
        // The outward hint is taken at the middle angle of the side: with 4 sides the first one,
        // from 0 to 90 degrees, uses 45.
        float tm = kTwoPi * (float(i) + 0.5f) / float(sides);
        Vec3 hint = e1 * std::cos(tm) + e2 * std::sin(tm);
        Vec3 q[4] = {ring(bottom, radius, i), ring(bottom, radius, i + 1), ring(top, radiusTop, i + 1), ring(top, radiusTop, i)};
        // At a tip the quad's two corners coincide, so a triangle is emitted instead; radiusTop 0
        // makes a cone and radius 0 one standing on its tip.
        if (radiusTop <= 0) {
            Vec3 t3[3] = {q[0], q[1], top};
            Face(t3, 3, &hint);
        } else if (radius <= 0) {
            Vec3 t3[3] = {bottom, q[2], q[3]};
            Face(t3, 3, &hint);
        } else {
            Face(q, 4, &hint);
        }
    }
    std::vector<Vec3> cap;
    if (radius > 0) {
        for (int i = 0; i < sides; ++i) cap.push_back(ring(bottom, radius, i));
        Vec3 down = -a;
        Face(cap.data(), sides, &down);
    }
    if (radiusTop > 0) {
        cap.clear();
        for (int i = 0; i < sides; ++i) cap.push_back(ring(top, radiusTop, i));
        Face(cap.data(), sides, &a);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(const Vec3& center, float radius, int rings, int sectors) {
    rings = std::clamp(rings, 2, 32);
    sectors = std::clamp(sectors, 3, 64);
    auto at = [&](int ring, int sector) {
        // phi goes from the top pole at 0 to the bottom one at 180 degrees.
        float phi = math::kPi * float(ring) / float(rings);
        float theta = kTwoPi * float(sector) / float(sectors);
        return Vec3(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)) * radius;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sectors; ++s) {
            Vec3 q[4] = {at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)};
            Vec3 hint = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
            for (Vec3& v : q) v += center;
            // The first and last rings touch a pole, where two corners meet, so they use
            // triangles. The 6 by 10 default in AddPart gives 10 + 4 * 20 + 10 = 100 triangles.
            if (r == 0) {
                Vec3 t3[3] = {q[0], q[2], q[3]};
                Face(t3, 3, &hint);
            } else if (r == rings - 1) {
                Vec3 t3[3] = {q[0], q[1], q[2]};
                Face(t3, 3, &hint);
            } else {
                Face(q, 4, &hint);
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Plane(const Vec3& center, const Vec2& size, int cellsX, int cellsZ) {
    cellsX = std::clamp(cellsX, 1, 1024);
    cellsZ = std::clamp(cellsZ, 1, 1024);
    Vec3 up{0, 1, 0};
    Vec3 origin = center - Vec3(size.x * 0.5f, 0, size.y * 0.5f);
    float dx = size.x / float(cellsX), dz = size.y / float(cellsZ);
    for (int i = 0; i < cellsX; ++i)
        for (int j = 0; j < cellsZ; ++j) {
            Vec3 p = origin + Vec3(dx * float(i), 0, dz * float(j));
            // For a positive size this order is counter-clockwise seen from above, so the normal
            // already points along up; the uv list follows the same order.
            Vec3 q[4] = {p, p + Vec3(0, 0, dz), p + Vec3(dx, 0, dz), p + Vec3(dx, 0, 0)};
            float u0 = float(i) / float(cellsX), u1 = float(i + 1) / float(cellsX);
            float v0 = float(j) / float(cellsZ), v1 = float(j + 1) / float(cellsZ);
            Vec2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
            Face(q, 4, &up, uv);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Strip(const std::vector<Vec3>& path, float width, int cellsAcross, const Vec3& up) {
    if (path.size() < 2) return *this;
    cellsAcross = std::clamp(cellsAcross, 1, 256);
    auto side = [&](size_t i) {
        // The direction at an inner point spans both neighbours, at an end just one. Both segments
        // at a bend thus share the same side vector, and no gap opens between them.
        Vec3 t = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        Vec3 s = glm::cross(up, t);
        float len = glm::length(s);
        // The fallback serves a path that runs along up or whose points coincide.
        return len > 1e-9f ? s / len : Vec3(1, 0, 0);
    };
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vec3 s0 = side(i), s1 = side(i + 1);
        for (int c = 0; c < cellsAcross; ++c) {
            float a = -0.5f + float(c) / float(cellsAcross), b = -0.5f + float(c + 1) / float(cellsAcross);
            Vec3 q[4] = {path[i] + s0 * (a * width), path[i + 1] + s1 * (a * width), path[i + 1] + s1 * (b * width),
                         path[i] + s0 * (b * width)};
            float u0 = a + 0.5f, u1 = b + 0.5f;
            // v counts points, not length: three points get 0, 0.5 and 1 however far apart they
            // are.
            float v0 = float(i) / float(path.size() - 1), v1 = float(i + 1) / float(path.size() - 1);
            Vec2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
            Face(q, 4, &up, uv);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Arc(const Vec3& center, float innerRadius, float outerRadius, float depth, float startDeg,
                              float endDeg, int segments) {
    segments = std::clamp(segments, 1, 256);
    // Put in order because the hints below take the outer surface as facing away from the centre.
    if (outerRadius < innerRadius) std::swap(outerRadius, innerRadius);
    float a0 = startDeg * math::kDeg2Rad, a1 = endDeg * math::kDeg2Rad;
    float zf = -depth * 0.5f, zb = depth * 0.5f;
    auto pt = [&](float angle, float r, float z) { return center + Vec3(std::cos(angle) * r, std::sin(angle) * r, z); };
    for (int i = 0; i < segments; ++i) {
        float t0 = a0 + (a1 - a0) * float(i) / float(segments);
        float t1 = a0 + (a1 - a0) * float(i + 1) / float(segments);
        float tm = 0.5f * (t0 + t1);
        Vec3 radial{std::cos(tm), std::sin(tm), 0};
        Vec3 inward = -radial;
        Vec3 outer[4] = {pt(t0, outerRadius, zf), pt(t1, outerRadius, zf), pt(t1, outerRadius, zb), pt(t0, outerRadius, zb)};
        Face(outer, 4, &radial);
        // With inner radius 0 this surface shrinks to a line.
        if (innerRadius > 0) {
            Vec3 in[4] = {pt(t0, innerRadius, zf), pt(t1, innerRadius, zf), pt(t1, innerRadius, zb), pt(t0, innerRadius, zb)};
            Face(in, 4, &inward);
        }
        Vec3 front = {0, 0, -1}, back = {0, 0, 1};
        Vec3 f[4] = {pt(t0, innerRadius, zf), pt(t1, innerRadius, zf), pt(t1, outerRadius, zf), pt(t0, outerRadius, zf)};
        Face(f, 4, &front);
        Vec3 bk[4] = {pt(t0, innerRadius, zb), pt(t1, innerRadius, zb), pt(t1, outerRadius, zb), pt(t0, outerRadius, zb)};
        Face(bk, 4, &back);
    }
    // A full turn closes on itself and needs no end faces.
    if (std::abs(a1 - a0) < kTwoPi - 1e-4f) {
        for (float angle : {a0, a1}) {
            // Each end looks away from the sweep, whichever way it runs: 0 to 90 degrees gives -1
            // at 0 and 1 at 90, and 90 to 0 gives 1 at 90 and -1 at 0.
            float dir = (angle == a0) == (a1 > a0) ? -1.0f : 1.0f;
            Vec3 tangent = Vec3(-std::sin(angle), std::cos(angle), 0) * dir;
            Vec3 q[4] = {pt(angle, innerRadius, zf), pt(angle, outerRadius, zf), pt(angle, outerRadius, zb),
                         pt(angle, innerRadius, zb)};
            Face(q, 4, &tangent);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& other) {
    uint32_t base = uint32_t(vertices.size());
    glm::mat3 nm = glm::mat3(transform);
    // Copied vertices keep their own colour. They join the current submesh, and the other
    // builder's submesh splits are not taken over.
    for (MeshVertex v : other.vertices) {
        v.position = Apply(v.position);
        v.normal = glm::normalize(nm * v.normal);
        vertices.push_back(v);
    }
    for (uint32_t i : other.indices) indices.push_back(base + i);
    return *this;
}

void MeshBuilder::BuildInto(Mesh& mesh) const {
    // Works on a copy, so the builder stays as it is and can be built again.
    std::vector<SubMesh> subs = submeshes;
    for (size_t i = 0; i < subs.size(); ++i) {
        // Each range ends where the next begins: starts 0 and 36 with 60 indices give counts 36
        // and 24.
        uint32_t end = i + 1 < subs.size() ? subs[i + 1].indexStart : uint32_t(indices.size());
        subs[i].indexCount = end - subs[i].indexStart;
    }
    // Corners that agree in position, colour and uv become one vertex: the shaders take the
    // flat face normal from the surface itself, so faces can share corners, and the driver
    // shades each shared corner once. The stored normal is the corners' average.
    struct Key {
        float p[3];
        uint32_t color;
        float uv[2];
        // Comparing and hashing raw bytes works because the six 4-byte values leave no padding.
        bool operator==(const Key& o) const { return std::memcmp(this, &o, sizeof(Key)) == 0; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint64_t h = 1469598103934665603ull;
            const auto* b = reinterpret_cast<const uint8_t*>(&k);
            for (size_t i = 0; i < sizeof(Key); ++i) h = (h ^ b[i]) * 1099511628211ull;
            return size_t(h);
        }
    };
    std::unordered_map<Key, uint32_t, KeyHash> seen;
    seen.reserve(vertices.size());
    std::vector<MeshVertex> welded;
    std::vector<uint32_t> remap(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const MeshVertex& v = vertices[i];
        Key k{};
        // +0.0 for -0.0, so both weld.
        for (int c = 0; c < 3; ++c) k.p[c] = v.position[c] + 0.0f;
        k.color = v.color;
        k.uv[0] = v.uv.x + 0.0f;
        k.uv[1] = v.uv.y + 0.0f;
        auto [it, added] = seen.emplace(k, uint32_t(welded.size()));
        if (added) {
            welded.push_back(v);
        } else {
            // A plain box shrinks from 24 vertices to 8 this way, its corner normals pointing
            // diagonally outward.
            welded[it->second].normal += v.normal;
        }
        remap[i] = it->second;
    }
    for (MeshVertex& v : welded) {
        float len = glm::length(v.normal);
        // Opposite faces on the same corners cancel out; such a vertex gets the up vector.
        v.normal = len > 1e-6f ? v.normal / len : Vec3(0, 1, 0);
    }
    std::vector<uint32_t> idx(indices.size());
    // Only the targets change, not the number or order of indices, so the ranges in subs still
    // hold.
    for (size_t i = 0; i < indices.size(); ++i) idx[i] = remap[indices[i]];
    mesh.SetData(std::move(welded), std::move(idx), std::move(subs));
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    BuildInto(*mesh);
    return mesh;
}

namespace {

bool ReadVec(const nlohmann::json& part, const char* key, float* out, size_t n, std::string& error) {
    auto it = part.find(key);
    // An absent key keeps the default the caller put in out.
    if (it == part.end()) return true;
    // One number fills all components: "size": 2 means 2, 2, 2.
    if (it->is_number() && n > 1) {
        float v = 0;
        std::string e;
        if (!ReadNumber(*it, v, e)) {
            error = std::string(key) + ": " + e;
            return false;
        }
        for (size_t i = 0; i < n; ++i) out[i] = v;
        return true;
    }
    std::string e;
    if (!ReadFloats(*it, out, n, e)) {
        error = std::string(key) + ": " + e;
        return false;
    }
    return true;
}

float Num(const nlohmann::json& part, const char* key, float fallback) {
    auto it = part.find(key);
    float v = fallback;
    std::string e;
    // Unlike in ReadVec, a value that can't be read gives the fallback without an error.
    return it != part.end() && ReadNumber(*it, v, e) ? v : fallback;
}

constexpr int kMaxMeshCount = 256;

bool AddPart(MeshBuilder& b, const nlohmann::json& part, std::string& error) {
    if (!part.is_object()) {
        error = "a part must be an object";
        return false;
    }
    std::string shape = MemberOr<std::string>(part, "shape", "");
    Vec3 pos{0, 0, 0}, rot{0, 0, 0}, size{1, 1, 1};
    if (!ReadVec(part, "position", &pos.x, 3, error) || !ReadVec(part, "rotation", &rot.x, 3, error) ||
        !ReadVec(part, "size", &size.x, 3, error))
        return false;
    if (auto it = part.find("color"); it != part.end()) {
        Color c;
        FieldContext ctx;
        std::string e;
        if (!FieldCodec<Color>::Read(*it, c, ctx, e)) {
            error = "color: " + e;
            return false;
        }
        // Stays in force for later parts until one sets its own colour.
        b.SetColor(c);
    }
    // Done before the shape is added, so its triangles land in the new range.
    if (MemberOr(part, "submesh", false)) b.BeginSubMesh();
    // The rotation acts first, about the part's own origin, and the move second.
    b.SetTransform(glm::translate(Mat4(1.0f), pos) * glm::mat4_cast(math::Euler(rot)));
    Axis axis = Axis::Y;
    std::string axisName = MemberOr<std::string>(part, "axis", "y");
    if (axisName == "x") axis = Axis::X;
    else if (axisName == "z") axis = Axis::Z;
    // Counts of sides, rings and cells: each is bounded, since the mesh grows with their product.
    int counts[7] = {};
    const char* const countKeys[7] = {"segments", "sides", "rings", "sectors", "cellsX", "cellsZ", "cellsAcross"};
    const int countDefaults[7] = {2, 12, 6, 10, 1, 1, 1};
    for (int i = 0; i < 7; ++i) {
        counts[i] = countDefaults[i];
        auto it = part.find(countKeys[i]);
        if (it == part.end()) continue;
        std::string e;
        // A plane at the limit of 256 by 256 cells already makes 131072 triangles.
        if (!ReadNumber(*it, counts[i], e) || counts[i] < 0 || counts[i] > kMaxMeshCount) {
            error = std::string(countKeys[i]) + ": expected a count from 0 to " + std::to_string(kMaxMeshCount);
            return false;
        }
    }
    const int segments = counts[0];
    if (shape == "box") {
        b.Box({0, 0, 0}, size);
    } else if (shape == "roundedBox") {
        b.RoundedBox({0, 0, 0}, size, Num(part, "radius", 0.1f), segments);
    } else if (shape == "cylinder" || shape == "cone") {
        float radius = Num(part, "radius", 0.5f);
        // -1 tells Cylinder to reuse the bottom radius; a cone defaults to a closed tip.
        float top = shape == "cone" ? Num(part, "radiusTop", 0.0f) : Num(part, "radiusTop", -1.0f);
        b.Cylinder({0, 0, 0}, radius, Num(part, "height", 1.0f), counts[1], axis, top);
    } else if (shape == "sphere") {
        b.Sphere({0, 0, 0}, Num(part, "radius", 0.5f), counts[2], counts[3]);
    } else if (shape == "plane") {
        b.Plane({0, 0, 0}, {size.x, size.z}, counts[4], counts[5]);
    } else if (shape == "strip") {
        std::vector<Vec3> path;
        auto it = part.find("path");
        if (it == part.end() || !it->is_array()) {
            error = "strip: path must be an array of points";
            return false;
        }
        for (const auto& p : *it) {
            Vec3 v{0, 0, 0};
            std::string e;
            if (!ReadFloats(p, &v.x, 3, e)) {
                error = "strip: path: " + e;
                return false;
            }
            path.push_back(v);
        }
        b.Strip(path, Num(part, "width", 1.0f), counts[6]);
    } else if (shape == "arc") {
        b.Arc({0, 0, 0}, Num(part, "innerRadius", 1.0f), Num(part, "outerRadius", 1.5f), Num(part, "depth", 1.0f),
              Num(part, "startAngle", 0.0f), Num(part, "endAngle", 180.0f), segments < 1 ? 12 : segments);
    } else {
        error = "unknown shape '" + shape + "'";
        return false;
    }
    b.ResetTransform();
    return true;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::FromJson(const nlohmann::json& j, const std::string& name, std::string& error) {
    MeshBuilder b;
    // An object without parts is read as a single part itself.
    if (j.is_object() && j.contains("parts")) {
        const auto& parts = j["parts"];
        if (!parts.is_array()) {
            error = "parts must be an array";
            return nullptr;
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!AddPart(b, parts[i], error)) {
                // Adds the position to the message, as in "parts[2]: sides: expected a count from
                // 0 to 256".
                error = "parts[" + std::to_string(i) + "]: " + error;
                return nullptr;
            }
        }
    } else if (!AddPart(b, j, error)) {
        return nullptr;
    }
    return b.Build(name);
}

}  // namespace eng
