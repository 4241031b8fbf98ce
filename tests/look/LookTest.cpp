// The motorbike look: repainting the changeable slots, decals shown by table row, and the decal
// projection onto a mesh.

#include "data/CoreSoConfig.h"
#include "data/M_Excel.h"
#include "data/MotoDecalsExcelData.h"
#include "data/MotosData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "gameplay/look/MotoColor.h"
#include "gameplay/look/MotoDecals.h"
#include "screens/MeshDecal.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The part before the first underscore, or the whole name if there is none, must equal "change"
// exactly, including case. So "change_" passes, while "body_change" fails because its first part
// is "body".
TEST(MotoColorTest, OnlyNamesWhosePartBeforeTheFirstUnderscoreIsChangeAreRepainted) {
    test::TestEngine te;
    struct Case {
        const char* material;
        bool repainted;
    };
    const Case cases[] = {{"change", true},       {"change_red", true},  {"change_", true}, {"body_change", false},
                          {"changed_red", false}, {"Change_red", false}, {"", false}};
    eng::GameObject* part = te.Create("tank");
    eng::MeshRenderer* renderer = part->AddComponent<eng::MeshRenderer>();
    std::vector<std::shared_ptr<eng::Material>> slots;
    // The slots share one shader and differ by name alone, so only the name can decide which are
    // painted.
    for (const Case& c : cases) slots.push_back(std::make_shared<eng::Material>(eng::Material::Default()->shader(), c.material));
    renderer->SetSharedMaterials(slots);

    MotoColor* paint = te.Create("bike")->AddComponent<MotoColor>();
    // The null entry checks that a gap in the list is skipped.
    paint->objs = {part, nullptr};
    const eng::Color red{0.9f, 0.1f, 0.1f, 1};
    paint->SetColor(red);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(MotoColor::IsChangeable(cases[i].material), cases[i].repainted) << cases[i].material;
        // The paint is kept per slot on the renderer, not in the material, so other users of the
        // same material keep their colour.
        const eng::MaterialProperty* colour = renderer->PropertiesFor(i).Find("_Color");
        EXPECT_EQ(colour != nullptr, cases[i].repainted) << cases[i].material;
        if (colour) {
            EXPECT_EQ(colour->value, eng::Vec4(red.r, red.g, red.b, red.a));
        }
    }
    EXPECT_FALSE(slots[0]->Properties().Has("_Color")) << "the shared material stays untouched";
}

// One quad of two triangles facing -z (towards the decal's back), 2 x 2 m around the origin.
std::shared_ptr<eng::Mesh> Quad(float half, const eng::Vec3& normal = {0, 0, -1}) {
    auto mesh = std::make_shared<eng::Mesh>("quad");
    std::vector<eng::MeshVertex> v(4);
    // half is the distance from the centre to an edge, so 0.5 reaches from -0.5 to 0.5 on x and y.
    const eng::Vec3 corners[] = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
    const eng::Vec2 uv[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = corners[i];
        v[i].normal = normal;
        v[i].uv = uv[i];
    }
    // The two triangles share the diagonal from corner 0 to corner 2.
    mesh->SetData(v, {0, 1, 2, 0, 2, 3});
    return mesh;
}

// The decal is a child of the body whose mesh it projects. While it keeps its default pose, mesh
// coordinates are also coordinates in the decal's box, which runs from -1 to 1 on each axis, so
// expected values can be read straight off the mesh.
class DecalTest : public ::testing::Test {
protected:
    DecalTest() {
        source = te.Create("body");
        source->AddComponent<eng::MeshRenderer>();
        decalObject = te.Create("decal", &source->transform());
        decal = decalObject->AddComponent<MeshDecal>();
        // Without an offset the projected vertices stay on the source surface, which keeps
        // positions comparable with the input.
        decal->offset = 0;
    }
    void SetSource(std::shared_ptr<eng::Mesh> mesh) { source->GetComponent<eng::MeshRenderer>()->SetMesh(std::move(mesh)); }
    size_t Triangles() const { return decal->triangles.size() / 3; }

    test::TestEngine te;
    eng::GameObject* source = nullptr;
    eng::GameObject* decalObject = nullptr;
    MeshDecal* decal = nullptr;
};

TEST_F(DecalTest, InsideTrianglesPassWholeAndKeepTheirUvs) {
    SetSource(Quad(0.5f));
    decal->Project();
    ASSERT_EQ(Triangles(), 2u);
    EXPECT_EQ(decal->originalUVs[0], eng::Vec2(0, 0));
    EXPECT_EQ(decal->originalUVs[1], eng::Vec2(1, 0));
    // Planar projection: (-0.5, -0.5) in the unit box is uv (0.25, 0.25).
    EXPECT_EQ(decal->uvs[0], eng::Vec2(0.25f, 0.25f));
    for (const eng::Vec4& t : decal->tangents) EXPECT_EQ(t.w, 0.0f);
    eng::MeshRenderer* r = decalObject->GetComponent<eng::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->enabled());
    ASSERT_NE(r->mesh(), nullptr);
    EXPECT_EQ(r->mesh()->name, "quad_decal");
    EXPECT_EQ(r->mesh()->TriangleCount(), 2u);
    // The built mesh carries the source's own uvs in uv2, apart from the projected ones.
    EXPECT_EQ(r->mesh()->Vertices()[1].uv2, eng::Vec2(1, 0));

    decal->offset = 0.01f;
    decal->Project();
    // The normal is (0, 0, -1), so an offset of 0.01 moves z from 0 to -0.01.
    EXPECT_NEAR(decal->vertices[0].z, -0.01f, 1e-6f) << "pushed along the normal";
}

// Cutting off one corner leaves four sides, hence two triangles; cutting off two leaves one
// triangle; with all three past the same face nothing is left. A corner exactly on the face counts
// as inside.
TEST_F(DecalTest, ClippingSplitsByHowManyCornersLieOutside) {
    struct Case {
        const char* what;
        eng::Vec3 a, b, c;
        size_t triangles;
    };
    // In the second row the edges to (1.5, 0) are cut at x = 1, three quarters of the way along,
    // giving y = -0.125 and 0.125: a quad, so two triangles. In the third row both cuts fall half
    // way, at y = -0.25 and 0.25, and one triangle remains.
    const Case cases[] = {
        {"inside", {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}, 1},
        {"one corner past the right face", {-0.5f, -0.5f, 0}, {1.5f, 0, 0}, {-0.5f, 0.5f, 0}, 2},
        {"two corners past the right face", {0.5f, 0, 0}, {1.5f, -0.5f, 0}, {1.5f, 0.5f, 0}, 1},
        {"all past one face", {1.5f, 0, 0}, {2.5f, -0.5f, 0}, {2.5f, 0.5f, 0}, 0},
        {"corner on the face", {-0.5f, -0.5f, 0}, {1, 0, 0}, {-0.5f, 0.5f, 0}, 1},
        // A corner on the face with another past it is still cut: nothing leaves the box.
        {"corners on and past the face", {1, -0.5f, 0}, {1.5f, 0, 0}, {0, 0.5f, 0}, 1},
    };
    // In the last row, the corner on the face is also where its edge to the outside corner is cut,
    // so the would-be quad has two equal corners and only one real triangle. The other cut lies at
    // y of about 0.167.
    for (const Case& c : cases) {
        auto mesh = std::make_shared<eng::Mesh>("tri");
        std::vector<eng::MeshVertex> v(3);
        v[0].position = c.a;
        v[1].position = c.b;
        v[2].position = c.c;
        // Facing -z keeps these triangles from being dropped as backfaces before clipping is
        // tested.
        for (auto& x : v) x.normal = {0, 0, -1};
        mesh->SetData(v, {0, 1, 2});
        SetSource(mesh);
        decal->Project();
        EXPECT_EQ(Triangles(), c.triangles) << c.what;
        // The slack allows for float rounding at the interpolated cut points.
        for (const eng::Vec3& p : decal->vertices) EXPECT_LE(p.x, 1.0f + 1e-5f) << c.what;
    }
}

TEST_F(DecalTest, BackfacesAndEmptyResultsAndMissingSources) {
    // Only the normal differs from the earlier quad, not the corner order, so facing is judged by
    // the stored normals.
    SetSource(Quad(0.5f, {0, 0, 1}));
    decal->Project();
    EXPECT_EQ(Triangles(), 0u) << "facing +z is dropped";
    EXPECT_FALSE(decalObject->GetComponent<eng::MeshRenderer>()->enabled()) << "nothing kept: the renderer is off";
    decal->removeBackfaces = false;
    // The same mesh now passes, and the renderer that the empty result switched off has to come
    // back on.
    decal->Project();
    EXPECT_EQ(Triangles(), 2u);
    EXPECT_TRUE(decalObject->GetComponent<eng::MeshRenderer>()->enabled());

    // A scaled decal box takes in more of a bigger mesh; its uvs stay in [0, 1].
    decalObject->transform().SetLocalScale({2, 2, 2});
    // At scale 2 the box covers -2 to 2 of the body's space, while this quad covers -4 to 4, so
    // its outer part is cut away.
    SetSource(Quad(4, {0, 0, -1}));
    decal->Project();
    EXPECT_GT(Triangles(), 0u);
    // The uv is (p + 1) / 2 in box coordinates, so points inside the box land between 0 and 1; a
    // value beyond that would mean an uncut vertex.
    for (const eng::Vec2& uv : decal->uvs) {
        EXPECT_GE(std::min(uv.x, uv.y), -1e-5f);
        EXPECT_LE(std::max(uv.x, uv.y), 1 + 1e-5f);
    }

    const size_t before = Triangles();
    SetSource(nullptr);
    decal->Project();
    // Unlike an empty result, a missing mesh ends the projection early and leaves the last
    // triangles in place.
    EXPECT_EQ(Triangles(), before) << "no source mesh: the decal stays as it was";
}

// Builds a small bike, with a body mesh and a decal surface under it, and a three-row decal table.
// The table is installed globally through M_Excel, so the destructor has to clear it for later
// tests.
class MotoDecalsTest : public ::testing::Test {
protected:
    MotoDecalsTest() {
        auto config = std::make_shared<CoreSoConfig>();
        config->motoDecalsExcelData = std::make_shared<MotoDecalsExcelData>();
        // The last row names a texture that cannot be loaded, for the missing texture case.
        config->motoDecalsExcelData->items = {{{0}, "decals/decal_flames"}, {{1}, "decals/decal_stars"}, {{2}, "decals/none_such"}};
        M_Excel::SetCoreSoConfig(config);
        eng::GameObject* bike = te.Create("bike");
        eng::GameObject* body = te.Create("body", &bike->transform());
        body->AddComponent<eng::MeshRenderer>()->SetMesh(Quad(0.5f));
        surfaceObject = te.Create("decal", &body->transform());
        surface = surfaceObject->AddComponent<eng::MeshRenderer>();
        surfaceObject->AddComponent<MeshDecal>();
        decals = bike->AddComponent<MotoDecals>();
        decals->mrs_1 = surface;
    }
    ~MotoDecalsTest() override { M_Excel::Clear(); }
    // Hiding switches off the whole surface object, unlike an empty projection, which disables
    // just the renderer.
    bool Shown() const { return surfaceObject->activeSelf(); }

    test::TestEngine te;
    eng::GameObject* surfaceObject = nullptr;
    eng::MeshRenderer* surface = nullptr;
    MotoDecals* decals = nullptr;
};

TEST_F(MotoDecalsTest, ARecordShowsItsFirstDecalAndBadIndexesHide) {
    MotosData record;
    record.decals = {1, -1, -1, -1};
    decals->ApplyDecals(&record);
    // The texture arrives some frames after the request, so the result is only looked at after
    // stepping.
    te.Step(3);
    ASSERT_NE(decals->shownTexture(), nullptr);
    EXPECT_TRUE(Shown());
    // The texture is set on the renderer's slot, as the paint colour is, leaving the shared
    // material alone.
    const eng::MaterialProperty* tex = surface->PropertiesFor(0).Find("_MainTex");
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->texture, decals->shownTexture());
    EXPECT_GT(surfaceObject->GetComponent<MeshDecal>()->triangles.size(), 0u) << "projected on arrival";

    struct Case {
        const char* what;
        std::vector<int> decalIds;
        bool useRecord;
    };
    const Case hides[] = {{"-1", {-1}, true}, {"past the table", {7}, true}, {"negative", {-5}, true},
                          {"empty list", {}, true}, {"missing texture", {2}, true}, {"no record", {1}, false}};
    for (const Case& c : hides) {
        decals->ApplyDecals(&record);  // shown again first
        te.Step(3);
        // Each case must start from a visible decal; otherwise a hide left over from the case
        // before would make it pass.
        ASSERT_TRUE(Shown()) << c.what;
        MotosData bad;
        bad.decals = c.decalIds;
        // In the "no record" case a null pointer is passed and the ids in the row go unused.
        decals->ApplyDecals(c.useRecord ? &bad : nullptr);
        te.Step(3);
        EXPECT_FALSE(Shown()) << c.what;
    }
}

TEST_F(MotoDecalsTest, OnlyTheLatestRequestAppliesAndPreviewCanBeSkipped) {
    // Two requests with no frame between them: row 1 was asked for last and must be the one that
    // stays.
    decals->PreviewDecal(false, 0);
    decals->PreviewDecal(false, 1);
    te.Step(3);
    const std::shared_ptr<eng::Texture> stars = decals->shownTexture();
    ASSERT_NE(stars, nullptr);
    decals->PreviewDecal(false, 0);
    decals->PreviewDecal(false, -1);  // the hide wins over the load still in flight
    te.Step(3);
    EXPECT_FALSE(Shown());
    // Row 0 was requested just before the hide, so a late arrival would have replaced this
    // texture. The same pointer shows that the outdated load was thrown away.
    EXPECT_EQ(decals->shownTexture(), stars) << "held until replaced";

    // Row 0 is valid, so it is the true flag alone that keeps the surface hidden.
    decals->PreviewDecal(true, 0);
    te.Step(3);
    EXPECT_FALSE(Shown()) << "skipped";
}

}  // namespace
