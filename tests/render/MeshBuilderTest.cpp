/*
 * Checks the shapes MeshBuilder produces and the edits Mesh allows afterwards. Primitives are
 * built and compared with exact triangle counts, sizes and outward winding, then colours,
 * submeshes, transforms, strips and JSON descriptions go through the same builder. The last two
 * tests skip the builder and drive Mesh directly: positions or full vertex data go in before
 * indices, and normals or tangents are recalculated after both. No GL context is needed, since the
 * checks read vertices and indices from memory.
 */
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using eng::MeshBuilder;
using eng::Vec3;

// Every triangle of a closed solid centred on the origin faces away from the centre.
void ExpectOutward(const eng::Mesh& m, const std::string& what) {
    const auto& v = m.Vertices();
    const auto& idx = m.Indices();
    ASSERT_FALSE(idx.empty()) << what;
    for (size_t t = 0; t < idx.size(); t += 3) {
        // The three corners in index order fix the winding: cross(b - a, c - a) points to the side
        // from which they run counter-clockwise.
        Vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        Vec3 n = glm::cross(b - a, c - a);
        // A sliver's cross product is almost zero and has no usable direction, so it is passed
        // over instead of failing on rounding noise.
        if (glm::length(n) < 1e-9f) continue;
        Vec3 centroid = (a + b + c) / 3.0f;
        // With the solid around the origin, the centroid doubles as the direction away from the
        // centre, so a positive dot product means outward.
        ASSERT_GT(glm::dot(n, centroid), 0.0f) << what << ": triangle " << t / 3 << " faces inward";
    }
}

// One primitive with its expected full size per axis (not half extents) and its exact triangle
// count.
struct SolidCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    Vec3 size;
    size_t triangles;
};

TEST(MeshBuilder, SolidsAreClosedOutwardAndSized) {
    // The counts follow from the shapes. Chamfered box: 6 faces of 2, 12 edge strips of 2 and 8
    // corner triangles, 12 + 24 + 8 = 44. Cylinder with 8 sides: 16 round the side and 6 for each
    // cap, 28. The cone has one triangle per side and a single cap, 14. The sphere has one
    // triangle per sector at each pole and two in the four bands between, 100.
    const SolidCase cases[] = {
        {"box", [](MeshBuilder& b) { b.Box({0, 0, 0}, {2, 1, 4}); }, {2, 1, 4}, 12},
        {"chamfered box", [](MeshBuilder& b) { b.RoundedBox({0, 0, 0}, {2, 1, 4}, 0.2f, 1); }, {2, 1, 4}, 44},
        {"rounded box", [](MeshBuilder& b) { b.RoundedBox({0, 0, 0}, {2, 1, 4}, 0.3f, 4); }, {2, 1, 4}, 6 * 25 * 2},
        {"cylinder", [](MeshBuilder& b) { b.Cylinder({0, 0, 0}, 0.5f, 2.0f, 8); }, {1, 2, 1}, 8 * 2 + 2 * 6},
        {"cone", [](MeshBuilder& b) { b.Cylinder({0, 0, 0}, 0.5f, 2.0f, 8, eng::Axis::Y, 0.0f); }, {1, 2, 1}, 8 + 6},
        {"wheel", [](MeshBuilder& b) { b.Cylinder({0, 0, 0}, 0.4f, 0.3f, 10, eng::Axis::X); }, {0.3f, 0.8f, 0.8f}, 10 * 2 + 2 * 8},
        {"sphere", [](MeshBuilder& b) { b.Sphere({0, 0, 0}, 1.0f, 6, 10); }, {2, 2, 2}, 10 * 2 + 10 * 4 * 2},
        {"arch", [](MeshBuilder& b) { b.Arc({0, 0, 0}, 4, 5, 6, 0, 180, 8); }, {10, 5, 6}, 8 * 4 * 2 + 2 * 2},
    };
    for (const SolidCase& c : cases) {
        MeshBuilder b;
        c.build(b);
        auto mesh = b.Build(c.name);
        EXPECT_EQ(mesh->TriangleCount(), c.triangles) << c.name;
        Vec3 extent = mesh->LocalBounds().extents * 2.0f;
        // Round shapes are polygons inside the round size.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(extent[i], c.size[i], 0.06f * c.size[i]) << c.name << " axis " << i;
        // Faces share corners: far fewer vertices than three per triangle.
        EXPECT_LT(mesh->VertexCount(), mesh->TriangleCount() * 2) << c.name;
        // The arch is left out because its inner surface rightly faces the origin, which the
        // centroid test would call inward.
        if (std::string(c.name) != "arch") ExpectOutward(*mesh, c.name);
    }
}

TEST(MeshBuilder, ColoursSplitSharedCornersAndSubmeshesSplitIndices) {
    MeshBuilder b;
    // The colour applies to shapes added after it, so each box has to be built after its own
    // SetColor.
    b.SetColor({1, 0, 0}).Box({0, 0, 0}, {1, 1, 1});
    b.BeginSubMesh().SetColor({0, 0, 1}).Box({0, 0, 0}, {1, 1, 1});
    auto mesh = b.Build("Two");
    ASSERT_EQ(mesh->SubMeshCount(), 2u);
    // A box is 12 triangles, 36 indices, so the second submesh starts at 36 in the shared index
    // list.
    EXPECT_EQ(mesh->SubMeshes()[0].indexCount, 36u);
    EXPECT_EQ(mesh->SubMeshes()[1].indexStart, 36u);
    EXPECT_EQ(mesh->SubMeshes()[1].indexCount, 36u);
    // Same corners, different colours: nothing welds across the two boxes.
    EXPECT_EQ(mesh->VertexCount(), 16u);
    for (uint32_t i = 36; i < 72; ++i) EXPECT_EQ(mesh->Vertices()[mesh->Indices()[i]].color, eng::PackColor({0, 0, 1}));
}

TEST(MeshBuilder, TransformAndStripFollowThePath) {
    MeshBuilder b;
    // The transform must be set before Box, as it applies to the shapes that follow.
    b.SetTransform(glm::translate(eng::Mat4(1.0f), Vec3(10, 0, 0))).Box({0, 0, 0}, {1, 1, 1});
    auto moved = b.Build();
    EXPECT_NEAR(moved->LocalBounds().center.x, 10.0f, 1e-5f);

    MeshBuilder s;
    // Three path points make two lengths; two cells across and two triangles per cell give 8.
    // Extents are halves: width 4 gives 2 in x, length 20 gives 10 in z.
    s.Strip({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, 4.0f, 2);
    auto strip = s.Build();
    EXPECT_EQ(strip->TriangleCount(), 2u * 2u * 2u);
    EXPECT_NEAR(strip->LocalBounds().extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(strip->LocalBounds().extents.z, 10.0f, 1e-5f);
    for (const auto& v : strip->Vertices()) EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f);
}

TEST(MeshBuilder, JsonDescriptions) {
    std::string error;
    // Only the third part asks for a submesh, so the first two share one and the total is two.
    auto car = MeshBuilder::FromJson(nlohmann::json::parse(R"({"parts": [
        {"shape": "roundedBox", "size": [1.8, 0.8, 4.2], "radius": 0.25, "segments": 1, "color": "#E03A30"},
        {"shape": "cylinder", "radius": 0.35, "height": 0.25, "axis": "x", "position": [0.9, 0.35, 1.3], "sides": 8},
        {"shape": "box", "size": [0.4, 0.1, 0.05], "position": [0, 0.5, 2.1], "submesh": true, "color": [1, 1, 0.8]}
    ]})"),
                                     "Car", error);
    ASSERT_TRUE(car) << error;
    EXPECT_EQ(car->SubMeshCount(), 2u);
    EXPECT_EQ(car->TriangleCount(), 44u + 28u + 12u);

    struct Bad {
        const char* json;
        const char* fragment;
    };
    // Each fragment must appear in the error, so a message has to name the offending field, and
    // for a list the part's index too.
    const Bad bad[] = {
        {R"({"shape": "teapot"})", "unknown shape 'teapot'"},
        {R"({"parts": {"shape": "box"}})", "parts must be an array"},
        {R"({"parts": [{"shape": "box"}, {"shape": "box", "color": "red"}]})", "parts[1]: color"},
        {R"({"shape": "box", "size": [1, 2]})", "size"},
        {R"({"shape": "strip", "width": 2})", "path"},
        {R"(42)", "object"},
        // Wrong kinds threw out of nlohmann's value(); huge counts overflowed the cast or the memory.
        {R"({"shape": 5})", "unknown shape ''"},
        {R"({"shape": "cylinder", "sides": 1e30})", "sides: expected a count from 0 to 256"},
        {R"({"shape": "sphere", "rings": 100000})", "rings: expected a count from 0 to 256"},
        {R"({"shape": "plane", "cellsX": -4})", "cellsX: expected a count from 0 to 256"},
        {R"({"shape": "box", "size": 1e39})", "size: number 1e+39 is out of range"},
    };
    for (const Bad& c : bad) {
        // Cleared so that a message left by the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(MeshBuilder::FromJson(nlohmann::json::parse(c.json), "Bad", error)) << c.json;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << " gave: " << error;
    }
}

TEST(Mesh, RuntimeEditsBumpTheVersionAndOutOfRangeIndicesAreDropped) {
    eng::Mesh m("Runtime");
    uint32_t v0 = m.Version();
    m.SetPositions({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    // The order 0, 2, 1 makes the normal point up: cross(+z, +x) = +y.
    m.SetTriangles({0, 2, 1});
    m.SetColors({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    m.RecalculateNormals();
    EXPECT_GT(m.Version(), v0);
    EXPECT_EQ(m.TriangleCount(), 1u);
    EXPECT_NEAR(m.Vertices()[0].normal.y, 1.0f, 1e-5f);
    // Created before the bad call so that it is there to catch the message.
    eng::MemoryLogSink logs;
    m.SetTriangles({0, 1, 7});
    EXPECT_TRUE(logs.Contains("past the 3 vertices"));
    for (uint32_t i : m.Indices()) EXPECT_LT(i, 3u);
}

TEST(Mesh, TangentsFollowTheUvsAndTheSecondChannelIsKept) {
    // A quad in the xz plane, normal up; u runs along -x, v along +z, so the bitangent sign flips.
    eng::Mesh m("quad");
    std::vector<eng::MeshVertex> v(4);
    const Vec3 p[4] = {{0, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {-1, 0, 1}};
    const eng::Vec2 uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        v[size_t(i)].position = p[i];
        v[size_t(i)].normal = {0, 1, 0};
        v[size_t(i)].uv = uv[i];
    }
    m.SetData(v, {0, 2, 1, 1, 2, 3});
    m.SetUV2s({{0.5f, 0.25f}, {1, 1}});  // short: the rest stay as they were
    // Read after the data and second uvs are set, so the change below can only come from
    // RecalculateTangents.
    uint32_t before = m.Version();
    m.RecalculateTangents();
    EXPECT_NE(m.Version(), before);
    for (const eng::MeshVertex& x : m.Vertices()) {
        EXPECT_NEAR(x.tangent.x, -1, 1e-5f);
        EXPECT_NEAR(x.tangent.y, 0, 1e-5f);
        EXPECT_NEAR(x.tangent.z, 0, 1e-5f);
        // cross(n, t) = cross(+y, -x) = +z, the way v runs.
        EXPECT_EQ(x.tangent.w, 1.0f);
    }
    EXPECT_EQ(m.Vertices()[0].uv2, eng::Vec2(0.5f, 0.25f));
    EXPECT_EQ(m.Vertices()[2].uv2, eng::Vec2(0, 0));

    // Without uv spread a tangent still comes out unit length and square to the normal.
    eng::Mesh flat("flat");
    // The uvs stay at their defaults, equal at all three corners, so they give no direction for u.
    std::vector<eng::MeshVertex> w(3);
    w[1].position = {1, 0, 0};
    w[2].position = {0, 0, 1};
    flat.SetData(w, {0, 2, 1});
    flat.RecalculateTangents();
    for (const eng::MeshVertex& x : flat.Vertices()) {
        EXPECT_NEAR(glm::length(Vec3(x.tangent)), 1, 1e-5f);
        EXPECT_NEAR(glm::dot(Vec3(x.tangent), x.normal), 0, 1e-5f);
    }
}

}  // namespace
